/*
 * Surrounds the city with grass, outlying houses, hills and sea, and closes it off with solids.
 * BuildSurroundings works outwards on the north and west sides: grass and a row of houses between
 * the outer pavement and the shore rectangle's edge, a retaining wall on that edge, then Hills
 * rising from the wall's top. Sea fills the plane outside the shore. Boundary adds collision only,
 * so the limits of movement are independent of what is drawn.
 */
#include "content/city/buildings.h"
#include "content/city/city_parts.h"
#include "content/scenery/noise.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace City {
namespace {

constexpr float kRetainingWallHeight = 2.6f;
constexpr float kHorizon = 6000;

/// The land to the north and west, which rises from the top of the retaining wall and falls into the sea.
class Hills {
public:
    explicit Hills(Rect shore) : shore_(shore), cell_(shore.Size() / static_cast<float>(kCellsAcrossCity)) {}

    void Build(const Site& world) const {
        for (int z = -kCapeCells; z < kCellsAcrossCity + kDepthCells; ++z) {
            for (int x = -kDepthCells; x < kCellsAcrossCity + kCapeCells; ++x) {
                // Skips the city's own cells and the open sea to the south and east, leaving an L
                // along the west and north.
                if (x >= 0 && z < kCellsAcrossCity) continue;
                Facet(world, Node(x, z), Node(x, z + 1), Node(x + 1, z));
                Facet(world, Node(x + 1, z), Node(x, z + 1), Node(x + 1, z + 1));
            }
        }
        // Turbines stand on grid nodes, where the facets meet, so their feet rest exactly on the
        // drawn ground.
        for (int i = 0; i < 4; ++i) Props::WindTurbine(world.At(Node(4 + 4 * i, kCellsAcrossCity + 4), 160));
    }

private:
    static constexpr int kCellsAcrossCity = 18;
    static constexpr int kDepthCells = 14;
    /// How far the hills reach out to sea past the city.
    static constexpr int kCapeCells = 7;

    Vec3 Node(int x, int z) const {
        const Vec2 point = shore_.min + Vec2(x, z) * cell_;
        // Runs from 0 at the city's edge to 1 at the far edge of the grid, as seaward does from
        // the city's other two sides out to the end of the cape.
        const float inland = static_cast<float>(std::max(-x, z - kCellsAcrossCity)) / kDepthCells;
        const float seaward = static_cast<float>(std::max({-z, x - kCellsAcrossCity, 0})) / kCapeCells;
        // The ridge is 0 at the city's edge, so the hills start level with the retaining wall, and
        // highest halfway out. The factor 0.999 keeps the sine from rounding below zero at the far
        // edge, where a fractional power would give NaN.
        const float ridge = std::pow(std::sin(kPi * Clamp01(inland) * 0.999f), 1.15f);
        const float height = kRetainingWallHeight + ridge * (135 + 70 * Undulation(point, 330));
        // The far edge and the seaward nodes level with the city's edge go straight under water.
        // Elsewhere the land sinks by the square of seaward: three cells out of seven take it
        // about 18% of the way down.
        const bool drowned = inland >= 1 || (inland <= 0 && seaward > 0);
        return Lift(point, Lerp(height, kSeaLevel - 4, drowned ? 1 : seaward * seaward));
    }

    static void Facet(const Site& world, Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 middle = (a + b + c) / 3.0f;
        RandomStream dice = world.At(middle).Dice();
        const float woods = Undulation(Plan(middle) + 900.0f, 210);
        Color color = Lerp(kMeadow, Lerp(kLeaf, kPine, 0.35f), 0.55f + woods * 0.7f);
        if (middle.y > 150 || middle.y < 1) color = middle.y < 1 ? kSand : kRock;
        world.At(Lift(Plan(middle))).Ground(color.Scaled(dice.Range(0.96f, 1.04f))).MoveTo({}).Triangle(a, b, c);
        if (woods < -0.15f || middle.y < 3 || middle.y > 105 || std::max(-middle.x, middle.z) > 720) return;
        // Places one tree towards each corner. A point between the middle and a corner lies in the
        // facet's plane, so the trees neither float nor sink.
        for (const Vec3 corner : {a, b, c}) Plants::DistantTree(world.At(Lerp(middle, corner, dice.Range(0.2f, 0.8f))));
    }

