/*
 * Puts up two kinds of tall building on a parcel: towers on a shop podium, and a slender spire
 * that widens into a pod near its top. For a tower, the design number alone picks cladding, shape
 * and storey count; the podium is laid first and the shape is stacked on it from kPodiumHeight
 * upwards. Shaft does the repeated work and hands back the height it reached, from which the shape
 * functions start the next tier, roof or mast. Random draws change window light and glass tint,
 * not the form.
 */
#include "content/city/buildings.h"
#include "content/scenery/facade.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace City {
namespace {

constexpr float kPodiumHeight = 9;
constexpr float kStorey = 3.8f;

// One facade scheme for a whole tower. The bay is the wanted spacing of window columns; Shaft lets
// SpreadEvery fit it to the wall and sizes the panes by the number of bays it gets back.
struct Cladding {
    Color wall;
    Color glass;
    /// The share of each bay's width, and of each storey's height, that is glass.
    Vec2 glazed;
    float bay;
};

constexpr std::array<Cladding, 5> kCladdings{{
    {Color::Hex(0x3D6C9C), Color::Hex(0x4E9AD8), {0.94f, 0.86f}, 6},
    {kCream, kGlass, {0.55f, 0.8f}, 4.4f},
    {kChalk, Color::Hex(0x3FA3B5), {1, 0.6f}, 6},
    {kBrick, kGlass, {0.62f, 0.6f}, 4.4f},
    {Color::Hex(0x44536B), Color::Hex(0x6FB2C9), {0.85f, 0.72f}, 5},
}};

/// Storeys of glass around an outline that runs clockwise. Returns the height of their top.
float Shaft(const Site& site, const Outline& outline, float bottom, int floors, const Cladding& cladding) {
    RandomStream dice = site.At({0, bottom, 0}).Dice();
    // The extra 0.6 is headroom. Panes are centred at 0.6 of a storey, so with a glass share of
    // 0.86 the highest pane ends about 0.11 above the last storey line and still stays below the
    // slab.
    const float top = bottom + kStorey * static_cast<float>(floors) + 0.6f;
    site.Far(cladding.wall).Prism(outline, bottom, top, Caps::None);
    site.Far(kChalk).Prism(Outlines::Offset(outline, -0.35f), top, top + 0.7f, Caps::Both);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 from = Lift(outline[i], bottom);
        const Vec3 to = Lift(outline[(i + 1) % outline.size()], bottom);
        // The cross product of the edge with up is level and square to the wall, and its sign
        // depends on the direction of travel. An outline running the other way round would turn
        // the walls to face inwards.
        const Facade wall{site.At({(from + to) / 2.0f, LookRotation(glm::cross(to - from, kUp))}),
                          glm::distance(from, to)};
        const std::vector<float> bays = SpreadEvery(wall.width, cladding.bay);
        // Measured from the bays that were fitted, not from the wanted bay: a wall 24 wide with 4
        // bays and a share of 0.94 by 0.86 gets panes 5.64 wide and about 3.27 high.
        const Vec2 pane = Vec2(wall.width / static_cast<float>(bays.size()), kStorey) * cladding.glazed;
        for (int floor = 0; floor < floors; ++floor) {
            for (const float x : bays) {
                wall.Pane({x, kStorey * (static_cast<float>(floor) + 0.6f)}, pane, WindowLight(dice) * 0.8f, Tier::Far,
                          cladding.glass.Scaled(dice.Range(0.94f, 1.06f)));
            }
        }
    }
    // Counts the chalk slab in, so that whatever comes next stands on it and not inside it.
    return top + 0.7f;
}

void Mast(const Site& site, float bottom, float height) {
    site.Far(kChalk).Cone({0, bottom, 0}, {0, bottom + height, 0}, 0.6f, 0.12f, 4, Caps::None);
    site.Far(kRed, Finish::Glow).Box({0, bottom + height, 0}, Vec3(0.7f));
}

void Podium(const Parcel& parcel, Color trim, const std::string& shopName) {
    RandomStream dice = parcel.site.Dice();
    parcel.site.Mass(kStone, {}, Lift(parcel.size, kPodiumHeight));
    parcel.site.Far(kChalk).Box({0, kPodiumHeight, 0}, Lift(parcel.size + 0.8f, 0.6f));
    parcel.site.Chart(Ink::kBuilding.Scaled(0.9f), ChartLevel::Feature, Inset(RectAround({}, parcel.size), 0.6f));
    for (const Facade& wall : Facade::Around(parcel.site, parcel.size)) {
        for (const float x : Spread(wall.width - 1, 5)) {
            wall.Glazing(x, {5.8f, 3.8f}, kIron);
            wall.Window({x, 6.7f}, {5.2f, 2.2f}, WindowLight(dice));
        }
        // The glowing box is 1.4 deep and centred at 0.7, so its front lies at 1.4, exactly where
        // the name is lettered.
        wall.site.Mid(trim.WithAlpha(0.5f), Finish::Glow).Box({0, 4.4f, 0.7f}, {13, 0.9f, 1.4f});
        wall.site.Letter(shopName, {0, 4.4f, 1.4f}, {12, 0.75f});
        wall.site.Lamp({0, 3.8f, 1.5f}, 8);
    }
}

