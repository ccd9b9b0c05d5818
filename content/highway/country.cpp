/*
 * Lays out the countryside around a highway: a faceted terrain with fields, woods and a lake, then
 * roadside trees, farms and wind turbines standing on it. Land surveys a grid of heights once, in
 * its constructor, and both the drawn triangles and the height queries read that grid, so things
 * placed through Surface touch the ground that is seen. Distance from the road governs nearly
 * everything: how high the land rises, what is farmed and where trees are worth planting. The land
 * must therefore exist before anything is set on it.
 */
#include "content/city/buildings.h"
#include "content/highway/highway_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/noise.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace Highway {
namespace {

constexpr float kCell = 50;
/// How far the land reaches beyond the road.
constexpr float kMargin = 900;
/// Further than a cell's diagonal from the road's edge, so that no slope can cut through the road.
constexpr float kPlainHalfWidth = 90;
constexpr float kFarmland = 430;
// Keeps trees out of the yard. Farm places its buildings within about 28 of the centre, so moving
// one further out may call for a larger radius.
constexpr float kFarmyardRadius = 45;

// Repeated entries are weights: meadow, grass and the first yellow are each picked from two of
// nine places, the others from one.
constexpr std::array kCrops{kMeadow,
                            kMeadow,
                            kGrass,
                            kGrass,
                            Color::Hex(0xE3C565),
                            Color::Hex(0xE3C565),
                            Color::Hex(0xEFD944),
                            kDirt,
                            Color::Hex(0xA58FD0)};

/// A grid of facets: level by the road, rolling further out, and rising to a rim of high hills.
class Land {
public:
    // Survey reads plan_, which is ready because the nodes are filled in the body. The cell count
    // is cut to a whole number, so the far edges may fall up to a cell short of the margin. The
    // plan is kept by reference and must outlive this object.
    explicit Land(const HighwayPlan& plan)
        : plan_(plan), origin_(plan.bounds.min - kMargin), cells_((plan.bounds.Size() + 2 * kMargin) / kCell) {
        for (int z = 0; z <= cells_.y; ++z) {
            for (int x = 0; x <= cells_.x; ++x) nodes_.push_back(Survey(origin_ + Vec2(x, z) * kCell));
        }
    }

    void Build(const Site& world) const {
        for (int z = 0; z < cells_.y; ++z) {
            for (int x = 0; x < cells_.x; ++x) BuildCell(world, x, z);
        }
    }

    /// The point of the facets above (x, z).
    Vec3 Surface(Vec2 point) const {
        // Clamping just below the last cell keeps the lookups at cell + 1 inside the grid. A point
        // beyond the land gets the height of its rim but keeps its own x and z.
        const Vec2 grid = glm::clamp((point - origin_) / kCell, Vec2(0), Vec2(cells_) - 0.01f);
        const glm::ivec2 cell(grid);
        const Vec2 within = grid - Vec2(cell);
        const auto height = [&](int x, int z) { return At(cell.x + x, cell.y + z).position.y; };
        // A cell is split from its east to its north corner, as BuildCell draws it; past that
        // diagonal the height is measured from the far corner instead. With heights of 0 here, 10
        // east, 20 north and 40 at the far corner, (0.5, 0.25) gives 10 and (0.75, 0.75) gives
        // 27.5. Changing the split in one place only would leave things floating or buried.
        const int corner = within.x + within.y > 1 ? 1 : 0;
        const Vec2 fromCorner = glm::abs(within - Vec2(corner));
        const float base = height(corner, corner);
        return Lift(point, base + (height(1 - corner, corner) - base) * fromCorner.x +
                               (height(corner, 1 - corner) - base) * fromCorner.y);
    }

    /// Dry, and clear of the road and of all that is built.
    bool HasRoomForTree(Vec3 spot) const {
        const Vec2 point = Plan(spot);
        const auto near = [point](Vec3 other, float distance) { return glm::distance(point, Plan(other)) < distance; };
        // Height stands in for dryness, since Survey lowers the ground below the plain only around
        // the lake. The road distance is counted from the centre of a section, hence the half
        // width plus a verge of 9.
        return spot.y > kPlainLevel - 1 && FromRoad(point) > kRoadHalfWidth + 9 &&
               !near(plan_.fuelStation.pose.position, 75) &&
               std::ranges::none_of(plan_.farms, [&](Vec2 farm) { return near(Lift(farm), kFarmyardRadius); }) &&
               std::ranges::none_of(plan_.overpassSections, [&](int i) { return near(plan_.Section(i).position, 45); });
    }

private:
    struct Node {
        Vec3 position;
        float fromRoad;
    };