    Rect shore_;
    Vec2 cell_;
};

/// The site is at the foot of the wall and faces the city.
void RetainingWall(const Site& site, float length) {
    site.Ground(kStone).Panel({0, kRetainingWallHeight / 2, 0}, {length, kRetainingWallHeight});
    site.Ground(kKerb).Box({0, kRetainingWallHeight, 0}, {length, 0.3f, 0.6f});
    for (const float x : SpreadEvery(length, 9))
        site.At(x, 0).Near(kStone.Scaled(0.9f)).Block({}, {0.9f, kRetainingWallHeight + 0.4f, 0.7f});
}

/// A row of houses along the outside of the ring road, with woods behind. The site is at the pavement and faces it.
void Outskirts(const Site& site, float length, float depth) {
    constexpr Vec2 kParcel{28, 26};
    RandomStream dice = site.Dice();
    for (const float x : SpreadEvery(length, kParcel.x)) {
        if (dice.Chance(0.7f)) {
            // The parcel is centred half its depth back, which puts its street edge on the
            // pavement.
            BuildSuburbanHouse({site.At(x, -kParcel.y / 2), kParcel});
        } else {
            for (const float offset : {-8.0f, 0.0f, 8.0f})
                Plants::AnyTree(site.At(x + offset, dice.Range(-22.0f, -4.0f)));
        }
        for (const float offset : {-7.0f, 7.0f})
            Plants::AnyTree(site.At(x + offset, dice.Range(5 - depth, -kParcel.y - 4)));
    }
}

void Sea(const Site& world, Rect shore) {
    const Rect everything = RectAround({}, Vec2(2 * kHorizon));
    // The shore is cut out of the water, so no sea surface lies beneath the city.
    for (const Rect water : Without(everything, {shore})) world.Ground(kSea, Finish::Water).Floor(water, kSeaLevel);
    world.Chart(Ink::kWater, ChartLevel::Water, everything);
    world.Chart(Ink::kShallows, ChartLevel::Shallows, Outlines::Rounded(Outlines::Corners(Inset(shore, -34)), 50, 5));

    const Outline hills{{shore.min.x, shore.max.y}, {shore.max.x + 260, shore.max.y}, {shore.max.x + 260, kHorizon},
                        {-kHorizon, kHorizon},      {-kHorizon, shore.min.y - 260},   {shore.min.x, shore.min.y - 260}};
    world.Chart(Ink::kHills, ChartLevel::Land, Outlines::Rounded(hills, 200, 6));
    world.Chart(Ink::kGardens, ChartLevel::Land, shore);
}

/// Fills everything around the shore and the piers with solid, too thick and too high for anything to pass.
void Boundary(const Site& world, const CityPlan& plan) {
    constexpr float kThickness = 30;
    constexpr float kHeight = 120;
    // Must stay below the lowest ground in use: the park's pond bed goes down to -0.5.
    constexpr float kBedrockTop = -0.8f;
    std::vector<Rect> open{plan.shore};
    for (const YachtPlan& yacht : plan.yachts) open.push_back(AreaOf(yacht));
    // Growing the bounds by the wall's thickness leaves a full 30 m of solid even where an open
    // area reaches the bounds.
    const Rect outer = Inset(plan.bounds, -kThickness);
    for (const Rect wall : Without(outer, open))
        world.Solid(Lift(wall.Center(), -kThickness), Lift(wall.Size(), kHeight));
    world.Solid(Lift(outer.Center(), kBedrockTop - kThickness), Lift(outer.Size(), kThickness));
}

}  // namespace

void BuildSurroundings(const Site& world, const CityPlan& plan) {
    const Rect shore = plan.shore;
    const Rect inner = InsideOuterPavement(plan);
    // This strip takes in the north-west corner, and the next one starts at inner.min.x, so the
    // two meet without overlapping.
    world.Pave(kGrass, Footing::Grass, Rect{{shore.min.x, inner.min.y}, {inner.min.x, shore.max.y}});
    world.Pave(kGrass, Footing::Grass, Rect{{inner.min.x, inner.max.y}, {inner.max.x, shore.max.y}});
    Outskirts(world.At(inner.min.x, inner.Center().y, 90), inner.Size().y, inner.min.x - shore.min.x);
    Outskirts(world.At(inner.Center().x, inner.max.y, 180), inner.Size().x, shore.max.y - inner.max.y);
    RetainingWall(world.At(shore.min.x, shore.Center().y, 90), shore.Size().y);
    RetainingWall(world.At(shore.Center().x, shore.max.y, 180), shore.Size().x);
    Hills(shore).Build(world);
    Sea(world, shore);
    Boundary(world, plan);
}

}  // namespace City
