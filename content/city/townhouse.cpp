/*
 * Builds a townhouse from a parcel and a spec: two bands of wall, a roof, then windows and a
 * street level for each wall. BuildTownhouse draws one Look of wall colour, accent and dressing
 * and passes it to the wall functions, so that the sides of a house agree. The spec's
 * firstOpenFloor decides, wall by wall, from which storey windows appear and whether the ground
 * floor gets a front at all. Wall 0 is the one that can hold a shop, and wall 2 is treated as the
 * back.
 */
#include "content/city/buildings.h"
#include "content/scenery/facade.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace City {
namespace {

constexpr float kGroundFloor = 4.4f;
constexpr float kStorey = 3.2f;
constexpr std::array kWalls{kCream, kOchre, kPeach, kRose, kBrick, kMint, kPowder, kChalk, kStone, kPeach, kCream};
constexpr std::array kShopColors{kRed, kGreen, kNavy, kTeal, kOrange, kBlue, kViolet, kIron};

// BuildTownhouse casts a drawn number from the range 0 to 4 to this type, so the values must stay
// consecutive from 0, and that range must grow with the list.
enum class Dressing { Frames, Shutters, Balconies, Wide };

struct Look {
    Color wall;
    Color accent;
    Dressing dressing;
};

// The ground floor is taller than the rest: floors 0, 1, 2 and 3 start at 0, 4.4, 7.6 and 10.8.
// Given the number of storeys, the same sum yields the height of the top of the last one.
float FloorLevel(int floor) { return floor == 0 ? 0 : kGroundFloor + kStorey * static_cast<float>(floor - 1); }

void Balcony(const Facade& wall, float x, float level, Color color) {
    wall.Ledge(kChalk, {x, level + 0.15f}, {2.5f, 0.16f}, 0.95f);
    wall.site.Near(color).Block({x, level + 0.23f, 0.45f}, {2.36f, 0.75f, 0.86f});
}

void UpperWindows(const Facade& wall, const Look& look, int firstFloor, int floors, bool facesStreet) {
    RandomStream dice = wall.site.Dice();
    const bool wide = look.dressing == Dressing::Wide;
    const Vec2 size = wide ? Vec2(2.7f, 1.6f) : Vec2(1.25f, 1.8f);
    const Color shutters = look.dressing == Dressing::Shutters ? Lerp(look.accent, kSlate, 0.4f) : kClear;
    const std::vector<float> columns = SpreadEvery(wall.width - 1, wide || !facesStreet ? 4.3f : 3.4f);
    // Starts at 1 even for a fully open wall, because the ground floor belongs to Shopfront or
    // HomeFront.
    for (int floor = std::max(1, firstFloor); floor < floors; ++floor) {
        for (size_t i = 0; i < columns.size(); ++i) {
            const Vec2 center{columns[i], FloorLevel(floor) + 1.65f};
            // Walls off the street get a plain pane with a chalk patch 0.28 larger as its frame,
            // and skip shutters and balconies.
            if (!facesStreet) {
                wall.Pane(center, size, WindowLight(dice));
                wall.Patch(kChalk, center, size + 0.28f);
                continue;
            }
            wall.Window(center, size, WindowLight(dice), shutters, Tier::Far);
            // Picks the second column from either end: columns 1 and 3 of five, the middle one of
            // three, and none of two. The subtraction cannot wrap, since i stays below the size.
            if (look.dressing == Dressing::Balconies && std::min(i, columns.size() - 1 - i) == 1) {
                Balcony(wall, center.x, FloorLevel(floor), Lerp(look.wall, kChalk, 0.5f));
            }
        }
    }
}

void Shopfront(const Facade& wall, const Look& look, const std::string& name) {
    RandomStream dice = wall.site.Dice();
    const float width = wall.width - 1.4f;
    const Color frame = Lerp(look.accent, kCharcoal, 0.35f);
    // Leaves a gap of 1.6 in the middle for the door. On a wall 9.4 wide, width is 8 and each
    // window 3.2, centred 2.4 from the middle, so the glass runs from 0.8 to 4.
    const float windowWidth = width / 2 - 0.8f;
    // Drawn once before the loop, so both windows have an awning or neither has.
    const bool awnings = dice.Chance(0.65f);
    for (const float side : kBothSides) {
        const float x = side * (width - windowWidth) / 2;
        wall.Glazing(x, {windowWidth, 3.2f}, frame);
        if (awnings) Props::Awning(wall.site.At({x, 3.2f, 0}), windowWidth, 1.3f, look.accent);
    }
    wall.Door(0, frame);
    wall.site.Mid(look.accent.WithAlpha(0.55f), Finish::Glow).Box({0, 3.7f, 0.1f}, {width, 0.9f, 0.2f});
    wall.site.Letter(name, {0, 3.7f, 0.2f}, {width - 1, 0.75f});
    wall.site.Lamp({0, 3, 1}, 6);
}

void HomeFront(const Facade& wall, const Look& look, bool withDoor) {
    // Asks for its stream one unit above the wall's own site, which is where UpperWindows asks for
    // its own.
    RandomStream dice = wall.site.At({0, 1, 0}).Dice();
    const std::vector<float> columns = SpreadEvery(wall.width - 1, 3.4f);
    for (size_t i = 0; i < columns.size(); ++i) {
        // The door takes the place of the middle window, or of the one just past the middle when
        // the count is even: index 1 of three, index 2 of four.
        if (withDoor && i == columns.size() / 2) {
            wall.Door(columns[i], look.accent);
        } else {
            wall.Window({columns[i], 2.2f}, {1.4f, 2}, WindowLight(dice));
        }
    }
}

void Mansard(const Parcel& parcel, float eaves, Color color) {
    RandomStream dice = parcel.site.Dice();
    Roofs::Hipped(parcel.site, color, eaves, parcel.size, 3, 1.7f);
    const Facade front{parcel.site.At({0, eaves, parcel.size.y / 2 - 0.3f}), parcel.size.x};
    for (const float x : SpreadEvery(front.width - 3, 4)) {
        // The dormer is 1.4 deep and centred at -0.7, which brings its face flush with the facade
        // plane that carries the pane.
        front.site.Mid(kChalk).Block({x, 0.4f, -0.7f}, {1.5f, 1.8f, 1.4f});
        front.Pane({x, 1.35f}, {1, 1.2f}, WindowLight(dice));
    }
}

void Roof(const Parcel& parcel, float height, RandomStream& dice) {
    const float roll = dice.Value();
    // A flat roof ends the work here, without the chalk cornice or the brick chimney that the two
    // pitched kinds share.
    if (roll < 0.4f) return Roofs::Flat(parcel.site, kChalk, height, parcel.size);
    parcel.site.Mid(kChalk).Box({0, height - 0.1f, 0}, Lift(parcel.size + 0.6f, 0.4f));
    if (roll < 0.75f) {
        Roofs::Hipped(parcel.site, kTerracotta.Scaled(dice.Range(0.88f, 1.08f)), height, parcel.size + 1.0f, 3.4f, 7);
    } else {
        Mansard(parcel, height, kSlate.Scaled(dice.Range(0.85f, 1.15f)));
    }
    parcel.site.Mid(kBrick).Block({parcel.size.x * 0.25f, height, 2}, {0.9f, 4.6f, 1.5f});
}

}  // namespace