    // Rows hold cells_.x + 1 nodes, one more than there are cells, in the order in which the
    // constructor pushes them.
    const Node& At(int x, int z) const { return nodes_[z * (cells_.x + 1) + x]; }

    float FromRoad(Vec2 point) const {
        return glm::distance(point, Plan(plan_.Section(plan_.NearestSection(point)).position));
    }

    // Adds two swells to the plain and then sinks the lake into the result. With no undulation,
    // the downs reach 36 at 380 from the road and the rim adds 150 at 900; nearer than 90 both are
    // zero. Within 0.8 of the lake's radius the ground is the lake bed, and from 1.25 outwards it
    // is untouched.
    Node Survey(Vec2 point) const {
        const float fromRoad = FromRoad(point);
        const float downs = glm::smoothstep(kPlainHalfWidth, 380.0f, fromRoad) * (36 + 26 * Undulation(point, 520));
        // The shifted point keeps the hills of the rim from repeating the pattern of the downs.
        const float rim = glm::smoothstep(kFarmland, kMargin, fromRoad) * (150 + 80 * Undulation(point + 700.0f, 600));
        const float fromLake = glm::distance(point, plan_.lake.center) / plan_.lake.radius;
        const float dry = glm::smoothstep(0.8f, 1.25f, fromLake);
        return {Lift(point, Lerp(kLakeLevel - 3, kPlainLevel + downs + rim, dry)), fromRoad};
    }

    void BuildCell(const Site& world, int x, int z) const {
        const Node& node = At(x, z);
        // The grid is a rectangle around the road's bounds, so its corners can lie far from the
        // road; those cells are not drawn.
        if (node.fromRoad > kMargin + 2 * kCell) return;
        const Rect area{Plan(node.position), Plan(node.position) + kCell};
        const Site site = world.At(Lift(area.Center()));
        RandomStream dice = site.Dice();
        const bool farmed = node.fromRoad < kFarmland;
        const bool wooded = Undulation(area.Center() + 300.0f, 380) > (farmed ? 0.32f : 0.1f);

        Color color = farmed ? Crop(world, x, z) : Lerp(kMeadow, kLeaf, 0.5f);
        // Later lines override earlier ones: wood over crop, rock over wood, and lake shore over
        // them all.
        if (wooded) color = Lerp(kLeaf, kPine, 0.45f);
        if (node.position.y > 205) color = kRock;
        if (Surface(area.Center()).y < kPlainLevel - 2) color = kSand;
        const Vec3 north = At(x, z + 1).position;
        const Vec3 east = At(x + 1, z).position;
        site.Ground(color.Scaled(dice.Range(0.98f, 1.02f)))
            .MoveTo({})
            .Triangle(node.position, north, east)
            .Triangle(east, north, At(x + 1, z + 1).position);
        if (farmed) world.Chart(wooded ? Ink::kHills : Lerp(Ink::kGreen, color, 0.35f), ChartLevel::Shallows, area);

        // The dice passed on have already been used for the tint, so another draw before this
        // point would move the trees.
        if (wooded && node.fromRoad < kFarmland + 200) PlantWood(world, area, farmed ? 5 : 2, dice);
        // Hedges run along the first of every three rows of cells, which is where Crop starts a
        // new row of fields.
        if (!wooded && node.fromRoad < 250 && z % kFieldCells.y == 0) PlantHedgerow(world, area.min, dice);
    }

    /// Fields lie in rows, each row shifted against the last.
    static Color Crop(const Site& world, int x, int z) {
        // Integer division gives the nine cells of a field the same stream and so the same crop.
        // In row 0 the first field covers x from 0 to 2; in row 1 it covers 0 and 1, and the next
        // one 2 to 4.
        const int row = z / kFieldCells.y;
        RandomStream dice = world.At(Vec3((x + row) / kFieldCells.x, 0, row)).Dice();
        return Pick(dice, kCrops);
    }

    void PlantWood(const Site& world, Rect area, int trees, RandomStream& dice) const {
        for (int i = 0; i < trees; ++i) {
            const Vec3 spot = Surface({dice.Range(area.min.x, area.max.x), dice.Range(area.min.y, area.max.y)});
            // A spot without room is dropped and not drawn again, so woods thin out near roads and
            // buildings.
            if (!HasRoomForTree(spot)) continue;
            FromRoad(Plan(spot)) < kPlainHalfWidth ? Plants::Pine(world.At(spot), Tier::Far)
                                                   : Plants::DistantTree(world.At(spot));
        }
    }

