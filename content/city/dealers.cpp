// The places where cars are bought, sold and tuned.

#include "content/city/city_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/fuel_station.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"
#include "content/scenery/roads.h"

using namespace Palette;

namespace City {
namespace {

// Wall 0 is the front with the door, 1 and 3 are the sides, and 2 stays bare. The front panes are
// 8.6 m wide around x = ±6, so each runs from 1.7 to 10.3 m and leaves 3.4 m between them for the
// door.
void SalesOffice(const Site& site, const Place& place) {
    constexpr Vec2 kSize{22, 9};
    constexpr float kHeight = 4.6f;
    site.Mass(kChalk, {}, Lift(kSize, kHeight));
    Roofs::Flat(site, place.accent, kHeight, kSize);
    site.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, kSize));
    const auto walls = Facade::Around(site, kSize);
    for (const float side : kBothSides) {
        walls[0].Glazing(side * 6, {8.6f, 3.5f}, kIron);
        Props::Awning(walls[0].site.At({side * 6, 3.8f, 0}), 8.6f, 1.5f, place.accent);
        Props::Planter(walls[0].site.At(side * 1.9f, 0.8f));
        walls[side < 0 ? 1 : 3].Glazing(0, {6, 3.5f}, kIron);
    }
    walls[0].Door(0, place.accent);
    Signs::Board(walls[0].site, place.name, kNavy, {0, kHeight + 1.75f, -0.3f}, {15, 2.1f});
}

/// Lit glass under an awning, and a chequered band above it.
void ShopWindow(const Facade& wall, Color accent) {
    constexpr float kSquare = 0.5f;
    wall.Glazing(0, {wall.width - 1.6f, 3}, kChalk);
    Props::Awning(wall.site.At({0, 3.5f, 0}), wall.width - 1.2f, 1.1f, accent);
    // One patch per column is enough for a chequer of two rows: column 0 sits at 4.3 m, column 1
    // at 4.8 m, column 2 at 4.3 m again, and the bare wall between them is the other colour.
    for (int column = 0; const float x : SpreadEvery(wall.width, kSquare)) {
        wall.Patch(kChalk, {x, 4.3f + kSquare * static_cast<float>(column++ % 2)}, Vec2(kSquare), Tier::Mid);
    }
}

// Stands around the origin of its site with the door towards +z. Three walls are built alike, each
// with an inner and an outer face. The front is two piers and a lintel, which leaves an opening 12
// m wide and 4.8 m high.
void TuningHall(const Site& site, const Place& place) {
    constexpr Vec2 kSize{24, 20};
    constexpr float kHeight = 7;
    constexpr float kWall = 0.6f;
    constexpr Vec2 kDoor{12, 4.8f};
    const Color cladding = Color::Hex(0x4A5368);
    const auto walls = Facade::Around(site, kSize - kWall);
    for (const Facade& wall : std::span(walls).subspan(1)) {
        // Lengthened by a wall's thickness to fill the corners, less 2 cm so that its ends stay 1
        // cm behind the outer faces of the walls it meets instead of lying in the same plane.
        wall.site.Mass(cladding, {}, {wall.width + kWall - 0.02f, kHeight, kWall});
        // Turned half round, so that +z points into the hall and the fittings stand out from the
        // inner face. This mirrors x, but the windows are spread evenly about the middle, so inner
        // and outer panes still line up.
        const Facade inside{wall.site.At(0, -kWall / 2, 180), wall.width - kWall};
        const Facade outside{wall.site.At(0, kWall / 2), wall.width};
        inside.Patch(kChalk, {0, 3.9f}, {inside.width, 5}, Tier::Mid);
        inside.site.Mid(place.accent, Finish::Glow).Box({0, 1.4f, 0}, {inside.width, 0.22f, 0.12f});
        outside.site.Mid(place.accent, Finish::Glow).Box({0, 6.2f, 0}, {outside.width, 0.25f, 0.12f});
        outside.Patch(place.accent, {0, 2.6f}, {outside.width, 0.7f}, Tier::Mid);
        outside.Patch(kChalk, {0, 1.95f}, {outside.width, 0.25f}, Tier::Mid);
        for (const float x : Spread(wall.width - 2, 4)) {
            inside.Pane({x, 4.6f}, {3.4f, 1.5f}, 0);
            outside.Window({x, 4.6f}, {3.4f, 1.5f}, 0.8f);
        }
        for (const float x : {-4.2f, -2.8f, 3.0f}) {
            inside.site.Near(kRed).Block({x, 0, 0.35f}, {1.3f, 1.1f, 0.7f});
            for (const float y : Spread(0.9f, 3)) inside.site.Near(kSteel).Panel({x, 0.55f + y, 0.71f}, {1, 0.05f});
        }
        inside.site.Solid({0, 0, 0.3f}, {10, 1.1f, 0.6f});
        for (const float x : {6.0f, 7.0f}) Props::TyreStack(inside.site.At(x, 0.5f), static_cast<int>(x) - 3);
    }
    const Site front = walls[0].site;
    // Each pier is (24 - 12) / 2 = 6 m wide with its middle at x = ±9, and so fills the front from
    // 6 to 12 m. The extra centimetres keep its top and front out of the planes of the side walls'
    // tops and ends.
    const float pier = (kSize.x - kDoor.x) / 2;
    for (const float side : kBothSides) {
        front.Mass(cladding, {side * (kDoor.x + pier) / 2, 0, 0}, {pier, kHeight + 0.01f, kWall + 0.02f});
        front.Mid(place.accent, Finish::Glow).Block({side * kDoor.x / 2, 0, 0}, {0.3f, kDoor.y, kWall + 0.2f});
        ShopWindow({front.At(side * (kDoor.x + pier) / 2, kWall / 2 + 0.01f), pier}, place.accent);
    }
    // The lintel is placed by its middle, (4.8 + 7) / 2 = 5.9 m, but its collider by its base, 4.8
    // m. Both are 2.2 m high.
    front.Far(cladding).Box({0, (kDoor.y + kHeight) / 2, 0}, {kDoor.x, kHeight - kDoor.y, kWall});
    front.Solid({0, kDoor.y, 0}, {kDoor.x, kHeight - kDoor.y, kWall});
    Signs::Board(front, place.name, place.accent, {0, 6.4f, kWall / 2}, {17, 2.3f});

    // A glass roof lets the sun onto the paint.
    site.Mid(kPowder.WithAlpha(0.3f), Finish::Glass).Floor(RectAround({}, kSize - kWall), kHeight - 0.1f);
    for (const float z : {-7.0f, 7.0f})
        site.Mid(kChalk, Finish::Glow).Box({0, kHeight - 0.4f, z}, {kSize.x - 1, 0.3f, 0.3f});
    for (const float x : Spread(kSize.x, 12)) {
        for (const float z : Spread(kSize.y, 10)) {
            // Rounding down keeps the pattern going across the middle: x = 1 gives 0 and x = -1
            // gives -1, where truncation would give 0 for both and pair two equal tiles. An odd
            // negative sum leaves -1, so comparing with 0 still works.
            const bool light = static_cast<int>(std::floor(x / 2) + std::floor(z / 2)) % 2 == 0;
            site.Mid(light ? kKerb : kSteel, Finish::Inlay).Floor(RectAround({x, z}, Vec2(2)), 0);
        }
    }
    site.Lamp({0, 6, 0}, 15, 0, kWhite);
    site.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, kSize));
}

