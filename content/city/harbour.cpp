/*
 * Builds the waterfront along the southern shore. BuildHarbour splits the quay in x into docks,
 * with cranes, containers and a freighter, and a promenade with lawns, stalls and boats. It then
 * adds the quay's edge wherever no pier joins it, and a lighthouse out at sea. Docks and promenade
 * each work in a frame on the quay's edge that is turned by 180 degrees, so that +z is over the
 * water, -z is inland and +x points west. Hulls are placed from kSeaLevel.
 */
#include "content/city/buildings.h"
#include "content/city/city_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"
#include "content/scenery/roads.h"

using namespace Palette;

namespace City {
namespace {

/// Its boom reaches out along +z, over the water.
void Crane(const Site& site, Color color) {
    constexpr float kDeck = 27;
    constexpr Vec2 kLeg{1.2f, 1.2f};
    for (const float side : kBothSides) {
        const float x = side * 7;
        for (const float z : {-7.0f, 7.0f}) {
            site.Mass(color, {x, 0, z}, Lift(kLeg, kDeck));
            site.Mass(kIron, {x, 0, z}, {3.6f, 1.5f, 1.7f});
        }
        site.Far(color).Beam({x, 11, -7}, {x, 11, 7}, kLeg * 0.8f).Beam({x, 11, -7}, {x, kDeck, 7}, kLeg * 0.6f);
        site.Far(color)
            .Box({0, kDeck, side * 7}, {15.4f, 1.5f, 1.4f})
            .Beam({x, kDeck, 7}, {0, kDeck + 15, 4}, kLeg * 0.6f);
        // The stays come down to the boom, which runs from z = -19 to 41: one to the rear at -17
        // and one to the front at 36. Their ends, 2 m above the deck, lie within the boom, whose
        // top is at 2.2 m.
        site.Far(kChalk).Beam({0, kDeck + 15, 4}, {0, kDeck + 2, side < 0 ? -17 : 36}, {0.35f, 0.35f});
        site.Mid(kIron).Beam({side, kDeck, 24}, {side * 3, 18, 24}, {0.15f, 0.15f});
    }
    site.Far(color).Box({0, kDeck + 1.4f, 11}, {3.2f, 1.6f, 60});
    site.Far(kChalk).Box({0, kDeck + 4, -9}, {6, 3.8f, 9}).Box({0, kDeck - 0.8f, 21}, {2.8f, 2.8f, 3.4f});
    site.Far(kYellow).Box({0, 18, 24}, {11, 0.6f, 2.4f});
    site.Far(kRed, Finish::Glow).Box({0, kDeck + 15.4f, 4}, Vec3(0.9f));
    site.Lamp({0, 11, 0}, 20, 0, kChalk);
}

void Freighter(const Site& site) {
    constexpr Vec2 kSize{20, 130};
    constexpr float kDeck = 7;
    BuildHull(site, kSize, kDeck, kNavy, kRed, kBrick);
    for (int bay = 0; bay < 6; ++bay) BuildContainerStack(site.At({0, kDeck, -34 + 13.0f * bay}), 6, 3);
    const Site bridge = site.At({0, kDeck, -52});
    bridge.Far(kChalk).Block({}, {15, 12, 12}).Box({0, 13.4f, 1}, {20, 2.8f, 8});
    bridge.Far(kYellow).Block({0, 12, -4.5f}, {4, 7, 3});
    // Moved 1 m forward to match the upper box of the bridge, which is 20 by 8 m around z = 1 and
    // wider than the block below.
    for (const Facade& wall : Facade::Around(bridge.At(0, 1), {20, 8}))
        wall.Pane({0, 13.6f}, {wall.width - 1, 1.2f}, 1, Tier::Far);
    for (const Facade& wall : Facade::Around(bridge, {15, 12})) {
        for (const float x : Spread(wall.width - 2, 4)) {
            for (const float y : {4.0f, 7.0f, 10.0f}) wall.Pane({x, y}, {1.2f, 1}, 0.7f);
        }
    }
}

void Sailboat(const Site& site) {
    RandomStream dice = site.Dice();
    const Color stripe = Pick(dice, std::array{kRed, kBlue, kTeal, kOrange});
    BuildHull(site, {3, 9.5f}, 1, kChalk, stripe, kWood);
    site.Mid(kChalk).Block({0, 1, -0.5f}, {1.7f, 0.65f, 3.2f});
    site.Far(kChalk).Cylinder({0, 1, 1}, {0, 12, 1}, 0.1f, 3, Caps::None);
    site.Far(kChalk).ExtrudeX({{0.8f, 2.3f}, {0.8f, 11.6f}, {-3.8f, 2.3f}}, -0.02f, 0.02f);
    site.Far(stripe).ExtrudeX({{1.3f, 2}, {1.2f, 10.5f}, {4.4f, 1.6f}}, -0.02f, 0.02f);
}

void Lighthouse(const Site& site) {
    RandomStream dice = site.Dice();
    for (const Vec2 spot : Outlines::Circle({}, 9, 7)) {
        Plants::Lump(site.Ground(kRock), dice, kRock, Lift(spot), Vec3(9, 5, 9) * dice.Range(0.7f, 1.2f));
    }
    for (int band = 0; band < 5; ++band) {
        // Each band's top radius is the next one's bottom radius, so the taper has no steps: 5 to
        // 4.55 m, then 4.55 to 4.1 m, down to 2.75 m at a height of 32.5 m.
        site.Far(band % 2 == 0 ? kChalk : kRed)
            .Cone({0, 6.5f * band, 0}, {0, 6.5f * (band + 1), 0}, 5 - 0.45f * band, 4.55f - 0.45f * band, 10,
                  Caps::None);
    }
    site.Far(kIron).Cylinder({0, 32.5f, 0}, {0, 33.2f, 0}, 4, 10);
    site.Far(kLamplight, Finish::Glow).Cylinder({0, 33.2f, 0}, {0, 36.4f, 0}, 2.1f, 8, Caps::None);
    site.Far(kRed).Cone({0, 36.4f, 0}, {0, 39.4f, 0}, 3, 0, 8);
    site.Chart(Ink::kBuilding, ChartLevel::Land, Outlines::Circle({}, 15, 9));
}

/// The site is on the quay's edge and faces the water.
void QuayEdge(const Site& site, float length) {
    // The panel's middle is at sea level, -2 m, and it is 4 m high, so the wall reaches from the
    // quay's surface to 2 m under water.
    site.Ground(kStone.Scaled(0.8f)).Panel({0, kSeaLevel, 0}, {length, -2 * kSeaLevel});
    site.Ground(kKerb, Finish::Inlay).Floor(Rect{{-length / 2, -1}, {length / 2, 0}}, 0);
    Props::Railing(site.At(0, -0.1f), length, kChalk);
}

void Docks(const Site& world, Rect quay) {
    const Site edge = world.At(quay.Center().x, quay.min.y, 180);
    const float length = quay.Size().x;
    world.Pave(kConcrete, Footing::Asphalt, quay);
    for (const float x : SpreadEvery(length, 45))
        Roads::Joints(edge.At(x, -quay.Size().y / 2), {45, quay.Size().y}, 9, kConcrete);
    // These lines run under the legs of the cranes, which stand 7 m either side of z = -10.
    for (const float z : {-3.0f, -17.0f})
        edge.Ground(kRoadYellow, Finish::Marking).Floor(RectAround({0, z}, {length, 0.3f}), 0);
    for (const float x : {-80.0f, -30.0f, 20.0f}) Crane(edge.At(x, -10), x < 0 ? kRed : kOrange);
    // A hull 20 m wide with its middle at z = 13 leaves 3 m of water to the quay. It lies below
    // the cranes' yellow beams, which hang 24 - 10 = 14 m out.
    Freighter(edge.At({-35, kSeaLevel, 13}, 90));
    int slot = 0;
    for (const float x : SpreadEvery(length - 20, 22)) {
        if (++slot % 4 == 0) {
            Props::Floodlight(edge.At(x, -36));
        } else {
            BuildContainerStack(edge.At(x, -33, 90), 4, 3);
        }
    }
}

bool BlocksPier(const Site& site, const CityPlan& plan) {
    constexpr float kClearance = 8;
    // Comparing x alone is enough because the quay runs along x. Without yachts nothing is
    // blocked.
    return std::ranges::any_of(plan.yachts, [&](const YachtPlan& yacht) {
        return std::abs(site.WorldPose().position.x - yacht.pose.position.x) < kClearance;
    });
}

void Promenade(const Site& world, const CityPlan& plan, Rect quay) {
    const Site edge = world.At(quay.Center().x, quay.min.y, 180);
    const Rect walk{quay.min, {quay.max.x, quay.min.y + 16}};
    world.Pave(kPaving, Footing::Asphalt, quay);
    int slot = 0;
    for (const float x : SpreadEvery(quay.Size().x, 50)) {
        const Site bay = edge.At(x, 0);
        const Rect lawn = RectAround({0, -31}, {36, 26});
        Roads::Joints(bay.At(0, -8), {50, walk.Size().y}, 3, kPaving);
        bay.PaveOver(kGrass, Footing::Grass, Outlines::Rounded(Outlines::Corners(lawn), 6, 3));
        bay.Chart(Ink::kGreen, ChartLevel::Lawn, lawn);
        for (const float offset : {-13.0f, 0.0f, 13.0f}) {
            Plants::Palm(bay.At(offset, -21));
            Plants::Palm(bay.At(offset, -41));
        }
        for (const float side : kBothSides) {
            // The bench's spot decides for the lantern 3 m further out as well.
            if (BlocksPier(bay.At(side * 10, -2), plan)) continue;
            Props::Lantern(bay.At(side * 13, -2));
            Props::Bench(bay.At(side * 10, -2));
        }
        if (++slot % 2 == 0) {
            Props::Stall(bay.At(0, -15), slot % 4 == 0 ? kBlue : kOrange);
            for (const float side : kBothSides) Props::Parasol(bay.At(side * 6, -13), kYellow);
        } else {
            Plants::FlowerBed(bay.At(0, -31), {9, 3});
        }
        // slot has already been counted up, so the first three boats lie 76, 90 and 62 m out, each
        // turned 40 degrees further than the last.
        Sailboat(bay.At({0, kSeaLevel, 62 + 14.0f * (slot % 3)}, 40.0f * slot));
    }
}

}  // namespace

void BuildHarbour(const Site& world, const CityPlan& plan) {
    const Rect quay{plan.shore.min, {plan.shore.max.x, InsideOuterPavement(plan).min.y}};
    const float divide = quay.Center().x - 25;
    Docks(world, {quay.min, {divide, quay.max.y}});
    Promenade(world, plan, {{divide, quay.min.y}, quay.max});
    world.Chart(Ink::kBlock, ChartLevel::Block, Rect{quay.min, quay.max + Vec2(0, kPavementWidth)});

    std::vector<Rect> piers;
    piers.reserve(plan.yachts.size());
    for (const YachtPlan& yacht : plan.yachts) piers.push_back(Inset(AreaOf(yacht), -0.01f));
    // A strip 1 m deep along the water is cut by the piers, so that wall and railing break off
    // where a pier joins the quay. Only the x extent of what remains is used.
    for (const Rect stretch : Without({quay.min - Vec2(0, 1), {quay.max.x, quay.min.y}}, piers)) {
        QuayEdge(world.At(stretch.Center().x, quay.min.y, 180), stretch.Size().x);
    }
    // The eastern end is closed as well, turned by 90 degrees to face +x.
    QuayEdge(world.At(quay.max.x, quay.Center().y, 90), quay.Size().y);
    Lighthouse(world.At({plan.ringRoad.max.x, kSeaLevel, quay.min.y - 110}));
}

}  // namespace City
