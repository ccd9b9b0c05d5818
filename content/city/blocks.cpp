/*
 * Fills the land of each city block according to its district. One BlockBuilder goes through the
 * blocks in plan order: Build notes which plots already occupy the land, and the district's method
 * then paves, builds and plants around them. Buildings along the kerb get their ground from
 * ParcelsAround, which cuts the block's edges into parcels that avoid the occupied rectangles.
 * Without and Overlaps do the rectangle arithmetic underneath, here and for other parts of the
 * city.
 */
#include "content/city/buildings.h"
#include "content/city/city_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/plants.h"

using namespace Palette;

namespace City {
namespace {

constexpr float kTownhouseDepth = 15;
constexpr float kTowerPlot = 35;

Rect AreaOf(const Site& site, Vec2 size) { return City::AreaOf(Place{.pose = site.WorldPose(), .size = size}); }

bool Touches(Rect area, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](Rect other) { return Overlaps(area, other); });
}

/// The stretches of an edge, in its own x, behind which `depth` is free of obstacles.
std::vector<Rect> FreeStretches(const Facade& edge, float depth, const std::vector<Rect>& obstacles) {
    const Rect strip{{-edge.width / 2, -depth}, {edge.width / 2, 0}};
    std::vector<Rect> cuts;
    for (const Rect obstacle : obstacles) {
        // Two opposite corners are enough because edges and obstacles differ by quarter turns.
        // Such a turn can swap which corner is the lower one, hence the min and max afterwards.
        const Vec2 a = Plan(edge.site.WorldPose().InverseTransformPoint(Lift(obstacle.min)));
        const Vec2 b = Plan(edge.site.WorldPose().InverseTransformPoint(Lift(obstacle.max)));
        const Rect local{glm::min(a, b), glm::max(a, b)};
        // The cut takes the strip's full depth even if the obstacle only reaches partway in, so
        // what Without leaves is always deep enough for a whole parcel.
        if (Overlaps(local, strip)) cuts.push_back({{local.min.x, -depth}, {local.max.x, 0}});
    }
    return Without(strip, cuts);
}

/// Parcels of about that size around the edge of a piece of land, facing outwards.
std::vector<Parcel> ParcelsAround(const Site& world, Rect land, Vec2 size, std::vector<Rect> obstacles) {
    const auto edges = Facade::Around(world.At(Lift(land.Center())), land.Size());
    std::vector<Parcel> parcels;
    // Opposite sides go in pairs, and the first pair gets the corners. On land of 100 by 60 with
    // parcels 15 deep, sides 0 and 2 are 100 long; their stretches then count as obstacles, which
    // leaves sides 1 and 3 with 60 - 30 = 30.
    for (const int side : {0, 2, 1, 3}) {
        for (const Rect stretch : FreeStretches(edges[side], size.y, obstacles)) {
            const float length = stretch.Size().x;
            // Too short for a building: with a frontage of 15.5, anything below 9.61 stays empty.
            if (length < size.x * 0.62f) continue;
            const Site middle = edges[side].site.At(Lift(stretch.Center()));
            const std::vector<float> xs = SpreadEvery(length, size.x);
            for (const float x : xs)
                parcels.push_back({middle.At(x, 0), {length / static_cast<float>(xs.size()), size.y}});
            obstacles.push_back(AreaOf(middle, stretch.Size()));
        }
    }
    return parcels;
}

class BlockBuilder {
public:
    BlockBuilder(const Site& world, const CityPlan& plan) : world_(world), plan_(plan) {}

    void Build(const Block& block) {
        land_ = block.Land();
        site_ = world_.At(Lift(land_.Center()));
        taken_.clear();
        for (const Place* place : plan_.Plots()) {
            if (Overlaps(City::AreaOf(*place), land_)) taken_.push_back(City::AreaOf(*place));
        }
        switch (block.district) {
            case District::Downtown: return Downtown();
            case District::Town: return Town();
            case District::Suburb: return Suburb();
            case District::Warehouses: return Warehouses();
            case District::Square: return BuildSquare(world_, land_);
            case District::Park: return BuildPark(world_, land_);
        }
    }

private:
    void Cover(Rect area, const std::vector<Rect>& holes, Color color, Footing footing) const {
        for (const Rect piece : Without(area, holes)) {
            world_.At(Lift(piece.Center())).Pave(color, footing, RectAround({}, piece.Size()));
        }
    }

