/*
 * Lays out a fuel station in the frame of its plot, which PavePlot creates and returns, so
 * everything follows the plan's pose. The canopy takes its place from the plan's RefuelArea, which
 * keeps the pumps on either side of that zone. The other offsets are fixed numbers that suit a
 * plot of 40 by 30: the shop's back wall, for one, stands at z = -14.9, just inside the edge at
 * -15.
 */
#include "content/scenery/fuel_station.h"

#include "content/scenery/facade.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"
#include "content/scenery/roads.h"

using namespace Palette;

namespace {

constexpr float kCanopyHeight = 5.4f;

void Pump(const Site& site, Color accent) {
    site.Mid(kChalk).Block({}, {1, 1.9f, 0.55f});
    // Each part is slightly wider or deeper than the one it wraps, so that it shows on both faces
    // of the pump without sharing a surface with it.
    site.Near(accent).Block({}, {1.06f, 0.75f, 0.6f});
    site.Near(accent, Finish::Glow).Box({0, 2, 0}, {1.1f, 0.3f, 0.62f});
    site.Near(kCharcoal).Box({0, 1.45f, 0}, {0.7f, 0.42f, 0.58f});
    site.Near(kMint, Finish::Glow).Box({0, 1.5f, 0}, {0.5f, 0.14f, 0.6f});
    site.Near(kCharcoal).Tube({{0.5f, 1.75f, 0}, {0.78f, 1.3f, 0}, {0.72f, 0.6f, 0}, {0.54f, 1.1f, 0}}, 0.035f, 3);
}

void Island(const Site& site, Color accent) {
    site.Mid(kKerb).Prism(Outlines::Rounded(Outlines::Corners(RectAround({}, {9, 1.4f})), 0.6f, 2), 0, 0.16f);
    // One box covers both pumps and the feet of both columns, whose outer sides are at 3.85.
    site.Solid({}, {8, 2.1f, 0.8f});
    for (const float side : kBothSides) {
        Pump(site.At({side * 1.4f, 0.16f, 0}), accent);
        site.Mass(kChalk, {side * 3.6f, 0, 0}, {0.5f, kCanopyHeight, 0.5f});
        site.Near(accent).Block({side * 3.6f, 0, 0}, {0.58f, 1.2f, 0.58f});
    }
}

void Canopy(const Site& site, const Place& place) {
    constexpr Vec2 kSize{17, 13.5f};
    // The slab starts 0.3 above the glowing edge's foot and is 0.15 narrower on each side, so the
    // edge hides its rim.
    site.Mass(kChalk, {0, kCanopyHeight + 0.3f, 0}, Lift(kSize - 0.3f, 1.1f));
    site.Far(place.accent.WithAlpha(0.7f), Finish::Glow)
        .Prism(Outlines::Corners(RectAround({}, kSize)), kCanopyHeight, kCanopyHeight + 1.1f);
    site.Far(kChalk.WithAlpha(0.35f), Finish::Glow).Box({0, kCanopyHeight, 0}, Lift(kSize + 0.1f, 0.16f));
    for (const Facade& edge : Facade::Around(site, kSize)) {
        edge.site.Letter(place.name, {0, kCanopyHeight + 0.6f, 0}, {edge.width - 2, 1});
    }
    for (const float side : kBothSides) {
        // The kerbs are 1.4 deep, which leaves a lane 7.8 wide between the islands. The refuelling
        // zone takes 7 of it.
        Island(site.At(0, side * 4.6f), place.accent);
        Roads::Arrow(site.At(side * 12, 0, 90));
        site.Lamp({side * 4, kCanopyHeight - 0.3f, 0}, 12, 0, kChalk);
    }
}

void Shop(const Site& site, const Place& place) {
    constexpr Vec2 kSize{18, 7};
    site.Mass(kCream, {}, Lift(kSize, 4));
    Roofs::Flat(site, place.accent, 4, kSize);
    const auto walls = Facade::Around(site, kSize);
    // The glazing spans x from -4 to 8 and the door's frame from -7.3 to -5.7, so they stay clear
    // of each other on a wall that ends at -9 and 9.
    walls[0].Glazing(2, {12, 3.2f}, kIron);
    walls[0].Door(-6.5f, place.accent);
    // Indices 1 and 3 are the short side walls in the order of Facade::Around; the back wall stays
    // blank.
    for (const int side : {1, 3}) walls[side].Glazing(0, {4.5f, 3.2f}, kIron);
    site.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, kSize));
}

}  // namespace

Site PavePlot(const Site& world, const Place& place, Color color, Footing footing) {
    Site site = world.At(place.pose);
    site.Pave(color, footing, RectAround({}, place.size));
    site.Chart(Lerp(Ink::kBlock, place.accent, 0.35f), ChartLevel::Plot, RectAround({}, place.size));
    return site;
}

void BuildFuelStation(const Site& world, const FuelStationPlan& plan) {
    const Site site = PavePlot(world, plan, kConcrete);
    Roads::Joints(site, plan.size, 5, kConcrete);
    // RefuelArea is turned by 90 degrees so that its z follows the cars. Turning back by 90 lines
    // the canopy up with the plot again, and its islands end up beside the lane.
    Canopy(world.At(plan.RefuelArea().pose).At({}, -90), plan);
    Shop(site.At(0, -11.4f), plan);
    Signs::Pylon(site.At(0, 14, 90), plan.name, plan.accent, 10, 6.5f);
    for (const float side : kBothSides) {
        Plants::Hedge(site.At(side * 14.5f, -14.3f), 10.5f);
        Plants::Broadleaf(site.At(side * 16, -12));
        Props::Bin(site.At(side * 9.6f, -8.4f));
    }
    Props::TyreStack(site.At(10.2f, -10.5f), 4);
}