    void PlantHedgerow(const Site& world, Vec2 from, RandomStream& dice) const {
        for (const float x : Spread(kCell, 2)) {
            const Vec3 spot = Surface(from + Vec2(kCell / 2 + x + dice.Range(-8.0f, 8.0f), 0));
            const float radius = dice.Range(3.0f, 5.5f);
            const Color color = Lerp(kLeaf, kPine, dice.Range(0.0f, 0.5f));
            if (HasRoomForTree(spot))
                Plants::Lump(world.At(spot).Ground(color), dice, color, kUp * radius * 0.55f, Vec3(radius));
        }
    }

    static constexpr glm::ivec2 kFieldCells{3, 3};

    const HighwayPlan& plan_;
    Vec2 origin_;
    glm::ivec2 cells_;
    std::vector<Node> nodes_;
};

/// Each building stands on a plinth that goes deep enough for any slope.
void Farm(const Site& world, const Land& land, Vec2 center) {
    const float yaw = world.At(Lift(center)).Dice().Range(0.0f, 360.0f);
    // Turns the offset by the farm's yaw, takes the ground height at that very place and raises it
    // by 0.4. The plinth reaches 4 down from there, and the returned site is its top, so each
    // building has its own level but the same heading.
    const auto footing = [&](Vec2 offset, Vec2 size) {
        Site site = world.At(land.Surface(center + Plan(AngleAxis(yaw, kUp) * Lift(offset))) + kUp * 0.4f, yaw);
        site.Far(kStone).Block({0, -4, 0}, Lift(size + 0.6f, 4));
        return site;
    };
    constexpr Vec2 kHouse{13, 9};
    City::BuildHouseBody(footing({-16, 6}, kHouse), kHouse, 2, kChalk, kTerracotta, kGreen);

    constexpr Vec2 kBarn{13, 24};
    const Site barn = footing({10, 0}, kBarn);
    barn.Far(kRed.Scaled(0.85f)).Block({}, Lift(kBarn, 6.5f));
    Roofs::Gabled(barn, kSlate, kRed.Scaled(0.85f), 6.5f, kBarn, 5);
    for (const Facade& wall : Facade::Around(barn, kBarn)) wall.Patch(kChalk, {0, 2.3f}, {4.6f, 4.6f}, Tier::Mid);
    barn.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, kBarn));
    barn.Lamp({0, 5.5f, kBarn.y / 2 + 0.5f}, 12, 2);

    for (const float z : {-5.0f, 4.0f})
        footing({23, z}, Vec2(6)).Far(kSteel).Smooth().Lathe({}, {{3, 0}, {3, 14}, {2, 16}, {0, 17}}, 8);
}

/// Trees and bushes close to the road, by which the eye judges speed.
void Roadside(const Site& world, const HighwayPlan& plan, const Land& land) {
    for (const Pose& section : plan.sections) {
        RandomStream dice = world.At(section).Dice();
        for (const float side : kBothSides) {
            const Vec3 spot = land.Surface(
                Plan(section.TransformPoint({side * dice.Range(26.0f, 42.0f), 0, dice.Range(-8.0f, 8.0f)})));
            // Skips the spot without a second try, so some sections have a bare side.
            if (!land.HasRoomForTree(spot)) continue;
            // The noise varies over a shorter distance than the one for woods, which gathers trees
            // and bushes into separate stretches along the road.
            if (Undulation(Plan(spot), 130) > -0.05f) {
                Plants::Broadleaf(world.At(spot), Tier::Far, dice.Range(1.2f, 2.0f));
            } else {
                Plants::Bush(world.At(spot), dice.Range(1.2f, 2.2f));
            }
        }
    }
}

}  // namespace

void BuildCountry(const Site& world, const HighwayPlan& plan) {
    const Land land(plan);
    land.Build(world);
    Roadside(world, plan, land);
    for (const Vec2 farm : plan.farms) Farm(world, land, farm);
    for (const Vec2 turbine : plan.turbines) Props::WindTurbine(world.At(land.Surface(turbine), 160));

    const Site lake = world.At(Lift(plan.lake.center));
    // The water reaches 1.4 radii, past the 1.25 where the ground is back at full height, so the
    // shoreline forms where the terrain rises through it. The chart shows the plain radius.
    lake.Ground(kSea, Finish::Water).Floor(Outlines::Circle({}, plan.lake.radius * 1.4f, 12), kLakeLevel);
    lake.Chart(Ink::kWater, ChartLevel::Land, Outlines::Circle({}, plan.lake.radius, 32));
    // A negative inset enlarges the rectangle by 4500 on each side, which gives the map a backdrop
    // well beyond the built land.
    world.Chart(Ink::kHills, ChartLevel::Water, Inset(plan.bounds, -5 * kMargin));
}

}  // namespace Highway