Outline Square(float side) { return Outlines::Corners(RectAround({}, Vec2(side))); }

// Integer division shares out the storeys and rounds down: 12 become 7, 3 and 2, and 20 become 12,
// 6 and 2. The roof has to match the 13 of the last tier.
void SteppedTower(const Site& site, const Cladding& cladding, int floors) {
    float top = Shaft(site, Square(27), kPodiumHeight, floors * 6 / 10, cladding);
    top = Shaft(site, Square(20), top, floors * 3 / 10, cladding);
    top = Shaft(site, Square(13), top, 2, cladding);
    Roofs::Hipped(site, Color::Hex(0x5FB39A), top, Vec2(13), 10, 6.5f);
    Mast(site, top + 8, 10);
}

void FacetedTower(const Site& site, const Cladding& cladding, int floors) {
    const float top = Shaft(site, Outlines::Rounded(Square(27), 5, 1), kPodiumHeight, floors, cladding);
    // The glowing band and the block above share one outline and meet at top + 1.2. The mast
    // starts at top + 4, where the block ends.
    site.Far(kTeal.WithAlpha(0.9f), Finish::Glow)
        .Prism(Outlines::Rounded(Square(20), 4, 1), top, top + 1.2f, Caps::None);
    site.Far(cladding.wall).Prism(Outlines::Rounded(Square(20), 4, 1), top + 1.2f, top + 4);
    Mast(site.At(4, 3), top + 4, 16);
}

void WedgeTower(const Site& site, const Cladding& cladding, int floors) {
    const float top = Shaft(site, Outlines::Corners(RectAround({}, {28, 20})), kPodiumHeight, floors, cladding);
    // The triangle and its depth repeat the 28 by 20 footprint as 14 and 10 to either side of the
    // centre, and the beams below run up the same slope. A new footprint needs all of these
    // changed together.
    site.Far(cladding.glass).ExtrudeZ({{-14, top}, {14, top}, {14, top + 13}}, -10, 10);
    for (const float side : kBothSides) {
        site.Far(kChalk, Finish::Glow).Beam({-14, top, side * 10}, {14, top + 13, side * 10}, {0.7f, 0.7f});
    }
}

}  // namespace

void BuildTower(const Parcel& parcel, int design, const std::string& shopName) {
    constexpr std::array kShapes{SteppedTower, FacetedTower, WedgeTower};
    const Cladding& cladding = kCladdings[design % kCladdings.size()];
    // For designs from 0 up this gives 12 to 22 storeys: design 0 has 12, 1 has 17, 2 has 22 and 3
    // has 16. As 3 shapes and 5 claddings share no factor, a pairing of the two returns only after
    // 15 designs.
    const int floors = 12 + design * 5 % 11;
    Podium(parcel, kNavy, shopName);
    kShapes[design % kShapes.size()](parcel.site, cladding, floors);
    parcel.site.Solid({}, {20, kPodiumHeight + kStorey * static_cast<float>(floors), 20});
}

void BuildSpire(const Parcel& parcel) {
    constexpr int kSides = 12;
    const Site& site = parcel.site;
    // Profiles are pairs of radius and height. The spire is split by colour and finish, so the
    // heights where parts meet, such as 114, 122 and 142, must be kept equal by hand.
    site.Far(kChalk).Lathe({}, {{8, 0}, {4.6f, 10}, {3.2f, 40}, {2.5f, 104}, {12, 112}, {13, 114}}, kSides);
    site.Far(kGlass.WithAlpha(0.9f), Finish::Window).Lathe({}, {{12.4f, 114}, {13.4f, 118.5f}}, kSides);
    site.Far(kRed.WithAlpha(0.8f), Finish::Glow)
        .Lathe({}, {{0, 118.4f}, {14.4f, 118.5f}, {14.4f, 120}, {9, 122}}, kSides);
    site.Far(kChalk).Lathe({}, {{13, 114}, {0, 114.1f}}, kSides);
    site.Far(kChalk).Lathe({}, {{9, 122}, {6, 126}, {1.8f, 128}, {1, 142}, {0, 142}}, kSides);
    Mast(site, 142, 24);
    // A square looks the same after a quarter turn, so three of them 30 degrees apart put 12
    // corners evenly round the foot. Those corners lie about 7.8 from the axis, within the foot's
    // radius of 8.
    for (const float yaw : {0.0f, 30.0f, 60.0f}) site.At({}, yaw).Solid({}, {11, 12, 11});
    site.Chart(Ink::kBuilding.Scaled(0.9f), ChartLevel::Feature, Outlines::Circle({}, 12, kSides));
    for (const Facade& edge : Facade::Around(site, parcel.size - 8.0f)) {
        // Half the width along an edge is its end, so going round the edges puts one tree at each
        // corner.
        Plants::Blossom(edge.site.At(edge.width / 2, 0));
        Plants::FlowerBed(edge.site.At(0, -2), {7, 1.8f});
        Props::Bench(edge.site);
        Props::Lantern(edge.site.At(6, 0));
    }
}

}  // namespace City