void Turntable(const Site& site, Color rim) {
    site.Mid(kIron, Finish::Marking).Disc({}, kUp, 3.3f, 24);
    site.Mid(rim, Finish::Glow).Ribbon(Outlines::AtHeight(Outlines::Circle({}, 3.3f, 24), 0.02f), 0.2f, 0, true);
}

}  // namespace

void BuildLot(const Site& world, const LotPlan& lot) {
    const Site site = PavePlot(world, lot, kTarmac);
    const Vec2 half = lot.size / 2.0f;
    // Slots are world poses, so they start from the world and not from the plot's site. The
    // lighter patch uses kCarBay, as the trading area does, and has to stay in step with it.
    for (const Pose& slot : lot.slots) {
        world.At(slot).Mid(kTarmac.Scaled(1.2f), Finish::Inlay).Floor(RectAround({}, kCarBay), 0);
        Roads::Bay(world.At(slot).At({}, 180), kCarBay, kRoadYellow);
    }
    Roads::Wear(site.At(0, -2, 90), {12, lot.size.x - 8});
    Roads::Arrow(site.At(0, 14.5f));
    // The office is 9 m deep, so with its middle 4.6 m from the rear edge its back wall stands 0.1
    // m inside the plot.
    SalesOffice(site.At(0, 4.6f - half.y), lot);
    Signs::Gantry(site.At(0, half.y - 0.6f), lot.name, lot.accent, 10.4f, 5.6f, {8.6f, 1.3f});
    for (const float side : kBothSides) {
        Plants::Hedge(site.At(side * (half.x - 0.6f), -3, 90), lot.size.y - 7);
        Plants::Hedge(site.At(side * 19.5f, 0.6f - half.y), 16);
        Plants::Broadleaf(site.At(side * 16, -14));
        Plants::Blossom(site.At(side * 23, -13));
        Props::Floodlight(site.At(side * 26, 3, side * -70));
        Props::Flag(site.At(side * 26.5f, half.y - 0.6f), lot.accent);
        Props::Bunting(site, {side * 26, 7, 3}, {side * 26.5f, 5.8f, half.y - 0.6f});
        site.Lamp({side * 6, 6, 9}, 11);
    }
}

