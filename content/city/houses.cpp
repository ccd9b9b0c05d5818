// The houses that are for sale.

#include "content/city/buildings.h"
#include "content/city/city_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/fuel_station.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace City {
namespace {

constexpr float kWallHeight = 1.5f;

void Pool(const Site& site, Vec2 size) {
    // No hole is dug: the water is a sheet 4 cm above the surround, which is 3 m larger and so
    // shows as a rim 1.5 m wide.
    site.Mid(kChalk, Finish::Inlay).Floor(RectAround({}, size + 3.0f), 0.01f);
    site.Mid(kShallows, Finish::Water).Floor(RectAround({}, size), 0.05f);
    site.Lamp({0, 2, 0}, 8, 0, kShallows);
    Props::Parasol(site.At(size.x / 2 + 1, size.y / 2 + 1), kOrange);
}

void Cottage(const Site& site, const HousePlan& house) {
    BuildHouseBody(site.At(-3, -3), {13, 10}, 2, kCream, kTerracotta, house.accent);
    const Site shed = site.At(11, -9);
    shed.Mass(kWood, {}, {6.5f, 3, 8});
    Roofs::Gabled(shed, kTerracotta, kWood, 3, {6.5f, 8}, 1.8f);
    Facade{shed.At(0, 4), 6.5f}.Patch(house.accent, {0, 1.25f}, {4.6f, 2.5f}, Tier::Mid);
    // The beds leave x from -5.5 to -0.5 m free, which is the middle of the house's front at x =
    // -3.
    for (const float x : {-7.5f, 1.5f}) Plants::FlowerBed(site.At(x, 3.4f), {4, 1.6f});
    for (const float z : {-15.0f, -6.0f, 3.0f}) Plants::Blossom(site.At(-15.5f, z));
}

void Villa(const Site& site, const HousePlan& house) {
    const auto storey = [&](Vec3 base, Vec2 size, Color color) {
        const Site wing = site.At(base);
        wing.Mass(color, {}, Lift(size, 3.4f));
        // Shifted 0.5 m forward, the slab overhangs by 1.6 m in front and 0.6 m behind. It spans
        // 3.375 to 3.725 m, so the upper storey, based at 3.7 m, rests in it without a gap.
        wing.Far(kWhite).Box({0, 3.55f, 0.5f}, Lift(size + Vec2(1.2f, 2.2f), 0.35f));
        for (const Facade& wall : Facade::Around(wing, size)) {
            for (const float x : SpreadEvery(wall.width - 1, 6.5f)) wall.Glazing(x, {5, 3}, kIron);
        }
    };
    storey({-3, 0, -8}, {21, 11}, kWhite);
    storey({1, 3.7f, -8}, {14, 9}, kWood);
    site.Far(kWhite).Box({12, 3.5f, -8}, {8.5f, 0.3f, 11});
    for (const float z : {-13.0f, -3.0f}) site.Mass(house.accent, {15.8f, 0, z}, {0.4f, 3.4f, 0.6f});
    site.Chart(Ink::kBuilding, ChartLevel::Feature, RectAround({-3, -8}, {21, 11}));
    Pool(site.At(-6, 6), {12, 5.5f});
    for (const Vec2 spot : {Vec2(-17, 12), Vec2(-17, 0), Vec2(4.5f, 11), Vec2(17, 6)})
        Plants::Palm(site.At(Lift(spot)));
}

void Manor(const Site& site, const HousePlan& house) {
    BuildHouseBody(site.At(0, -10), {17, 13}, 3, kChalk, kSlate, house.accent);
    for (const float side : kBothSides) {
        // A wing starts at 14.4 - 6 = 8.4 m, 0.1 m inside the main body's end at 8.5 m, so no gap
        // shows. The turrets stand close to that joint.
        BuildHouseBody(site.At(side * 14.4f, -12), {12, 11}, 2, kCream, kSlate, house.accent);
        const Site turret = site.At(side * 8.8f, -4);
        turret.Far(kStone).Cylinder({}, {0, 11.5f, 0}, 2, 8, Caps::None);
        turret.Far(kSlate).Cone({0, 11.5f, 0}, {0, 16.5f, 0}, 2.5f, 0, 8);
        turret.Solid({}, {3.5f, 11.5f, 3.5f});
        Plants::FlowerBed(site.At(side * 7, 9), {5, 2});
        for (const float z : {-14.0f, -6.0f, 2.0f, 10.0f}) Plants::Cypress(site.At(side * 24.5f, z));
    }
    site.Mid(kPaving, Finish::Inlay).Floor(Rect{{-12.5f, -3}, {12.5f, 3}}, 0);
    Pool(site.At(0, 9.5f), {5, 4});
}

void GatePosts(const Site& gate, float width) {
    for (const float side : kBothSides) {
        // Posts are 0.7 m wide, so their inner faces stand 3 cm outside the opening.
        const Vec3 foot{side * (width / 2 + 0.38f), 0, 0};
        gate.Mass(kStone, foot, {0.7f, 2.3f, 0.7f});
        gate.Near(kChalk).Box(foot + kUp * 2.35f, {0.9f, 0.14f, 0.9f});
        gate.Near(kLamplight, Finish::Glow).Sphere(foot + kUp * 2.65f, Vec3(0.26f), 6);
        gate.Lamp(foot + kUp * 2.65f, 7, 1.2f);
    }
}

/// The wall all round, with its openings, and the drives behind them.
void Enclosure(const Site& site, const HousePlan& house) {
    const Color color = house.style == HouseStyle::Cottage ? kBrick : kChalk;
    const Vec2 half = house.size / 2.0f;
    // The first gate sets the line of the whole front wall, so a house needs at least one gate,
    // and all of its gates must lie on that line.
    const float front = house.pose.InverseTransformPoint(house.gates[0].pose.position).z;
    std::vector<Rect> drives;
    for (const GatePlan& gate : house.gates) {
        const float x = house.pose.InverseTransformPoint(gate.pose.position).x;
        // The drive reaches the plot's edge so that it cuts the wall line below, but it is paved
        // only up to the wall. The strip in front is paved once for all gates, and the two do not
        // overlap.
        drives.push_back({{x - gate.width / 2, -6}, {x + gate.width / 2, half.y}});
        site.Pave(kPaving, Footing::Asphalt, Rect{drives.back().min, {drives.back().max.x, front}}, 0.01f);
        GatePosts(site.At(x, front), gate.width);
    }
    site.Pave(kPaving, Footing::Asphalt, Rect{{-half.x, front}, half}, 0.01f);
    for (const Rect stretch : Without(RectAround({0, front}, {house.size.x - 0.2f, 1}), drives)) {
        Props::Wall(site.At(Lift(stretch.Center())), stretch.Size().x - 0.1f, kWallHeight, color);
    }
    Props::Wall(site.At(0, 0.3f - half.y), house.size.x - 0.2f, kWallHeight, color);
    for (const float side : kBothSides) {
        // Ends 0.3 m short of the front line and of the rear edge, and is 1 cm lower than the
        // other walls so that the tops do not share a plane where they meet.
        Props::Wall(site.At(side * (half.x - 0.4f), (front - half.y) / 2, 90), front + half.y - 0.6f,
                    kWallHeight - 0.01f, color);
    }
    Signs::Board(site, house.name, house.accent, {-3, 1.45f, front + 0.2f}, {5.4f, 1});
    site.Lamp({0, 4, front + 2}, 8);
}

}  // namespace

void BuildHouse(const Site& world, const HousePlan& house) {
    // Indexed by the value of HouseStyle, so the order has to match the enum.
    constexpr std::array kStyles{Cottage, Villa, Manor};
    const Site site = PavePlot(world, house, kGrass, Footing::Grass);
    Enclosure(site, house);
    kStyles[static_cast<size_t>(house.style)](site, house);
}

}  // namespace City
