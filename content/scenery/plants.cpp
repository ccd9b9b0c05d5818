/*
 * Grows plants out of a few flat-sided shapes, with sizes and shades drawn from the dice of the
 * site. A tree draws its measures first, then builds a trunk and sets a crown over the trunk's
 * open top. Lump makes the round crowns and bushes. Because the dice belong to the site, adding or
 * reordering draws changes plants that already stand in the world.
 */
#include "content/scenery/plants.h"

using namespace Palette;

namespace Plants {
namespace {

void Trunk(const Site& site, Tier tier, float height, float radius) {
    // The trunk starts below the ground, so that no gap opens under it on a slope.
    site.Pen(tier, kBark).Cone({0, -0.3f, 0}, {0, height, 0}, radius, radius * 0.6f, 4, Caps::None);
    site.Solid({}, {radius * 1.6f, height, radius * 1.6f});
}

void RoundTree(const Site& site, Tier tier, Color leaves, float scale) {
    RandomStream dice = site.Dice();
    const float radius = dice.Range(2.0f, 2.6f) * scale;
    // Height grows with the crown, which keeps its underside clear of the ground: a radius of 2 at
    // scale 1 puts the middle at 4.7 and the underside near 3.
    const float height = radius + 2.7f * scale;
    const Site turned = site.At({}, dice.Range(0.0f, 360.0f));
    Trunk(turned, tier, height, 0.28f * scale);
    Lump(turned.Pen(tier, leaves), dice, leaves, {0, height, 0}, {radius, radius * 1.05f, radius});
    // Three smaller lumps break up the round outline. Their centres are 0.62 of the radius out and
    // they are 0.58 of it wide, so they reach about 1.2 radii.
    for (const Vec2 side : Outlines::Circle({}, radius * 0.62f, 3)) {
        const Vec3 center = Lift(side, height - radius * dice.Range(0.05f, 0.45f));
        Lump(turned.Near(leaves), dice, leaves.Scaled(dice.Range(0.9f, 1.08f)), center, Vec3(radius * 0.58f));
    }
}

void Frond(const Site& site, Color color, float droop) {
    const Vec3 rib{0, 0.75f - droop * 0.4f, 1.7f};
    const Vec3 tip{0, -0.3f - droop, 3.5f};
    MeshBuilder& mesh = site.Mid(color);
    for (const float side : kBothSides) {
        const Vec3 edge = rib + Vec3(side * 0.62f, -0.4f, 0);
        // Both windings of each triangle are added, so the leaf shows from above and below, and
        // neither half needs its order flipped.
        mesh.Triangle({}, edge, rib).Triangle(edge, tip, rib).Triangle({}, rib, edge).Triangle(edge, rib, tip);
    }
}

}  // namespace

// Ten points zigzag around the middle, roughly as in an icosahedron. Each of five steps adds a
// triangle to the top, two around the girdle and one to the bottom, twenty in all. The shades run
// from light above to dark below.
void Lump(MeshBuilder& mesh, RandomStream& dice, Color color, Vec3 center, Vec3 radii) {
    constexpr int kGirdle = 10;
    std::array<Vec3, kGirdle> girdle;
    for (int i = 0; i < kGirdle; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kGirdle;
        const Vec3 direction{0.9f * std::cos(angle), i % 2 == 0 ? 0.45f : -0.45f, 0.9f * std::sin(angle)};
        // Each point is shifted once and then stored, so the triangles that meet there agree and
        // no cracks open.
        girdle[i] = center + direction * radii * dice.Range(0.9f, 1.1f);
    }
    for (int i = 0; i < kGirdle; i += 2) {
        // The remainder closes the ring: in the last step, with i = 8, steps 2 and 3 are points 0
        // and 1.
        const auto at = [&](int step) { return girdle[(i + step) % kGirdle]; };
        mesh.Paint(color.Scaled(1.07f)).Triangle(at(0), center + kUp * radii.y, at(2));
        mesh.Paint(color).Triangle(at(1), at(0), at(2));
        mesh.Paint(color.Scaled(0.95f)).Triangle(at(1), at(2), at(3));
        mesh.Paint(color.Scaled(0.85f)).Triangle(at(1), at(3), center - kUp * radii.y * 0.8f);
    }
}

void Broadleaf(const Site& site, Tier tier, float scale) {
    // The shade comes from dice taken one metre up. RoundTree starts the site's own dice for its
    // size, and sharing them would tie shade to size.
    RoundTree(site, tier, Lerp(kLeaf, kLeafLight, site.At({0, 1, 0}).Dice().Value()), scale);
}

void Blossom(const Site& site, Tier tier) { RoundTree(site, tier, kBlossom, 0.9f); }

void Cypress(const Site& site, Tier tier) {
    const float height = site.Dice().Range(6.5f, 9.0f);
    // The trunk ends at 1.5, inside a crown that starts at 0.8, so its open top stays hidden.
    Trunk(site, tier, 1.5f, 0.22f);
    site.Pen(tier, Lerp(kPine, kLeaf, 0.3f))
        .Lathe({}, {{0, 0.8f}, {1.05f, height * 0.28f}, {0.8f, height * 0.62f}, {0, height}}, 5);
}

void Pine(const Site& site, Tier tier) {
    RandomStream dice = site.Dice();
    const float height = dice.Range(8.0f, 12.0f);
    const Site turned = site.At({}, dice.Range(0.0f, 360.0f));
    Trunk(turned, tier, height * 0.3f, 0.32f);
    for (int layer = 0; layer < 3; ++layer) {
        // Each cone starts 0.22 of the height above the last but is 0.4 tall, so they overlap. At
        // a height of 10 they span 2.2 to 6.2, 4.4 to 8.4 and 6.6 to 10.6, a little above the
        // nominal height.
        const float bottom = height * (0.22f + 0.22f * layer);
        turned.Pen(tier, kPine.Scaled(0.92f + 0.1f * layer))
            .Cone({0, bottom, 0}, {0, bottom + height * 0.4f, 0}, height * (0.27f - 0.06f * layer), 0, 6, Caps::Start);
    }
}

void Palm(const Site& site) {
    RandomStream dice = site.Dice();
    const Site leaning = site.At({}, dice.Range(0.0f, 360.0f));
    const Vec3 top{0, dice.Range(6.5f, 8.5f), dice.Range(0.4f, 1.1f)};
    // Half the height but only a quarter of the lean, so the trunk bends more in its upper half.
    const Vec3 knee{0, top.y / 2, top.z * 0.25f};
    leaning.Mid(kWood)
        .Cone({}, knee + kUp * 0.1f, 0.3f, 0.21f, 5, Caps::None)
        .Cone(knee, top, 0.22f, 0.15f, 5, Caps::None);
    // The collider uses the upright site, not the leaning one: a straight post 4 m high at the
    // foot.
    site.Solid({}, {0.45f, 4, 0.45f});
    for (int i = 0; i < 7; ++i) {
        Frond(leaning.At(top, 360.0f * i / 7), Lerp(kLeaf, kLeafLight, dice.Value() * 0.6f), dice.Range(-0.4f, 1.0f));
    }
}

void AnyTree(const Site& site, Tier tier) {
    // Dice from two metres up keep the choice of kind apart from the draws for size and shade.
    // Evenly spread rolls give 20% pines, 10% cypresses, 12% blossoms and 58% broadleaves. The
    // last group begins at 0.42, so its scale starts near 1.14 and grows towards 1.6.
    const float roll = site.At({0, 2, 0}).Dice().Value();
    if (roll < 0.2f) return Pine(site, tier);
    if (roll < 0.3f) return Cypress(site, tier);
    if (roll < 0.42f) return Blossom(site, tier);
    Broadleaf(site, tier, 0.8f + roll * 0.8f);
}

void DistantTree(const Site& site) {
    RandomStream dice = site.Dice();
    const float height = dice.Range(11.0f, 19.0f);
    // Sunk by 2 m, so that the open base stays buried on steep ground.
    site.At({}, dice.Range(0.0f, 90.0f))
        .Ground(Lerp(kPine, kLeaf, dice.Value() * 0.7f))
        .Cone({0, -2, 0}, {0, height, 0}, height * 0.33f, 0, 5, Caps::None);
}

void Bush(const Site& site, float radius) {
    RandomStream dice = site.Dice();
    const Color color = Lerp(kLeaf, kLeafLight, dice.Value());
    // The centre is low enough to sink the underside by about 0.19 of the radius, which seats the
    // bush in the ground or in a tub.
    Lump(site.Near(color), dice, color, {0, radius * 0.45f, 0}, {radius, radius * 0.8f, radius});
}

void Hedge(const Site& site, float length, float height) {
    // The top corners are cut by 0.2, so the height must be more than that.
    const Outline section{{-0.5f, 0},     {-0.5f, height - 0.2f}, {-0.3f, height},
                          {0.3f, height}, {0.5f, height - 0.2f},  {0.5f, 0}};
    site.Mid(Lerp(kPine, kLeaf, 0.65f)).ExtrudeX(section, -length / 2, length / 2);
    site.Solid({}, {length, height, 1});
}

void FlowerBed(const Site& site, Vec2 size) {
    RandomStream dice = site.Dice();
    site.Near(kKerb).Block({}, Lift(size, 0.14f));
    site.Near(kLeaf.Scaled(0.85f)).Block({}, Lift(size - 0.4f, 0.26f));
    // One colour is picked for the whole bed; about a quarter of the flowers are white instead.
    const Color petals = Pick(dice, std::array{kRed, kYellow, kBlossom, kViolet, kOrange});
    for (const float x : SpreadEvery(size.x - 0.4f, 0.7f)) {
        for (const float z : SpreadEvery(size.y - 0.4f, 0.7f)) {
            // Flowers stand on top of the leaves at 0.26. The shift of up to 0.15 hides the grid,
            // whose spacing is about 0.7.
            const Vec3 stem{x + dice.Range(-0.15f, 0.15f), 0.26f, z + dice.Range(-0.15f, 0.15f)};
            site.Near(dice.Chance(0.75f) ? petals : kChalk).Cone(stem, stem + kUp * 0.24f, 0.22f, 0, 3, Caps::None);
        }
    }
}

}  // namespace Plants