    // Wraps around when the names run out. The list can't be empty here, as the plan is validated
    // when it is made. Towers and terraces draw on the same counter.
    const std::string& NextShopName() { return plan_.shopNames[shops_++ % plan_.shopNames.size()]; }

    void Downtown() {
        Cover(land_, taken_, kPavement, Footing::Asphalt);
        // Puts a tower plot flush with the corner: on land 100 wide the offset is 32.5, and half a
        // plot more reaches 50.
        const Vec2 corner = (land_.Size() - kTowerPlot) / 2.0f;
        const Rect spire = RectAround(plan_.spire, Vec2(kTowerPlot));
        if (Overlaps(spire, land_)) {
            BuildSpire({world_.At(Lift(plan_.spire)), spire.Size()});
            taken_.push_back(spire);
        }
        // Picks the diagonal that points at the city's origin, so one tower stands at the block's
        // corner nearest to it and the other at the farthest. On land under 70 both ways the two
        // plots overlap and the second is skipped.
        const float diagonal = Sign(land_.Center().x * land_.Center().y);
        for (const float side : kBothSides) {
            const Parcel parcel{site_.At(side * corner.x, side * diagonal * corner.y), Vec2(kTowerPlot)};
            const Rect area = AreaOf(parcel.site, parcel.size);
            if (Touches(area, taken_)) continue;
            BuildTower(parcel, towers_++, NextShopName());
            taken_.push_back(area);
        }
        Terraces(5, 8, 0.8f);
    }

    void Town() {
        const Rect yard = Inset(land_, kTownhouseDepth + 2);
        // A copy, since the yard is only a hole in the paving. In `taken_` it would keep Grove
        // from planting there.
        std::vector<Rect> unpaved = taken_;
        unpaved.push_back(yard);
        Cover(land_, unpaved, kPavement, Footing::Asphalt);
        Cover(yard, taken_, kGrass, Footing::Grass);
        Grove(yard, taken_.empty() ? 24 : 13);
        Terraces(3, 5, 0.55f);
    }

    void Suburb() {
        constexpr Vec2 kParcel{26.5f, 26};
        Cover(land_, taken_, Lerp(kGrass, kMeadow, site_.Dice().Value()), Footing::Grass);
        world_.Chart(Ink::kGardens, ChartLevel::Lawn, land_);
        for (const Parcel& parcel : ParcelsAround(world_, land_, kParcel, taken_)) {
            BuildSuburbanHouse(parcel);
            // Claimed so that the trees planted afterwards keep out of the gardens.
            taken_.push_back(AreaOf(parcel.site, parcel.size));
        }
        Grove(land_, 13);
    }

    void Warehouses() {
        Cover(land_, taken_, kConcrete, Footing::Asphalt);
        for (const Parcel& parcel : ParcelsAround(world_, land_, Vec2(40), taken_)) {
            BuildWarehouse(parcel, plan_.warehouseNames[warehouses_++ % plan_.warehouseNames.size()]);
        }
    }

    /// Trees about `pitch` apart, wherever there is room.
    void Grove(Rect area, float pitch) const {
        RandomStream dice = site_.Dice();
        for (const float x : SpreadEvery(area.Size().x, pitch)) {
            for (const float z : SpreadEvery(area.Size().y, pitch)) {
                // Drawn before the test for room, so a blocked spot doesn't shift the trees that
                // follow.
                const Vec2 spot = area.Center() + Vec2(x, z) + Plan(dice.InsideUnitSphere()) * 3.5f;
                if (!Touches(RectAround(spot, Vec2(5)), taken_)) Plants::AnyTree(world_.At(Lift(spot)));
            }
        }
    }

