/*
 * Builds the road surface, markings, pavements and kerbside objects from a CityPlan. BuildStreets
 * lays a carriageway between each pair of junction middles, gathers the junctions as it goes, and
 * then surrounds the blocks and the outside of the ring road with pavement. A carriageway is
 * worked in a local frame with z along the street, and its two halves are the same code turned by
 * 180 degrees. Kerb spaces therefore pass through SpacesAlong first, which gives each half its own
 * sorted list.
 */
#include "content/city/city_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"
#include "content/scenery/roads.h"
#include "engine/core/add_once.h"

using namespace Palette;

namespace City {
namespace {

constexpr float kCornerReach = 6;
/// From the middle of a junction to where its streets begin.
constexpr float kJunctionReach = kRoadHalfWidth + kCornerReach;

void Junction(const Site& site) {
    const Outline square = Outlines::Corners(RectAround({}, Vec2(2 * kJunctionReach)));
    // A single step per corner cuts it straight. Taking kCornerReach off both ends of a side
    // leaves 2 * kRoadHalfWidth, the width of the carriageway that joins there.
    const Outline octagon = Outlines::Rounded(square, kCornerReach, 1);
    site.Pave(kAsphalt, Footing::Asphalt, [&](MeshBuilder& mesh) { mesh.Floor(octagon, 0); });
}

/// The edge line of one half of a carriageway, which stops where spaces for parked cars take its place. Those are
/// given by their middles along the half, in order.
void EdgeLine(const Site& half, float length, const std::vector<float>& spaces) {
    constexpr float kX = kRoadHalfWidth - 0.6f;
    // Marks how far along the half the line is settled. With a length of 40 and spaces 6 long at 0
    // and 6, the line runs from -20 to -3, skips the empty stretch at 3, and resumes from 9 to 20.
    // This needs the spaces in ascending order.
    float from = -length / 2;
    for (const float z : spaces) {
        // The caller passes a length shorter than the street, so a space can lie beyond the line's
        // end. The clamp keeps the line from running on to it.
        const float to = std::min(z - kKerbSpace.y / 2, length / 2);
        if (to > from) Roads::Line(half.At(kX, (from + to) / 2), 0, to - from);
        from = std::max(from, z + kKerbSpace.y / 2);
    }
    if (length / 2 > from) Roads::Line(half.At(kX, (from + length / 2) / 2), 0, length / 2 - from);
    for (const float z : spaces) {
        Roads::Bay(half.At(kRoadHalfWidth - kKerbSpace.x / 2, z, 90), {kKerbSpace.y, kKerbSpace.x});
    }
}

/// `spaces` holds, for the right half and then the left, the middles of its kerb spaces along it.
void Carriageway(const Site& site, float length, const std::array<std::vector<float>, 2>& spaces) {
    constexpr float kWidth = 2 * kRoadHalfWidth;
    site.Pave(kAsphalt, Footing::Asphalt, RectAround({}, {kWidth, length}));
    // The dashes stop 14 m from each end. The solid yellow line below covers 13.5 m to 4.5 m,
    // where the stop line begins.
    Roads::Dashes(site, 0, length - 28, kRoadYellow);
    Roads::Wear(site, {kWidth - 2, length - 14});
    for (int side = 0; side < 2; ++side) {
        const Site half = site.At({}, 180.0f * static_cast<float>(side));
        const Site end = half.At(0, length / 2);
        EdgeLine(half, length - 9, spaces[side]);
        Roads::Crossing(end.At(0, -1), kWidth);
        Roads::Line(end.At(0, -9), 0, 9, kRoadYellow);
        // Covers the half's own lane only; the other lane gets its stop line at the opposite end,
        // from the turned half.
        end.Mid(kRoadWhite, Finish::Marking).Floor(Rect{{0.2f, -4.5f}, {kRoadHalfWidth - 0.5f, -4}}, 0);
        Roads::Arrow(end.At(kLaneOffset, -9));
    }
}

/// The kerb spaces of a carriageway, as `Carriageway` takes them.
std::array<std::vector<float>, 2> SpacesAlong(const Pose& middle, float length, const std::vector<Pose>& spaces) {
    std::array<std::vector<float>, 2> along;
    for (const Pose& space : spaces) {
        const Vec3 local = middle.InverseTransformPoint(space.position);
        // The list covers the whole city, so spaces that lie off this carriageway are dropped
        // here.
        if (std::abs(local.x) > kRoadHalfWidth || std::abs(local.z) > length / 2) continue;
        if (local.x > 0) {
            along[0].push_back(local.z);
        } else {
            // The left half is turned by 180 degrees, so its z runs the other way: a space at 12
            // is at -12 there.
            along[1].push_back(-local.z);
        }
    }
    // EdgeLine sweeps the spaces once from low to high and relies on this order.
    for (std::vector<float>& side : along) std::ranges::sort(side);
    return along;
}

void Furniture(const Site& site, District district) {
    // One roll is compared with rising limits, so each share is the gap between two: 12% shelters,
    // 38% benches with bins, 20% planters, 15% hydrants and 15% nothing. In the two quieter
    // districts 30% get a hydrant and the rest stay empty.
    const float roll = site.Dice().Value();
    if (district == District::Suburb || district == District::Warehouses) {
        if (roll < 0.3f) Props::Hydrant(site);
    } else if (roll < 0.12f) {
        Props::BusShelter(site.At(0, -0.3f));
    } else if (roll < 0.5f) {
        Props::Bench(site.At({}, 180));
        Props::Bin(site.At(1.7f, 0));
    } else if (roll < 0.7f) {
        Props::Planter(site);
    } else if (roll < 0.85f) {
        Props::Hydrant(site);
    }
}

void StreetTree(const Site& site, District district) {
    if (district == District::Warehouses || district == District::Suburb) return;
    site.Near(kBark, Finish::Inlay).Floor(RectAround({}, Vec2(1.3f)), 0);
    if (district == District::Square) return Plants::Blossom(site);
    Plants::Broadleaf(site, Tier::Mid, 0.92f);
}

/// Lamps, trees and furniture along a kerb that faces the road. The frontages of places are left open.
void DressKerb(const Facade& kerb, District district, const std::vector<Rect>& keepClear) {
    constexpr float kPitch = 11;
    constexpr float kSetBack = 1.1f;
    const float length = kerb.width - kPitch;
    for (const float x : SpreadEvery(length, 40)) {
        // Panels are sized to fill the length without gaps: 100 m rounds to 3 panels of 33.3 m.
        // This holds as long as SpreadEvery returns the same number of middles.
        const float stretch = length / std::round(length / 40);
        Roads::Joints(kerb.site.At(x, -kPavementWidth / 2 - 0.16f), {stretch, kPavementWidth - 0.32f}, 2.6f, kPavement);
    }
    int slot = -1;
    for (const float x : SpreadEvery(length, kPitch)) {
        const Site spot = kerb.site.At(x, -kSetBack);
        const Vec2 position = Plan(spot.WorldPose().position);
        // Counted before the skip, so a cleared frontage does not shift the rhythm beyond it:
        // lamp, tree, furniture, tree.
        ++slot;
        if (std::ranges::any_of(keepClear, [&](Rect area) { return area.Contains(position); })) continue;
        if (slot % 4 == 0) {
            Props::StreetLamp(spot);
        } else if (slot % 2 == 1) {
            StreetTree(spot, district);
        } else {
            Furniture(spot, district);
        }
    }
}

void BlockPavement(const Site& world, const Block& block, const std::vector<Rect>& keepClear) {
    const Site site = world.At(Lift(block.cell.Center()));
    const Outline kerbLine = Outlines::Rounded(Outlines::Corners(RectAround({}, block.Kerb().Size())), kCornerReach, 4);
    const Rect land = RectAround({}, block.Land().Size());
    Outline backLine;
    // Clamping gives one back point for each kerb point, in the same order. The points of a
    // rounded corner may share a single corner of the land.
    for (const Vec2 point : kerbLine) backLine.push_back(glm::clamp(point, land.min, land.max));
    Roads::Pavement(site, kerbLine, backLine, -kRoadLevel);
    site.Chart(Ink::kBlock, ChartLevel::Block, kerbLine);
    for (const Facade& kerb : Facade::Around(site, block.Kerb().Size())) DressKerb(kerb, block.district, keepClear);
}

void OuterPavement(const Site& world, const CityPlan& plan) {
    const Rect kerb = Inset(plan.ringRoad, -kRoadHalfWidth);
    Outline kerbLine = Outlines::Corners(kerb);
    Outline backLine = Outlines::Corners(InsideOuterPavement(plan));
    // Here the pavement lies outside its kerb line, not inside as on a block, so both lines are
    // reversed together to keep their points paired.
    std::ranges::reverse(kerbLine);
    std::ranges::reverse(backLine);
    Roads::Pavement(world, kerbLine, backLine, -kRoadLevel);
    world.Chart(Ink::kRoad, ChartLevel::Road, kerb);
    for (const Facade& edge : Facade::Around(world.At(Lift(kerb.Center())), kerb.Size())) {
        // Around yields edges that face outwards, while this kerb faces the road inside it, hence
        // the half turn.
        DressKerb({edge.site.At({}, 180), edge.width}, District::Suburb, {});
    }
}

}  // namespace

void BuildStreets(const Site& world, const CityPlan& plan) {
    Outline junctions;
    for (const auto& [from, to] : plan.streets) {
        const Pose middle{Lift((from + to) / 2.0f, kRoadLevel), LookRotation(Lift(to - from))};
        const float length = glm::distance(from, to) - 2 * kJunctionReach;
        Carriageway(world.At(middle), length, SpacesAlong(middle, length, plan.kerbSpaces));
        // Streets share their ends, so each junction is recorded once and not paved again for
        // every street that meets there.
        for (const Vec2 end : {from, to}) AddOnce(junctions, end);
    }
    for (const Vec2 junction : junctions) Junction(world.At(Lift(junction, kRoadLevel)));

    std::vector<Rect> keepClear;
    // Plots are grown by the pavement's width because lamps and trees stand on the pavement,
    // outside the plot itself. The list must be complete before the first block is dressed.
    for (const Place* place : plan.Plots()) keepClear.push_back(Inset(AreaOf(*place), -kPavementWidth));
    for (const Block& block : plan.blocks) BlockPavement(world, block, keepClear);
    OuterPavement(world, plan);
}

}  // namespace City
