/*
 * Lays out the sand between the ring road's outer pavement and the shore, and furnishes it.
 * BuildBeach paves the rectangle, then works from a site on its seaward edge, where local x
 * follows the shoreline and positive z heads out over the water, so whatever stands on the sand
 * has a negative z. The edge is shared out into bays: one gets the turning wheel, and Bay fills
 * the others, choosing huts or parasols by the bay's index.
 */
#include "content/city/city_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace City {
namespace {

/// Stands across z.
void BigWheel(const Site& site) {
    // Hub height and radius belong together: the rim's lowest point is at 28 - 23 = 5 and a cabin
    // hangs 3 below it, which leaves 2 and just clears the 1.6 platform.
    constexpr int kCabins = 14;
    constexpr float kRadius = 23;
    constexpr float kDegreesPerSecond = 4;
    constexpr Vec3 kHub{0, 28, 0};
    constexpr std::array kColors{kRed, kYellow, kTeal, kOrange, kBlue, kBlossom, kGreen};
    const Outline rim = Outlines::Circle({}, kRadius, kCabins);
    const Site wheel = site.Turning(kHub, kDegreesPerSecond);
    for (const float side : kBothSides) {
        for (const float foot : {-11.0f, 11.0f}) {
            site.Far(kChalk).Beam({foot, 0, side * 4.5f}, kHub + kForward * side * 2.0f, {0.9f, 0.9f});
            site.Mass(kStone, {foot, 0, side * 4.5f}, {2.6f, 2, 2.2f});
        }
        for (size_t i = 0; i < rim.size(); ++i) {
            const Vec3 point{rim[i], side * 1.4f};
            wheel.Far(kBlossom, Finish::Glow)
                .Cylinder(point, {rim[(i + 1) % rim.size()], point.z}, 0.35f, 3, Caps::None);
            wheel.Far(kChalk.WithAlpha(0.7f), Finish::Glow).Cylinder(point, {}, 0.2f, 3, Caps::None);
        }
    }
    site.Far(kRed).Cylinder(kHub - kForward * 2.6f, kHub + kForward * 2.6f, 1.7f, 8);
    for (size_t i = 0; i < rim.size(); ++i) {
        const Site cabin = wheel.Turning({rim[i], 0}, -kDegreesPerSecond);  // So that it hangs level.
        // Seven colours over 14 cabins: 0 and 7, opposite each other, share one.
        cabin.Far(kColors[i % kColors.size()], Finish::Glow)
            .Lathe({}, {{0, -3}, {1.3f, -2.8f}, {1.5f, -0.9f}, {0, 0}}, 5);
    }
    site.Mass(kWood, {}, {12, 1.6f, 5});
    site.Lamp({0, 8, 0}, 22, 0, kBlossom);
}

void Hut(const Site& site, Color color) {
    constexpr Vec2 kSize{3, 3.4f};
    site.Mid(color).Block({}, Lift(kSize, 2.6f));
    // One wider than the body, the solid is 4 across: a hut's whole share of the 16 that Bay
    // spreads four huts over.
    site.Solid({}, {kSize.x + 1, 2.6f, kSize.y});
    Roofs::Gabled(site, kChalk, color, 2.6f, kSize, 1.1f);
    for (const Facade& wall : Facade::Around(site, kSize)) {
        for (const float x : Spread(wall.width, 3)) wall.Patch(kChalk, {x, 1.3f}, {0.35f, 2.6f});
    }
}

void Bay(const Site& site, int number) {
    RandomStream dice = site.Dice();
    const auto color = [&] { return Pick(dice, std::array{kRed, kTeal, kYellow, kBlue, kOrange}); };
    for (const float x : {-14.0f, 0.0f, 14.0f})
        Plants::Palm(site.At(x + dice.Range(-3.0f, 3.0f), dice.Range(-48.0f, -43.0f)));
    if (number % 4 == 1) {
        for (const float x : Spread(16, 4)) Hut(site.At(x, -34), color());
        return;
    }
    for (const float x : Spread(36, 3)) {
        const Site spot = site.At(x + dice.Range(-3.0f, 3.0f), dice.Range(-24.0f, -6.0f), dice.Range(-25.0f, 25.0f));
        Props::Parasol(spot, color());
        for (const float side : kBothSides)
            spot.Near(color(), Finish::Inlay).Floor(RectAround({side, 1}, {0.9f, 2}), 0);
    }
}

}  // namespace

void BuildBeach(const Site& world, const CityPlan& plan) {
    const Rect inner = InsideOuterPavement(plan);
    const Rect sand{{inner.max.x, inner.min.y}, plan.shore.max};
    const Site edge = world.At(sand.max.x, sand.Center().y, 90);
    const float half = sand.Size().y / 2;
    world.Pave(kSand, Footing::Sand, sand);
    world.Chart(Ink::kSand, ChartLevel::Block, Rect{sand.min - Vec2(kPavementWidth, 0), sand.max + Vec2(12, 0)});

    // Beyond the rail the sand runs down into the surf.
    const auto slope = [&](Color near, Color far, Vec2 from, Vec2 to) {
        // `from` and `to` hold the distance out from the edge in x and the height in y. Each call
        // below starts at the pair where the one before it ended, so a shared pair has to change
        // in both.
        edge.Ground(near).Gradient({-half, from.y, from.x}, {-half, to.y, to.x}, {half + 12, to.y, to.x},
                                   {half, from.y, from.x}, far);
    };
    slope(kSand, kSand.Scaled(0.85f), {0, 0}, {13, kSeaLevel + 0.3f});
    slope(kWhite, kShallows, {13, kSeaLevel + 0.3f}, {17, kSeaLevel + 0.2f});
    slope(kShallows, Lerp(kShallows, kSea, 0.6f), {17, kSeaLevel + 0.2f}, {40, kSeaLevel});
    Props::Railing(edge.At(0, -0.1f), 2 * half, kWood);

    const std::vector<float> bays = SpreadEvery(2 * half, 45);
    for (size_t i = 0; i < bays.size(); ++i) {
        // With seven bays, 7 / 2 + 1 = 4 stays free for the wheel. The wheel's own site below uses
        // the same expression, and the two must agree.
        if (i != bays.size() / 2 + 1) Bay(edge.At(bays[i], 0), static_cast<int>(i));
    }
    BigWheel(edge.At(bays[bays.size() / 2 + 1], -22));
}

}  // namespace City