void BuildTownhouse(const Parcel& parcel, const TownhouseSpec& spec) {
    RandomStream dice = parcel.site.Dice();
    // Braces evaluate their parts from left to right, so the draws come in a fixed order.
    // Reordering them, or adding one ahead, changes the houses that follow from the same stream.
    const Look look{Pick(dice, kWalls), Pick(dice, kShopColors), static_cast<Dressing>(dice.Range(0, 4))};
    const float height = FloorLevel(spec.floors) + dice.Range(0.3f, 0.9f);
    const Outline outline = Outlines::Corners(RectAround({}, parcel.size));
    const Color base = dice.Chance(0.5f) ? Lerp(look.wall, kStone, 0.7f).Scaled(0.92f) : look.wall.Scaled(0.86f);

    parcel.site.Far(base).Prism(outline, 0, kGroundFloor, Caps::None);
    // Neither band of wall has caps; Roof closes the top, and has to be given this same height.
    parcel.site.Far(look.wall).Prism(outline, kGroundFloor, height, Caps::None);
    parcel.site.Near(kChalk).Box({0, kGroundFloor, 0}, Lift(parcel.size + 0.24f, 0.24f));
    parcel.site.Solid({}, Lift(parcel.size, height));
    parcel.site.Chart(Ink::kBuilding, ChartLevel::Feature, Inset(RectAround({}, parcel.size), 0.6f));
    Roof(parcel, height, dice);

    const auto walls = Facade::Around(parcel.site, parcel.size);
    for (size_t i = 0; i < walls.size(); ++i) {
        const bool facesStreet = spec.firstOpenFloor[i] == 0 && i != 2;
        UpperWindows(walls[i], look, spec.firstOpenFloor[i], spec.floors, facesStreet);
        if (i == 0 && !spec.shopName.empty()) {
            Shopfront(walls[i], look, spec.shopName);
        } else if (spec.firstOpenFloor[i] == 0) {
            // Walls 0 and 2 are the ones given a door, and the sides have windows only. Wall 0
            // gets here when there is no shop name.
            HomeFront(walls[i], look, i % 2 == 0);
        }
    }
}

}  // namespace City
