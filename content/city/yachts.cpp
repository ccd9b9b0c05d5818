/*
 * Builds a yacht and the pier that goes with it, each at its own pose from the plan. Hull, cabins
 * and railing are derived from one outline, scaled to size, and the lofted parts join rings of it
 * at different heights. This works because BoatOutline returns the same number of points in the
 * same order for any size. Length sets the rest of the yacht: beam, freeboard, number of decks and
 * colour scheme.
 */
#include "content/city/city_parts.h"
#include "content/scenery/facade.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace City {
namespace {

/// A boat seen from above, with its stern at -length / 2.
Outline BoatOutline(Vec2 size) {
    // Shares of width and length from bow to stern. The loop below walks them backwards with x
    // negated, so the outline goes down one side and up the other without crossing itself: 11
    // points with the bow.
    const Outline starboard{{0.22f, 0.36f}, {0.41f, 0.19f}, {0.5f, -0.05f}, {0.5f, -0.3f}, {0.44f, -0.5f}};
    Outline outline{{0, size.y / 2}};
    for (const Vec2 point : starboard) outline.push_back(point * size);
    for (auto point = starboard.rbegin(); point != starboard.rend(); ++point)
        outline.push_back(*point * Vec2(-size.x, size.y));
    return outline;
}

/// A raked cabin with a band of glass, under a roof that reaches out astern.
void Deckhouse(const Site& site, Vec2 size) {
    // Higher rings are smaller and lie further astern, which rakes the front more than the back.
    // At 1.8 the ring is 1.98 shorter and moved 0.72, so the bow end retreats by 1.71 and the
    // stern end advances by 0.27.
    const auto ring = [&](float y) {
        Points points = Outlines::AtHeight(BoatOutline(size - Vec2(0.15f, 1.1f) * y), y);
        for (Vec3& point : points) point.z -= 0.4f * y;
        return points;
    };
    site.Far(kWhite).Loft({ring(0), ring(0.8f)}, Caps::None);
    site.Far(kNavy.WithAlpha(0.8f), Finish::Window).Loft({ring(0.8f), ring(1.8f)}, Caps::None);
    // The roof's top at 2.15 equals kDeckHeight in Yacht, so the next cabin stands directly on it.
    // Keep the two equal.
    site.At(0, -1.5f).Far(kWhite).Prism(BoatOutline(size + Vec2(0.3f, 0.6f)), 1.8f, 2.15f, Caps::Both);
}

void Yacht(const Site& site, float length, Color accent) {
    constexpr float kDeckHeight = 2.15f;
    const Vec2 size{length * 0.24f, length};
    const float freeboard = 1.6f + length * 0.04f;
    // Rounds down: a length of 40 gives 3 decks, and anything under 11 gives none. From 33 up
    // there are more than two decks, and hull and stripe swap colours.
    const int decks = static_cast<int>(length / 11);
    BuildHull(site, size, freeboard, decks > 2 ? accent : kWhite, decks > 2 ? kWhite : accent, kWood);
    site.Near(kSteel).Tube(Outlines::AtHeight(BoatOutline(size - 0.3f), freeboard + 0.8f), 0.04f, 3, true);
    for (const Vec2 post : BoatOutline(size - 0.3f))
        site.Near(kSteel).Block(Lift(post, freeboard), {0.06f, 0.8f, 0.06f});
    for (int deck = 0; deck < decks; ++deck) {
        // Each deck is narrower and shorter than the one below. The shares stay above zero for
        // lengths below 66, which give at most five decks.
        Deckhouse(site.At({0, freeboard + kDeckHeight * deck, -length * 0.04f}),
                  size * Vec2(0.78f - 0.1f * deck, 0.6f - 0.14f * deck));
    }
    const Site top = site.At({0, freeboard + kDeckHeight * decks, -length * 0.13f});
    top.Mid(accent).ExtrudeX({{1, 0}, {-0.9f, 1.8f}, {-1.6f, 1.8f}, {-0.8f, 0}}, -0.9f, 0.9f);
    top.Mid(kWhite).Sphere({0, 2.2f, -1.2f}, Vec3(0.55f), 6).Cylinder({0.7f, 1, -1}, {0.7f, 4, -1.5f}, 0.04f, 3);
    for (const float side : kBothSides)
        site.Near(kChalk).BevelledBox({side * 0.6f, freeboard + 0.2f, length * 0.3f}, {0.9f, 0.3f, 2}, 0.1f);
    site.Mid(kWood).Box({0, 0.5f, -length / 2}, {size.x * 0.75f, 0.25f, 2});
    site.Lamp({0, freeboard + 3, -length * 0.4f}, 8);
}

void Pier(const Site& site, const Place& pier) {
    const Rect deck = RectAround({}, pier.size);
    site.Pave(kWood, Footing::Asphalt, deck);
    site.Mid(kBark).Prism(Outlines::Corners(deck), -0.5f, 0, Caps::None);
    site.Chart(Ink::kSand, ChartLevel::Block, deck);
    for (const float z : SpreadEvery(pier.size.y, 0.6f)) {
        site.Near(kWood.Scaled(0.8f), Finish::Marking).Floor(RectAround({0, z}, {pier.size.x, 0.04f}), 0);
    }
    const auto edges = Facade::Around(site, pier.size);
    // Edge 0 is where one walks on, under the gantry, so railings and piles start from the second
    // edge.
    for (const Facade& edge : std::span(edges).subspan(1)) {
        Props::Railing(edge.site.At(0, -0.1f), edge.width, kChalk);
        for (const float x : SpreadEvery(edge.width, 5.5f))
            edge.site.Mid(kBark).Cylinder({x, -3, 0.2f}, {x, 0.5f, 0.2f}, 0.25f, 5, Caps::End);
    }
    for (const float x : Spread(pier.size.y, 3)) Props::Lantern(edges[3].site.At(x, -0.5f));
    Signs::Gantry(edges[0].site.At(0, -0.4f), pier.name, pier.accent, pier.size.x - 0.4f, 4.2f, {7, 1.3f});
}

}  // namespace

void BuildHull(const Site& site, Vec2 size, float freeboard, Color side, Color stripe, Color deck) {
    // The share runs from 0 at the waterline to 1 at the deck. For a length of 40, the ring at 0
    // is 36 long and moved 1.6 astern, so the bow overhangs by 3.6 and the stern by 0.4.
    const auto ring = [&](float share) {
        const Vec2 flared = size * Vec2(0.82f + 0.18f * share, 0.9f + 0.1f * share);
        Points points = Outlines::AtHeight(BoatOutline(flared), freeboard * share);
        for (Vec3& point : points) point.z -= (size.y - flared.y) * 0.4f;
        return points;
    };
    // Starts at a share of -0.1 to reach below the waterline, and ends on the same ring at 0.22
    // where the side begins, so no gap opens between the colours.
    site.Far(stripe).Loft({ring(-0.1f), ring(0.22f)}, Caps::None);
    site.Far(side).Loft({ring(0.22f), ring(1)}, Caps::End);
    // Lies 0.01 above the hull's end cap, as two surfaces at the same height would flicker.
    site.Far(deck, Finish::Inlay).Floor(BoatOutline(size - Vec2(0.5f, 1)), freeboard + 0.01f);
    site.Chart(kWhite, ChartLevel::Land, BoatOutline(size));
}

void BuildYacht(const Site& world, const YachtPlan& yacht) {
    Pier(world.At(yacht.pose), yacht);
    Yacht(world.At(yacht.mooring), yacht.length, yacht.accent);
}

}  // namespace City