void BuildBazaar(const Site& world, const BazaarPlan& bazaar) {
    constexpr std::array kStallColors{kRed, kTeal, kYellow, kBlue, kOrange, kGreen};
    const Site site = PavePlot(world, bazaar, kPaving);
    const Vec2 half = bazaar.size / 2.0f;
    Roads::Joints(site, bazaar.size, 4, kPaving);
    for (const Pose& spawn : bazaar.spawnPoints) {
        world.At(spawn)
            .Mid(kPeach, Finish::Inlay)
            .Floor(Outlines::Rounded(Outlines::Corners(RectAround({}, kCarBay)), 0.8f, 2), 0);
    }
    size_t stall = 0;
    // The number of stalls is taken from the colours, so the index runs from 0 to 5 and stays
    // inside the array.
    for (const float x : Spread(bazaar.size.x - 4, kStallColors.size()))
        Props::Stall(site.At(x, 3 - half.y), kStallColors[stall++]);
    Signs::Gantry(site.At(0, half.y - 1), bazaar.name, bazaar.accent, 18, 5, {11, 2.2f});
    for (const float side : kBothSides) {
        const float x = side * (half.x - 1);
        for (const float z : {half.y - 1, 3.0f, -11.0f}) Props::Flag(site.At(x, z), z > 3 ? kYellow : bazaar.accent);
        Props::Bunting(site, {side * 9, 6.3f, half.y - 1}, {x, 5.9f, half.y - 1});
        Props::Bunting(site, {side * 9, 6.3f, half.y - 1}, {x, 5.9f, 3});
        Props::Bunting(site, {x, 5.9f, 3}, {x, 5.9f, -11});
        for (const float z : {-4.0f, 10.0f}) site.Lamp({side * 9, 6, z}, 14);
    }
}

void BuildShowroom(const Site& world, const ShowroomPlan& showroom) {
    constexpr Vec2 kHall{44, 13};
    constexpr float kHeight = 7;
    const Site site = PavePlot(world, showroom, kKerb);
    const Site hall = site.At(0, -10);
    hall.Mass(kIron, {}, Lift(kHall, kHeight));
    hall.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, kHall));
    for (const Facade& wall : Facade::Around(hall, kHall)) {
        const std::vector<float> bays = SpreadEvery(wall.width - 0.6f, 3.2f);
        // The width follows from how many bays the wall got, so the glass adapts to the wall. The
        // two rows reach from 0.25 to 4.15 m and from 4.3 to 6.7 m, with a strip of bare wall
        // between them.
        const float pane = wall.width / static_cast<float>(bays.size()) - 0.2f;
        for (const float x : bays) {
            wall.Pane({x, 2.2f}, {pane, 3.9f}, 0.7f, Tier::Far, Color::Hex(0x4E9AD8));
            wall.Pane({x, 5.5f}, {pane, 2.4f}, 0.5f, Tier::Far, Color::Hex(0x4E9AD8));
        }
    }
    // A wing of a roof, which lifts towards the street.
    site.Far(kWhite).ExtrudeX({{-17, kHeight},
                               {-17, kHeight + 0.7f},
                               {-4, kHeight + 0.9f},
                               {2, kHeight + 2},
                               {2, kHeight + 1.5f},
                               {-4, kHeight}},
                              -23.5f, 23.5f);
    Signs::Board(site, showroom.name, showroom.accent, {0, kHeight + 2.3f, 2}, {20, 2.6f});
    for (const ShowroomPlan::Stand& stand : showroom.stands) {
        Turntable(world.At(stand.car), showroom.accent);
        world.At(stand.car).Lamp({0, 7, 1}, 10, 0, kWhite);
    }
    for (const float side : kBothSides) {
        // The roof's underside climbs from 7 m at z = -4 to 8.5 m at z = 2 and is 8.25 m high at z
        // = 1. Posts of 8.4 m therefore end inside the roof, which hides their tops.
        site.Mass(kWhite, {side * 22.6f, 0, 1}, {0.5f, kHeight + 1.4f, 0.5f});
        Plants::Palm(site.At(side * 22, 8));
        Props::Flag(site.At(side * 22.5f, 15.5f), showroom.accent);
    }
}

void BuildGarage(const Site& world, const GaragePlan& garage) {
    const Site site = PavePlot(world, garage, kTarmac);
    // Hall and turntable are placed from the display spot, not from the plot, so the door is on
    // the side that the spot faces.
    TuningHall(world.At(garage.displaySpot), garage);
    Turntable(world.At(garage.displaySpot), garage.accent);
    Roads::Arrow(site.At(0, 7, 180));
    Roads::Arrow(site.At(0, 14.5f, 180));
    Signs::Pylon(site.At(17.5f, 16, 90), garage.name, garage.accent, 8);
    for (const float side : kBothSides) {
        // Varies the stacks without dice: i = 0, 1 and 2 give 2, 4 and 3.
        for (int i = 0; i < 3; ++i) Props::TyreStack(site.At(side * (8.5f + 0.9f * i), 3.2f), 2 + (i * 2) % 3);
        Plants::Cypress(site.At(side * 16, -3));
        Plants::Cypress(site.At(side * 16, -12));
    }
    site.Lamp({0, 6, 8}, 13, 0, Lerp(garage.accent, kWhite, 0.5f));
}

}  // namespace City
