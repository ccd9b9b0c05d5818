/*
 * Builds a bank on its plot: a hall at the back with a columned portico on its front wall, a cash
 * machine by the standing spot, and some greenery. BuildBank paves the plot and derives the hall's
 * site from it; the walls, roof and portico are placed from the hall, and the plants from the
 * plot. The domed variant differs in its colours and in the drum and dome on the roof.
 */
#include "content/city/city_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/fuel_station.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"
#include "content/scenery/roads.h"

using namespace Palette;

namespace City {
namespace {

constexpr Vec2 kHall{26, 17};
constexpr float kHeight = 11.5f;
constexpr float kColumnHeight = 7.6f;

void Column(const Site& site) {
    // Needs no caps, since the ends are hidden by the base below and the beam above.
    site.Far(kChalk).Smooth().Cone({}, {0, kColumnHeight, 0}, 0.58f, 0.46f, 10, Caps::None);
    site.Mid(kChalk).Block({}, {1.4f, 0.5f, 1.4f}).Box({0, kColumnHeight - 0.2f, 0}, {1.3f, 0.4f, 1.3f});
    site.Solid({}, {1.2f, kColumnHeight, 1.2f});
}

void Portico(const Site& site, const Place& bank) {
    constexpr float kWidth = 18;
    constexpr float kReach = 3.6f;
    constexpr float kTop = kColumnHeight + 2.2f;
    // The columns are 2.8 apart but leave 4.4 in the middle, in front of the 3.2 wide entrance.
    for (const float x : {-7.8f, -5.0f, -2.2f, 2.2f, 5.0f, 7.8f}) Column(site.At(x, kReach - 0.8f));
    site.Far(kChalk).Box({0, kColumnHeight + 1.1f, kReach / 2}, {kWidth, 2.2f, kReach});
    // Runs from 2 behind the wall to the front of the portico, so that the gable meets the hall's
    // roof. It starts at 9.95, on top of the slab below, which is 0.3 thick around 9.8.
    Roofs::Gabled(site.At(0, kReach / 2 - 1), kStone, kChalk, kTop + 0.15f, {kWidth, kReach + 2}, 3.2f);
    site.Far(kChalk).Box({0, kTop, kReach / 2}, {kWidth + 0.7f, 0.3f, kReach + 0.7f});
    site.Far(kYellow, Finish::Glow).Cylinder({0, kTop + 1.4f, kReach}, {0, kTop + 1.4f, kReach + 0.2f}, 1, 12);
    // Exactly on the front face of the disc, which is 0.2 thick, so the two have to move together.
    site.Letter("$", {0, kTop + 1.4f, kReach + 0.2f}, {1.6f, 1.8f}, bank.accent);
    Signs::Board(site, bank.name, bank.accent, {0, kColumnHeight + 1.05f, kReach}, {13, 1.6f});
    site.Lamp({0, 6, kReach + 1}, 13);
}

void CashMachine(const Site& site, Color accent) {
    site.Near(accent).BevelledBox({0, 1.05f, 0}, {1.2f, 2.1f, 0.7f}, 0.07f);
    site.Near(kCharcoal).Box({0, 1.35f, 0.3f}, {0.9f, 0.8f, 0.14f});
    site.Near(kMint, Finish::Glow).Panel({0, 1.45f, 0.38f}, {0.65f, 0.42f});
    site.Near(kSteel).Box({0, 0.98f, 0.42f}, {0.9f, 0.07f, 0.3f});
    site.Solid({}, {1.2f, 2.1f, 0.7f});
}

}  // namespace

void BuildBank(const Site& world, const BankPlan& bank, bool domed) {
    const Site site = PavePlot(world, bank, kPaving);
    // Puts the hall's back wall on the plot's back edge and leaves the rest as a forecourt. On a
    // plot 30 deep the centre is at -6.5, and the hall reaches from -15 to 2.
    const Site hall = site.At(0, (kHall.y - bank.size.y) / 2);
    Roads::Joints(site, bank.size, 2, kPaving);
    hall.Mass(domed ? kPeach : kCream, {}, Lift(kHall, kHeight));
    // Wider by 0.02, so its faces stand 0.01 clear of the walls and don't flicker against them.
    hall.Mid(kStone).Block({}, Lift(kHall + 0.02f, 1));
    hall.Far(kChalk).Box({0, kHeight, 0}, Lift(kHall + 1.0f, 0.7f));
    hall.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, kHall));
    // Begins at the top of the cornice, 0.7 thick around the hall's height.
    Roofs::Hipped(hall, domed ? kSlate : Color::Hex(0x5FB39A), kHeight + 0.35f, kHall, 2.6f, 5);
    if (domed) {
        // The drum starts below the roof and goes through it: the roof ends at 14.45 and the drum
        // at 17.5. The dome is set slightly inside its rim and ends in a point at 26.
        hall.Far(kChalk).Cylinder({0, kHeight, 0}, {0, kHeight + 6, 0}, 5.2f, 12);
        hall.Far(kYellow.WithAlpha(0.3f), Finish::Glow)
            .Lathe({0, kHeight + 6, 0}, {{4.8f, 0}, {4.3f, 2.4f}, {2.7f, 4.4f}, {0.4f, 5.4f}, {0, 8.5f}}, 12);
    }
    const auto walls = Facade::Around(hall, kHall);
    for (const Facade& wall : walls) {
        for (const float x : SpreadEvery(wall.width - 1, 3.6f)) {
            // The first wall has the entrance, so it gets no lower window within 1 of its middle.
            // The wall is recognised by its address, so the loop has to go by reference.
            if (&wall != walls.data() || std::abs(x) > 1) wall.Window({x, 3.6f}, {1.6f, 3.6f}, 0.8f);
            wall.Window({x, 8.8f}, {1.6f, 2}, 0.5f);
        }
    }
    walls[0].Glazing(0, {3.2f, 4.6f}, bank.accent);
    Portico(walls[0].site, bank);
    // The standing spot is in the world's space and not the plot's. The machine is 2.6 in front of
    // it and turned round, so that its screen faces whoever stands there.
    CashMachine(world.At(bank.standingSpot).At(0, 2.6f, 180), bank.accent);
    for (const float side : kBothSides) {
        Plants::Cypress(site.At(side * 12, 6));
        Plants::FlowerBed(site.At(side * 10, 11.5f), {6, 1.6f});
        Props::Lantern(site.At(side * 5.5f, 11.5f));
    }
}

}  // namespace City
