/*
 * Fills an industrial parcel with one of three things, chosen by a single roll: a shed with roller
 * doors, four tanks, or four stacks of containers. The stack builder is also open to other callers
 * and needs only a site and its limits. Shed and stack take their colours from their site's random
 * stream, while a tank looks the same everywhere.
 */
#include "content/city/buildings.h"
#include "content/scenery/facade.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace City {
namespace {

constexpr Vec3 kContainer{2.5f, 2.6f, 12};

// The ribs on a long side are left out when a neighbour hides them; the two ends are ribbed
// regardless. The body is 0.08 narrower than its slot, which leaves a gap between rows.
void Container(const Site& site, Color color, bool leftShows, bool rightShows) {
    site.Far(color).Block({}, kContainer - Vec3(0.08f, 0, 0));
    const auto walls = Facade::Around(site, Plan(kContainer) - Vec2(0.08f, 0));
    for (const int end : {0, 2}) {
        for (const float x : Spread(2, 3)) walls[end].Patch(color.Scaled(0.72f), {x, 1.3f}, {0.09f, 2.3f});
    }
    for (const int side : {1, 3}) {
        if (!(side == 1 ? rightShows : leftShows)) continue;
        for (const float x : Spread(11.4f, 12)) walls[side].Patch(color.Scaled(0.84f), {x, 1.3f}, {0.36f, 2.2f});
    }
}

void RollerDoor(const Facade& wall, float x, Color color) {
    wall.Patch(color, {x, 2.3f}, {5, 4.6f}, Tier::Far);
    // Spread centres its positions on zero, so adding 2.3, the middle of the door, spaces the
    // slats over its full height of 4.6.
    for (const float y : Spread(4.6f, 6)) wall.Bar(color.Scaled(0.8f), {x, 2.3f + y}, {5, 0.07f});
    wall.Ledge(kIron, {x, 4.8f}, {5.6f, 0.3f}, 0.7f);
    wall.site.Lamp({x, 4.5f, 0.9f}, 8, 1.2f);
}

void Tank(const Site& site) {
    site.Far(kChalk).Lathe({}, {{4, 0}, {4, 9}, {0, 10.2f}}, 12);
    // The band's radius is 0.04 more than the tank's, so that the two surfaces do not coincide and
    // flicker.
    site.Mid(kRed).Lathe({}, {{4.04f, 6.6f}, {4.04f, 7.6f}}, 12);
    for (const float yaw : {0.0f, 30.0f, 60.0f}) site.At({}, yaw).Solid({}, {5.8f, 9, 5.8f});
    site.Chart(Ink::kBuilding, ChartLevel::Feature, Outlines::Circle({}, 4, 10));
}

void Shed(const Site& site, Vec2 size, const std::string& name) {
    constexpr float kEaves = 8;
    RandomStream dice = site.Dice();
    const Color wall = Pick(dice, std::array{kBrick, kPowder, kSteel, kCream, Color::Hex(0x6F9C96)});
    const Color trim = Pick(dice, std::array{kNavy, kRed, kTeal, kOrange});
    site.Mass(wall, {}, Lift(size, kEaves));
    site.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, size));
    const int spans = dice.Range(1, 4);
    const Color roof = Pick(dice, std::array{kSlate, kRoofing, kTerracotta});
    // Splits the width into equal gabled spans side by side: 36 over three spans gives three roofs
    // 12 wide, over one undivided hall.
    for (const float x : Spread(size.x, spans)) {
        Roofs::Gabled(site.At(x, 0), roof, wall, kEaves, {size.x / static_cast<float>(spans), size.y}, 3);
    }
    const auto walls = Facade::Around(site, size);
    for (const float x : Spread(size.x - 2, 3)) RollerDoor(walls[0], x, Lerp(trim, kSteel, 0.45f));
    Signs::Board(walls[0].site, name, trim, {0, 6.4f, 0}, {12, 1.5f});
    // Wall 0 has the doors and the name board, so the plinth, windows and pilasters start from
    // wall 1.
    for (size_t i = 1; i < walls.size(); ++i) {
        walls[i].Patch(wall.Scaled(0.78f), {0, 0.7f}, {walls[i].width, 1.4f}, Tier::Mid);
        for (const float x : SpreadEvery(walls[i].width, 5)) {
            walls[i].Window({x, 5.4f}, {3, 1.6f}, WindowLight(dice));
            walls[i].site.Near(wall.Scaled(0.88f)).Block({x + 2.2f, 0, 0}, {0.4f, kEaves - 0.4f, 0.4f});
        }
    }
}

}  // namespace

void BuildContainerStack(const Site& site, int rows, int height) {
    RandomStream dice = site.Dice();
    const float width = kContainer.x * static_cast<float>(rows);
    const std::vector<float> xs = Spread(width, rows);
    // One spare entry at each end stays 0 and stands for the empty ground beside the stack, so the
    // outer rows need no special case.
    std::vector<int> levels(rows + 2);
    // All the heights are settled before any container is placed, because a row must know the
    // height of the next one too.
    for (int row = 1; row <= rows; ++row) levels[row] = dice.Range(1, height + 1);
    for (int row = 1; row <= rows; ++row) {
        const float x = xs[row - 1];
        for (int level = 0; level < levels[row]; ++level) {
            Container(
                site.At({x, kContainer.y * static_cast<float>(level), 0}),
                Pick(dice, std::array{kRed, kBlue, kOrange, kTeal, kYellow, kChalk, kBrick, kGreen}).Scaled(0.92f),
                level >= levels[row - 1], level >= levels[row + 1]);
        }
        // One solid covers the whole row: three levels make it 2.5 by 7.8 by 12.
        site.Solid({x, 0, 0}, kContainer * Vec3(1, levels[row], 1));
    }
    site.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, {width, kContainer.z}));
}

void BuildWarehouse(const Parcel& parcel, const std::string& name) {
    RandomStream dice = parcel.site.Dice();
    const float roll = dice.Value();
    // The shed is 8 narrower and 12 shallower than the parcel and shifted by 3, which leaves 9
    // free towards positive z and 3 behind.
    if (roll < 0.7f) return Shed(parcel.site.At(0, -3), parcel.size - Vec2(8, 12), name);
    for (const Facade& edge : Facade::Around(parcel.site, parcel.size * 0.4f)) {
        if (roll < 0.85f) {
            // The end of each edge of the smaller rectangle is a corner, so the four edges give
            // four separate places.
            Tank(edge.site.At(edge.width / 2, 0));
        } else {
            BuildContainerStack(edge.site.At(edge.width / 2, 0), 3, 3);
        }
    }
}

}  // namespace City
