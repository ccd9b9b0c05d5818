/*
 * Builds flat road paint, worn patches and kerbed pavements in the frame of the site passed in,
 * and keeps no state of its own. Lines, dashes, crossings and bays all go through `Stripe`, while
 * the finer detail goes straight to the near tier. `Pavement` is the one that also adds to the
 * floor that cars stand on, through `Site::Pave`; the rest is only seen.
 */
#include "content/scenery/roads.h"

using namespace Palette;

namespace Roads {
namespace {

constexpr float kLineWidth = 0.18f;

void Stripe(const Site& site, Color color, Vec2 center, Vec2 size) {
    site.Mid(color, Finish::Marking).Floor(RectAround(center, size), 0);
}

// Repeats the first point at the end, so that a sheet strung between two such rows closes on
// itself. The outline must have at least one point.
Points ClosedAt(const Outline& outline, float y) {
    Points points = Outlines::AtHeight(outline, y);
    points.push_back(points.front());
    return points;
}

}  // namespace

void Line(const Site& site, float x, float length, Color color) { Stripe(site, color, {x, 0}, {kLineWidth, length}); }

void Dashes(const Site& site, float x, float length, Color color) {
    // A length of 70 gives ten dashes, from z = -31.5 to 31.5, with gaps of 3.8 between them.
    for (const float z : SpreadEvery(length, 7)) Stripe(site, color, {x, z}, {kLineWidth, 3.2f});
}

void Crossing(const Site& site, float roadWidth) {
    // The bars are spread over a metre less than the road, which keeps them off its edges: a width
    // of 8 gives five bars, 1.4 apart.
    for (const float x : SpreadEvery(roadWidth - 1, 1.35f)) Stripe(site, kRoadWhite, {x, 0}, {0.7f, 3});
}

void Arrow(const Site& site) {
    site.Near(kRoadWhite, Finish::Marking)
        .Floor(Rect{{-0.13f, -1.8f}, {0.13f, 0.4f}}, 0)
        .Triangle({-0.55f, 0, 0.4f}, {0, 0, 2}, {0.55f, 0, 0.4f});
}

void Bay(const Site& site, Vec2 size, Color color) {
    for (const float side : kBothSides) Stripe(site, color, {side * size.x / 2, 0}, {0.12f, size.y});
    // The side stripes are centred on the edges and so reach 0.06 beyond them. The extra 0.12 here
    // fills both back corners.
    Stripe(site, color, {0, -size.y / 2}, {size.x + 0.12f, 0.12f});
}

void Wear(const Site& site, Vec2 size) {
    RandomStream dice = site.Dice();
    for (const float z : SpreadEvery(size.y, 14)) {
        const Site spot = site.At(dice.Range(-0.4f, 0.4f) * size.x, z + dice.Range(-3.0f, 3.0f));
        if (dice.Chance(0.3f)) {
            spot.Near(kAsphalt.Scaled(0.78f), Finish::Marking).Disc({}, kUp, 0.45f, 8);
        } else {
            spot.Near(kAsphalt.Scaled(dice.Range(0.92f, 1.07f)), Finish::Inlay)
                .Floor(RectAround({}, {dice.Range(1.2f, 2.2f), dice.Range(2.0f, 6.0f)}), 0);
        }
    }
}

void Pavement(const Site& site, const Outline& kerbLine, const Outline& backLine, float kerbHeight) {
    constexpr float kRamp = 0.14f;
    constexpr float kKerbWidth = 0.32f;
    // A negative offset leads towards the road and a positive one under the pavement. The extra
    // centimetre sinks the foot below the road's surface, so no gap shows there.
    const Points foot = ClosedAt(Outlines::Offset(kerbLine, -kRamp), -kerbHeight - 0.01f);
    const Points edge = ClosedAt(kerbLine, 0);
    const Points back = ClosedAt(Outlines::Offset(kerbLine, kKerbWidth), 0);
    // The face is not solid. Suspension soaks up a step, but so steep a ramp would throw a fast car into the air.
    site.Ground(kKerb.Scaled(0.85f), Finish::Paved).Sheet({edge, foot});
    site.Pave(kKerb, Footing::Asphalt, [&](MeshBuilder& mesh) { mesh.Sheet({back, edge}); });
    // Starts from the same `back` row at which the kerb's top ends, so the two surfaces meet
    // without a crack.
    site.Pave(kPavement, Footing::Asphalt, [&](MeshBuilder& mesh) { mesh.Sheet({ClosedAt(backLine, 0), back}); });
}

void Joints(const Site& site, Vec2 size, float pitch, Color paving) {
    constexpr float kWidth = 0.06f;
    MeshBuilder& mesh = site.Near(paving.Scaled(0.9f), Finish::Marking);
    // `SpreadEvery` gives the middles of the parts, so the outer joints stay half a pitch inside
    // the edge: a size of 10 and a pitch of 2 give -4, -2, 0, 2 and 4.
    for (const float x : SpreadEvery(size.x, pitch)) mesh.Floor(RectAround({x, 0}, {kWidth, size.y}), 0);
    for (const float z : SpreadEvery(size.y, pitch)) mesh.Floor(RectAround({0, z}, {size.x, kWidth}), 0);
}

}  // namespace Roads
