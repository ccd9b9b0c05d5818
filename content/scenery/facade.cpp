/*
 * Dresses walls with thin layers and puts roofs on them. A Facade's shapes are placed in its
 * wall's own frame, with z = 0 on the wall and +z outwards, so the same calls work for whichever
 * wall Around returns. Depth settles what covers what: patches lie at 0.015, panes at 0.03 and
 * bars at 0.055, and new details must keep to that order. Window, Door and Glazing are put
 * together from these layers, while the functions in Roofs work from the site of the whole
 * building.
 */
#include "content/scenery/facade.h"

using namespace Palette;

// The walls on the x sides are as wide as the box is deep: a size of {18, 7} gives widths 18, 7,
// 18, 7, with the front at z = 3.5. Callers pick walls by index, so the order must stay.
std::array<Facade, 4> Facade::Around(const Site& site, Vec2 size) {
    return {{{site.At(0, size.y / 2), size.x},
             {site.At(size.x / 2, 0, 90), size.y},
             {site.At(0, -size.y / 2, 180), size.x},
             {site.At(-size.x / 2, 0, 270), size.y}}};
}

void Facade::Pane(Vec2 center, Vec2 size, float light, Tier tier, Color glass) const {
    // Paler towards the top, as if it mirrored the sky.
    constexpr float kProud = 0.03f;
    const Rect pane = RectAround(center, size);
    // With Finish::Window the alpha carries the light at night. Dark parts that share the finish,
    // such as bars and door leaves, therefore pass an alpha of 0.
    site.Pen(tier, glass.Scaled(0.78f).WithAlpha(light), Finish::Window)
        .Gradient({pane.max.x, pane.min.y, kProud}, {pane.max, kProud}, {pane.min.x, pane.max.y, kProud},
                  {pane.min, kProud}, Lerp(glass, Color::Hex(0xC4E6F7), 0.45f).WithAlpha(light * 0.8f));
}

void Facade::Patch(Color color, Vec2 center, Vec2 size, Tier tier) const {
    site.Pen(tier, color, Finish::Inlay).Panel({center, 0.015f}, size);
}

void Facade::Bar(Color color, Vec2 center, Vec2 size) const {
    site.Near(color.WithAlpha(0), Finish::Window).Panel({center, 0.055f}, size);
}

void Facade::Ledge(Color color, Vec2 center, Vec2 size, float reach) const {
    // The box is centred half its reach out, so that its back touches the wall and its front ends
    // at z = reach.
    site.Near(color).Box({center, reach / 2}, {size, reach});
}

void Facade::Window(Vec2 center, Vec2 size, float light, Color shutters, Tier tier) const {
    Pane(center, size, light, tier);
    if (shutters.a > 0) {
        // One wide patch behind the glass makes both shutters: a pane 1 m wide leaves 0.425 m
        // showing on either side.
        Patch(shutters, center, {size.x * 1.85f, size.y});
    } else {
        // Raising the larger patch by 0.05 makes the frame uneven: 0.2 above the glass, 0.1 below
        // and 0.14 at each side.
        Patch(kChalk, center + Vec2(0, 0.05f), size + Vec2(0.28f, 0.3f));
    }
    Bar(kChalk, center, {0.08f, size.y});
    // Two faces make a sill: nobody gets close enough to miss the others.
    const float end = size.x / 2 + 0.22f;
    const float y = center.y - size.y / 2;
    // The first face slants out from the wall to 0.18, and the second runs back up to the foot of
    // the glass. It ends at 0.04, just in front of the pane at 0.03.
    site.Near(kChalk, Finish::Inlay)
        .Quad({center.x + end, y - 0.2f, 0}, {center.x + end, y - 0.06f, 0.18f}, {center.x - end, y - 0.06f, 0.18f},
              {center.x - end, y - 0.2f, 0})
        .Quad({center.x + end, y - 0.06f, 0.18f}, {center.x + end, y, 0.04f}, {center.x - end, y, 0.04f},
              {center.x - end, y - 0.06f, 0.18f});
}

void Facade::Door(float x, Color color) const {
    // Heights stack up from the ground: the leaf ends at 2.16, the fanlight fills 2.26 to 2.62,
    // the frame ends at 2.8 and the ledge starts at 2.81.
    Patch(kChalk, {x, 1.4f}, {1.6f, 2.8f}, Tier::Mid);
    site.Mid(color.WithAlpha(0), Finish::Window).Panel({x, 1.08f, 0.03f}, {1.2f, 2.16f});
    Pane({x, 2.44f}, {1.2f, 0.36f}, 1, Tier::Near);
    Bar(kYellow, {x - 0.42f, 1.05f}, {0.08f, 0.2f});
    Ledge(kChalk, {x, 2.88f}, {2, 0.14f}, 0.6f);
}

