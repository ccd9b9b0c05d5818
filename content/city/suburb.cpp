/*
 * Builds detached houses with garage, drive, garden and front boundary. BuildHouseBody makes a
 * house around its own site, its front being wall 0. BuildSuburbanHouse arranges a whole parcel
 * around it, with the street on the parcel's positive z edge, and mirrors the plan through a side
 * of plus or minus one. Sizes, colours and variants come from dice drawn in sequence, so an added
 * or moved draw changes the choices after it.
 */
#include "content/city/buildings.h"
#include "content/scenery/facade.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace City {
namespace {

constexpr float kStorey = 2.9f;
constexpr float kDriveWidth = 4;

void Garage(const Site& site, Color wall, Color roof) {
    constexpr Vec2 kSize{4.6f, 6.5f};
    site.Mid(wall).Block({}, Lift(kSize, 2.8f));
    site.Mid(roof).Box({0, 2.9f, 0}, Lift(kSize + 0.5f, 0.25f));
    site.Solid({}, Lift(kSize, 3));
    const Facade front = Facade::Around(site, kSize)[0];
    front.Patch(kChalk, {0, 1.15f}, {3.6f, 2.3f}, Tier::Mid);
    for (const float y : Spread(2.3f, 4)) front.Bar(kConcrete, {0, 1.15f + y}, {3.4f, 0.04f});
}

void Porch(const Site& site, Color roof) {
    site.Near(roof).ExtrudeZ({{-1.8f, 3}, {0, 3.9f}, {1.8f, 3}}, 0, 1.9f);
    for (const float side : kBothSides) site.Near(kChalk).Block({side * 1.45f, 0, 1.6f}, {0.18f, 3, 0.18f});
    site.Lamp({0, 2.7f, 0.8f}, 5, 0.8f);
}

/// Along the pavement, from one x to another.
void FrontBoundary(const Site& site, float from, float to, float roll) {
    const Site middle = site.At((from + to) / 2, 0);
    // The ends may come in either order, since the caller mirrors them, so the length is taken
    // without sign.
    const float length = std::abs(to - from);
    if (roll < 0.45f) {
        Plants::Hedge(middle, length, 1);
    } else if (roll < 0.75f) {
        Props::PicketFence(middle, length);
    } else {
        Props::Wall(middle, length, 0.7f, kStone);
    }
}

}  // namespace

void BuildHouseBody(const Site& site, Vec2 size, int floors, Color wall, Color roof, Color shutters) {
    RandomStream dice = site.Dice();
    const float eaves = kStorey * static_cast<float>(floors) + 0.7f;
    site.Mass(wall, {}, Lift(size, eaves));
    // Stands 1 cm proud of the walls on each side, so the two surfaces do not coincide.
    site.Near(kRock).Prism(Outlines::Corners(RectAround({}, size + 0.02f)), 0, 0.4f, Caps::None);
    site.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, size));
    const auto walls = Facade::Around(site, size);

    const float roll = dice.Value();
    if (roll < 0.3f) {
        Roofs::Hipped(site, roof, eaves, size + 1.4f, 3, 6);
    } else if (roll < 0.65f) {
        // The site is turned by 90 degrees and the size swapped to match, so the roof still fits
        // the same footprint with its ridge running the other way.
        Roofs::Gabled(site.At({}, 90), roof, wall, eaves, {size.y, size.x}, 3.1f);
    } else {
        Roofs::Gabled(site, roof, wall, eaves, size, 3.7f);
        // Only this roof has a gable above wall 0, so only here is there wall above the eaves for
        // an attic window.
        walls[0].Window({0, eaves + 1.2f}, {1, 1}, WindowLight(dice));
    }
    site.Mid(kBrick).Block({size.x * 0.25f, eaves, -1}, {0.8f, 3.9f, 0.8f});

    for (size_t i = 0; i < walls.size(); ++i) {
        for (int floor = 0; floor < floors; ++floor) {
            for (const float x : Spread(walls[i].width, i == 0 ? 3 : 2)) {
                // Leaves the middle of the ground floor free for the door and porch.
                if (i == 0 && floor == 0 && std::abs(x) < 1) continue;
                walls[i].Window({x, 1.75f + kStorey * static_cast<float>(floor)}, {1.25f, 1.4f}, WindowLight(dice),
                                shutters);
            }
        }
    }
    // Shutters without alpha mean a house that has none, and its door is then red.
    walls[0].Door(0, shutters.a > 0 ? shutters : kRed);
    Porch(walls[0].site, roof);
}

void BuildSuburbanHouse(const Parcel& parcel) {
    RandomStream dice = parcel.site.At({0, 1, 0}).Dice();
    const Color wall = Pick(dice, std::array{kChalk, kCream, kPeach, kMint, kPowder, kOchre, kRose});
    const Color roof = Pick(dice, std::array{kTerracotta, kTerracotta, kSlate, kBark}).Scaled(dice.Range(0.9f, 1.1f));
    const Color shutters = Pick(dice, std::array{kClear, kClear, kNavy, kPine, kChalk});
    const Vec2 size{dice.Range(10.0f, 12.0f), dice.Range(8.0f, 9.5f)};
    const float side = Pick(dice, kBothSides);
    const float street = parcel.size.y / 2;
    const float front = street - dice.Range(7.0f, 9.0f);
    const float houseX = -side * 2.2f;
    // 2.3 is half the garage's width, so the garage touches the house. With side 1 and a width of
    // 11, the house spans -7.7 to 3.3 and the garage, centred at 5.6, spans 3.3 to 7.9.
    const float driveX = houseX + side * (size.x / 2 + 2.3f);
    const Site& site = parcel.site;

    BuildHouseBody(site.At(houseX, front - size.y / 2), size, dice.Range(1, 3), wall, roof, shutters);
    Garage(site.At(driveX, front - 4), wall, roof);
    // The drive starts at front - 1, a little behind the garage's face at front - 0.75, so no
    // strip of grass shows between them.
    site.Mid(kPavement, Finish::Inlay)
        .Floor(Rect{{driveX - kDriveWidth / 2, front - 1}, {driveX + kDriveWidth / 2, street}}, 0)
        .Floor(
            RectAround({(houseX + driveX) / 2 - side * 1.4f, front + 1.2f}, {std::abs(driveX - houseX) - 1.2f, 1.6f}),
            0);

    // Rolled once for both stretches, so the boundary is of one kind on either side of the drive.
    const float roll = dice.Value();
    const float end = parcel.size.x / 2 - 0.4f;
    // Leaves 0.4 m free on each side of the drive. With the drive at 5.6 and a 28 m parcel, the
    // stretches run from -13.6 to 3.2 and from 8 to 13.6.
    FrontBoundary(site.At(0, street - 0.7f), -side * end, driveX - side * (kDriveWidth / 2 + 0.4f), roll);
    FrontBoundary(site.At(0, street - 0.7f), driveX + side * (kDriveWidth / 2 + 0.4f), side * end, roll);
    Plants::AnyTree(site.At(-side * (end - 2.4f), street - 4));
    Plants::AnyTree(site.At(dice.Range(-end, end) * 0.7f, -street + 2));
    Plants::Bush(site.At(houseX - side * 3.6f, front + 1.1f));
}

}  // namespace City