    /// Townhouses, wall to wall around the block.
    void Terraces(int fewestFloors, int mostFloors, float shareOfShops) {
        RandomStream dice = site_.Dice();
        const std::vector<Parcel> parcels = ParcelsAround(world_, land_, {15.5f, kTownhouseDepth}, taken_);
        std::vector<int> floors(parcels.size());
        // All heights are settled before the first house is built, because each house needs to
        // know those of its neighbours.
        for (int& count : floors) count = dice.Range(fewestFloors, mostFloors + 1);

        // Probes the point 1 in front of the wall's middle. If it lies in another terrace parcel
        // with 3 floors, the answer is 4; in the street, or beside a tower or plot, it is 0 and
        // the whole wall counts as visible.
        const auto firstOpenFloor = [&](const Facade& wall) {
            const Vec2 outside = Plan(wall.site.At(0, 1).WorldPose().position);
            for (size_t i = 0; i < parcels.size(); ++i) {
                if (AreaOf(parcels[i].site, parcels[i].size).Contains(outside)) return floors[i] + 1;
            }
            return 0;
        };
        for (size_t i = 0; i < parcels.size(); ++i) {
            TownhouseSpec spec{floors[i]};
            std::ranges::transform(Facade::Around(parcels[i].site, parcels[i].size), spec.firstOpenFloor.begin(),
                                   firstOpenFloor);
            // Nobody gets into a closed yard: only what rises above the lowest roofs is ever seen.
            if (taken_.empty()) spec.firstOpenFloor[2] = std::max(spec.firstOpenFloor[2], fewestFloors - 1);
            if (dice.Chance(shareOfShops)) spec.shopName = NextShopName();
            BuildTownhouse(parcels[i], spec);
        }
    }

    Site world_;
    const CityPlan& plan_;
    // The counters run on from block to block, so the order of the blocks decides who gets which
    // name.
    size_t shops_ = 0;
    size_t warehouses_ = 0;
    int towers_ = 0;

    // Of the block in hand.
    Rect land_;
    Site site_ = world_;
    std::vector<Rect> taken_;
};

}  // namespace

bool Overlaps(Rect a, Rect b) {
    // Rectangles that merely share an edge, or differ by float error, don't overlap. Wall-to-wall
    // parcels depend on this.
    constexpr float kRounding = 0.01f;
    const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > kRounding && shared.y > kRounding;
}

std::vector<Rect> Without(Rect area, const std::vector<Rect>& holes) {
    std::vector<Rect> pieces{area};
    for (const Rect hole : holes) {
        std::vector<Rect> left;
        for (const Rect piece : pieces) {
            if (!Overlaps(piece, hole)) {
                left.push_back(piece);
                continue;
            }
            const Rect cut{glm::max(piece.min, hole.min), glm::min(piece.max, hole.max)};
            // Left and right parts keep the piece's full height, and the other two fill in below
            // and above the cut. A 4 by 4 hole in the middle of 10 by 10 leaves two parts of 3 by
            // 10 and two of 4 by 3: 84 in all, without overlaps.
            for (const Rect part :
                 {Rect{piece.min, {cut.min.x, piece.max.y}}, Rect{{cut.max.x, piece.min.y}, piece.max},
                  Rect{{cut.min.x, piece.min.y}, {cut.max.x, cut.min.y}},
                  Rect{{cut.min.x, cut.max.y}, {cut.max.x, piece.max.y}}}) {
                // Drops the empty parts, which arise wherever the hole reaches the piece's border.
                if (Overlaps(part, piece)) left.push_back(part);
            }
        }
        pieces = std::move(left);
    }
    return pieces;
}

void BuildBlocks(const Site& world, const CityPlan& plan) {
    BlockBuilder builder(world, plan);
    for (const Block& block : plan.blocks) builder.Build(block);
}

}  // namespace City