void Facade::Glazing(float x, Vec2 size, Color frame) const {
    constexpr float kKick = 0.4f;
    // The frame shows for 0.25 at each side, 0.4 below and 0.2 above. The size must exceed {0.5,
    // 0.6}, or no glass is left.
    const Vec2 glass{size.x - 0.5f, size.y - kKick - 0.2f};
    const float middle = kKick + glass.y / 2;
    Patch(frame, {x, size.y / 2}, size, Tier::Mid);
    Pane({x, middle}, glass, 0.85f);
    // A front 12 wide has 11.5 of glass, which makes six panes and five bars. Narrow fronts still
    // get two panes, so there is at least one bar.
    const int panes = std::max(2, static_cast<int>(glass.x / 1.8f));
    for (int i = 1; i < panes; ++i)
        Bar(frame, {x + glass.x * (static_cast<float>(i) / panes - 0.5f), middle}, {0.1f, glass.y});
    Bar(frame, {x, kKick + glass.y * 0.78f}, {glass.x, 0.07f});
}

// A lit window is at least half bright. The brightness is drawn only for lit windows, so the
// outcome also affects what the stream gives next.
float WindowLight(RandomStream& dice) { return dice.Chance(0.48f) ? dice.Range(0.5f, 1.0f) : 0; }

namespace Roofs {
namespace {

void WaterTank(const Site& site) {
    site.Mid(kIron).Cylinder({}, {0, 1.2f, 0}, 1, 4, Caps::None);
    // Only the underside is capped, as it juts out past the narrower stand; the wider cone hides
    // the open top.
    site.Mid(kWood).Cylinder({0, 1.2f, 0}, {0, 3.6f, 0}, 1.4f, 7, Caps::Start);
    site.Mid(kSlate).Cone({0, 3.6f, 0}, {0, 4.5f, 0}, 1.55f, 0, 7, Caps::None);
}

}  // namespace

void Hipped(const Site& site, Color color, float eaves, Vec2 size, float rise, float inset) {
    const Rect base = RectAround({}, size);
    // Capping the inset at half the shorter side keeps the top from turning inside out. A base of
    // {10, 6} with an inset of 4 uses 3 and ends in a ridge 4 long.
    const Rect top = Inset(base, std::min({inset, size.x / 2, size.y / 2}));
    site.Far(color).Loft(
        {Outlines::AtHeight(Outlines::Corners(base), eaves), Outlines::AtHeight(Outlines::Corners(top), eaves + rise)});
    site.Solid({0, eaves, 0}, Lift(size, rise));
}

void Gabled(const Site& site, Color color, Color wall, float eaves, Vec2 size, float rise) {
    constexpr float kOverhang = 0.5f;
    constexpr float kThickness = 0.28f;
    const float half = size.x / 2;
    const float ridge = eaves + rise;
    for (const float yaw : {0.0f, 180.0f}) {
        site.At({}, yaw).Far(wall).Triangle({half, eaves, size.y / 2}, {0, ridge, size.y / 2},
                                            {-half, eaves, size.y / 2});
    }
    // The eaves carry the slope on past the wall, so they end lower than it: with a half width of
    // 4 and a rise of 3, the edge is 0.375 below the eaves. The width must not be zero.
    const Vec2 edge{half + kOverhang, eaves - kOverhang * rise / half};
    site.Far(color).ExtrudeZ({{-edge.x, edge.y},
                              {-edge.x, edge.y + kThickness},
                              {0, ridge + kThickness},
                              {edge.x, edge.y + kThickness},
                              edge,
                              {0, ridge}},
                             -size.y / 2 - kOverhang, size.y / 2 + kOverhang);
    // A plain box around the whole roof, overhang included. It starts at the lowered edge, not at
    // the eaves.
    site.Solid({0, edge.y, 0}, {2 * edge.x, ridge + kThickness - edge.y, size.y + 2 * kOverhang});
}

void Flat(const Site& site, Color cornice, float height, Vec2 size) {
    constexpr float kCornice = 0.6f;
    RandomStream dice = site.Dice();
    const Site roof = site.At({0, height + kCornice, 0});
    site.Far(cornice).Box({0, height + kCornice / 2, 0}, Lift(size + 0.7f, kCornice));
    site.Solid({0, height, 0}, Lift(size + 0.7f, kCornice));
    // The roofing stops 0.65 short of the cornice's outer edge, which leaves a rim, and lies 0.02
    // above it so that the two surfaces don't coincide.
    roof.Far(kRoofing.Scaled(dice.Range(0.9f, 1.15f)), Finish::Inlay).Floor(RectAround({}, size - 0.6f), 0.02f);
    const auto quarter = [&](float x, float z) { return roof.At(x * size.x * 0.22f, z * size.y * 0.22f); };
    quarter(-1, -1).Mid(cornice.Scaled(0.92f)).Block({}, {3, 2.2f, 3.4f});
    // This unit stays in the back half, since the water tank may take the front. Adding or moving
    // a draw from the dice changes the roofs that follow from the later ones.
    quarter(1, dice.Range(-1.0f, 0.0f)).Mid(kSteel).Block({}, {1.6f, 1, 2.4f});
    if (dice.Chance(0.35f)) WaterTank(quarter(dice.Range(-1.0f, 1.0f), 1));
}

}  // namespace Roofs
