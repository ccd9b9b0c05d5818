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
    const Outline octagon = Outlines::Rounded(square, kCornerReach, 1);
    site.Pave(kAsphalt, Footing::Asphalt, [&](MeshBuilder& mesh) { mesh.Floor(octagon, 0); });
}

void Carriageway(const Site& site, float length) {
    constexpr float kWidth = 2 * kRoadHalfWidth;
    site.Pave(kAsphalt, Footing::Asphalt, RectAround({}, {kWidth, length}));
    Roads::Dashes(site, 0, length - 28, kRoadYellow);
    Roads::Wear(site, {kWidth - 2, length - 14});
    for (const float yaw : {0.0f, 180.0f}) {
        const Site half = site.At({}, yaw);
        const Site end = half.At(0, length / 2);
        Roads::Line(half, kRoadHalfWidth - 0.6f, length - 9);
        Roads::Crossing(end.At(0, -1), kWidth);
        Roads::Line(end.At(0, -9), 0, 9, kRoadYellow);
        end.Mid(kRoadWhite, Finish::Marking).Floor(Rect{{0.2f, -4.5f}, {kRoadHalfWidth - 0.5f, -4}}, 0);
        Roads::Arrow(end.At(kLaneOffset, -9));
    }
}

void Furniture(const Site& site, District district) {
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
        const float stretch = length / std::round(length / 40);
        Roads::Joints(kerb.site.At(x, -kPavementWidth / 2 - 0.16f), {stretch, kPavementWidth - 0.32f}, 2.6f, kPavement);
    }
    int slot = -1;
    for (const float x : SpreadEvery(length, kPitch)) {
        const Site spot = kerb.site.At(x, -kSetBack);
        const Vec2 position = Plan(spot.WorldPose().position);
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
    for (const Vec2 point : kerbLine) backLine.push_back(glm::clamp(point, land.min, land.max));
    Roads::Pavement(site, kerbLine, backLine, -kRoadLevel);
    site.Chart(Ink::kBlock, ChartLevel::Block, kerbLine);
    for (const Facade& kerb : Facade::Around(site, block.Kerb().Size())) DressKerb(kerb, block.district, keepClear);
}

void OuterPavement(const Site& world, const CityPlan& plan) {
    const Rect kerb = Inset(plan.ringRoad, -kRoadHalfWidth);
    Outline kerbLine = Outlines::Corners(kerb);
    Outline backLine = Outlines::Corners(InsideOuterPavement(plan));
    std::ranges::reverse(kerbLine);
    std::ranges::reverse(backLine);
    Roads::Pavement(world, kerbLine, backLine, -kRoadLevel);
    world.Chart(Ink::kRoad, ChartLevel::Road, kerb);
    for (const Facade& edge : Facade::Around(world.At(Lift(kerb.Center())), kerb.Size())) {
        DressKerb({edge.site.At({}, 180), edge.width}, District::Suburb, {});
    }
}

}  // namespace

void BuildStreets(const Site& world, const CityPlan& plan) {
    Outline junctions;
    for (const auto& [from, to] : plan.streets) {
        const Pose middle{Lift((from + to) / 2.0f, kRoadLevel), LookRotation(Lift(to - from))};
        Carriageway(world.At(middle), glm::distance(from, to) - 2 * kJunctionReach);
        for (const Vec2 end : {from, to}) AddOnce(junctions, end);
    }
    for (const Vec2 junction : junctions) Junction(world.At(Lift(junction, kRoadLevel)));

    std::vector<Rect> keepClear;
    for (const Place* place : plan.Plots()) keepClear.push_back(Inset(AreaOf(*place), -kPavementWidth));
    for (const Block& block : plan.blocks) BlockPavement(world, block, keepClear);
    OuterPavement(world, plan);
}

}  // namespace City
