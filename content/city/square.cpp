/*
 * Lays out a paved square whose lawns stand in the four corners, leaving a cross of open paving
 * between them. BuildSquare works from the middle of the land and repeats one quarter at four
 * yaws, then adds what occurs once: the clock tower on one of the lawns, the fountain in one arm
 * and a pair of stalls in another. The helpers draw around the origin of the site they are given,
 * so position and turn are decided in BuildSquare.
 */
#include "content/city/city_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"
#include "content/scenery/roads.h"

using namespace Palette;

namespace City {
namespace {

void ClockTower(const Site& site) {
    constexpr float kShaft = 27;
    site.Mass(kStone, {}, {8.4f, 4, 8.4f});
    site.Mass(kBrick, {}, {7, kShaft, 7});
    site.Far(kCream).Box({0, kShaft + 3.5f, 0}, {8, 7, 8});
    for (const float y : {4.0f, 15.0f, kShaft, kShaft + 7}) site.Far(kChalk).Box({0, y, 0}, {8.7f, 0.5f, 8.7f});
    Roofs::Hipped(site, Color::Hex(0x5FB39A), kShaft + 7.2f, Vec2(8.4f), 10, 5);
    for (const Facade& wall : Facade::Around(site, Vec2(7))) {
        // The wall is 3.5 m from the tower's axis but the clock chamber is 8 m wide, so 0.5 m
        // forward puts the dial on the chamber's face. Discs and hands are then stepped outwards
        // to 0.15, 0.3 and 0.4, which keeps each in front of the last.
        const Site dial = wall.site.At({0, kShaft + 3.5f, 0.5f});
        dial.Far(kNavy).Cylinder({}, {0, 0, 0.15f}, 2.9f, 14);
        dial.Far(kChalk, Finish::Glow).Cylinder({}, {0, 0, 0.3f}, 2.5f, 14, Caps::End);
        dial.Mid(kNavy)
            .Beam({0, 0, 0.4f}, {-1.7f, 1.2f, 0.4f}, {0.1f, 0.24f})
            .Beam({0, 0, 0.4f}, {1.1f, 0.9f, 0.4f}, {0.1f, 0.3f});
        for (const float y : {8.0f, 12.0f, 19.0f, 23.0f}) wall.Window({0, y}, {1.2f, 2.4f}, 0.8f);
        // Moves the door out to the face of the wider base: 3.5 + 0.7 = 4.2, half of 8.4.
        Facade{wall.site.At(0, 0.7f), 8}.Door(0, kNavy);
    }
    site.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({}, Vec2(8.4f)));
}

void Fountain(const Site& site) {
    constexpr int kSides = 12;
    site.Mid(kChalk).Lathe({}, {{6, 0}, {6, 0.75f}, {5.3f, 0.75f}, {5.3f, 0.3f}}, kSides);
    // The radius lies between the basin's inner wall at 5.3 and its outer at 6, so the water's rim
    // is hidden inside the stone.
    site.Mid(kShallows, Finish::Water).Disc({0, 0.55f, 0}, kUp, 5.6f, kSides);
    site.Mid(kStone).Lathe({}, {{1.1f, 0}, {0.5f, 1.7f}, {2.6f, 2.4f}, {0.35f, 2.3f}, {0.3f, 3.6f}, {1.3f, 4}, {0, 4}},
                           8);
    site.Near(Color::Hex(0xD5F4FA, 0.5f), Finish::Glass)
        .Lathe({}, {{3.3f, 0.55f}, {3, 1.9f}, {2.5f, 2.45f}, {1.7f, 2.5f}, {1.4f, 4}, {0.5f, 4.5f}, {0, 5.6f}}, 8);
    // Three square boxes turned by 30 degrees have twelve corners about 5.94 m out, which closely
    // follows the twelve-sided basin.
    for (const float yaw : {0.0f, 30.0f, 60.0f}) site.At({}, yaw).Solid({}, {8.4f, 1.2f, 8.4f});
    site.Lamp({0, 3, 0}, 9, 0, kShallows);
    site.Chart(Ink::kWater, ChartLevel::Feature, Outlines::Circle({}, 6, kSides));
}

void Lawn(const Site& site, Vec2 size) {
    const Outline outline = Outlines::Rounded(Outlines::Corners(RectAround({}, size)), 5, 3);
    site.Mid(kKerb).Ribbon(Outlines::AtHeight(outline, 0.05f), 0.5f, 0, true);
    site.Pave(kGrass, Footing::Grass, [&](MeshBuilder& mesh) { mesh.Floor(outline, 0.03f); });
    site.Chart(Ink::kGreen, ChartLevel::Lawn, outline);
    // Negative z is inside the lawn and positive z outside. Going round the edges puts one tree
    // near each corner, at 8 m along and 4 m in for a 24 m lawn, and each bench on the paving.
    for (const Facade& edge : Facade::Around(site, size)) {
        Plants::Broadleaf(edge.site.At(edge.width / 2 - 4, -4), Tier::Mid, 1.15f);
        Plants::FlowerBed(edge.site.At(0, -2), {6, 1.6f});
        Props::Bench(edge.site.At(0, 1));
    }
}

}  // namespace

void BuildSquare(const Site& world, Rect land) {
    constexpr float kLawnOffset = 25;
    const Site site = world.At(Lift(land.Center()));
    site.Pave(kPaving, Footing::Asphalt, RectAround({}, land.Size()));
    Roads::Joints(site.At({0, -0.005f, 0}), {land.Size().x, 24}, 3, kPaving);
    // These bands are 27 m deep around 25.5, so they start at 12, just where the middle band of
    // depth 24 ends.
    for (const float side : kBothSides) Roads::Joints(site.At(0, side * 25.5f), {24, 27}, 3, kPaving);
    for (const float radius : {5.0f, 11.0f}) {
        site.Mid(kPeach, Finish::Inlay).Ribbon(Outlines::AtHeight(Outlines::Circle({}, radius, 24), 0), 1.4f, 0, true);
    }
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Site quarter = site.At({}, yaw);
        quarter.Mid(kBrick, Finish::Inlay).Triangle({-1, 0, 1}, {0, 0, 4}, {1, 0, 1});
        Lawn(quarter.At(kLawnOffset, kLawnOffset), Vec2(24));
        Props::Lantern(quarter.At(12.5f, 12.5f));
        for (const float side : kBothSides) Props::Lantern(quarter.At(side * 11, 32));
    }
    // This is the centre of the lawn built at yaw 180, so the tower rises from its grass.
    ClockTower(site.At(-kLawnOffset, -kLawnOffset));
    Fountain(site.At(0, 26));
    for (const float z : {-7.0f, 7.0f}) Props::Stall(site.At(27, z, z < 0 ? 0 : 180), z < 0 ? kRed : kTeal);
}

}  // namespace City
