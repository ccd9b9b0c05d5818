/*
 * Builds street furniture and lit signs out of simple shapes. Most pieces follow one pattern:
 * visible parts are added at a level of detail, then plain boxes through Solid stand in for them
 * as colliders, and Lamp adds light where there is some. Colliders are separate from the visible
 * parts, so a change to one needs the same change to the other. Post carries the lamps and the
 * flag, Stall reuses Awning, and every sign comes down to Board.
 */
#include "content/scenery/props.h"

#include "content/scenery/plants.h"

using namespace Palette;

namespace Props {
namespace {

// A thin tapering pole with a stouter foot up to 0.9. The collider is 2.4 radii wide, between the
// two: 0.29 for the street lamp's radius of 0.12.
void Post(const Site& site, Color color, float height, float radius) {
    site.Mid(color).Cone({}, {0, height, 0}, radius, radius * 0.6f, 4, Caps::None);
    site.Near(color).Cone({}, {0, 0.9f, 0}, radius * 1.7f, radius * 1.25f, 6, Caps::End);
    site.Solid({}, {radius * 2.4f, height, radius * 2.4f});
}

// Adds the triangle in both windings, so that thin cloth can be seen from either side.
void TwoSided(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c) { mesh.Triangle(a, b, c).Triangle(a, c, b); }

}  // namespace

void StreetLamp(const Site& site) {
    Post(site, kIron, 7, 0.12f);
    site.Near(kIron).Beam({0, 6.9f, 0}, {0, 7.5f, 1.9f}, {0.09f, 0.09f}).Box({0, 7.52f, 2.3f}, {0.42f, 0.14f, 1.1f});
    // The glowing part reaches down to 7.36, below the housing's underside at 7.45, so it shows
    // from the street.
    site.Near(kLamplight, Finish::Glow).Box({0, 7.41f, 2.35f}, {0.32f, 0.1f, 0.8f});
    site.Lamp({0, 7.25f, 2.35f}, 14, 2.2f);
}

void Lantern(const Site& site) {
    Post(site, kIron, 3.5f, 0.08f);
    site.Near(kLamplight, Finish::Glow).Cone({0, 3.5f, 0}, {0, 4.05f, 0}, 0.16f, 0.3f, 4, Caps::Start);
    site.Near(kIron).Cone({0, 4.05f, 0}, {0, 4.35f, 0}, 0.4f, 0, 4, Caps::Start);
    site.Lamp({0, 3.8f, 0}, 9, 1.6f);
}

void Floodlight(const Site& site) {
    Post(site, kSteel, 9, 0.16f);
    site.Mid(kIron).Box({0, 9, 0}, {2, 0.55f, 0.3f});
    // The lenses lie 0.02 in front of the housing, whose face is at 0.15.
    for (const float x : Spread(1.9f, 3)) site.Near(kChalk, Finish::Glow).Panel({x, 9, 0.17f}, {0.5f, 0.4f});
    // StreetLamp passes both numbers to one lamp; here each has a lamp of its own, so that the
    // first can sit at the lenses and the second 8 m ahead.
    site.Lamp({0, 9, 0.5f}, 0, 2.6f, kChalk);
    site.Lamp({0, 9, 8}, 17, 0, kChalk);
}

void Bench(const Site& site) {
    site.Near(kWood).Box({0, 0.45f, 0}, {1.8f, 0.07f, 0.5f}).Box({0, 0.76f, -0.26f}, {1.8f, 0.34f, 0.06f});
    for (const float side : kBothSides) site.Near(kIron).Block({side * 0.7f, 0, -0.05f}, {0.07f, 0.6f, 0.5f});
    site.Solid({}, {1.8f, 0.9f, 0.55f});
}

void Bin(const Site& site) {
    site.Near(kGreen.Scaled(0.75f)).Cone({}, {0, 0.85f, 0}, 0.25f, 0.3f, 6, Caps::None);
    site.Near(kIron).Cone({0, 0.85f, 0}, {0, 1, 0}, 0.33f, 0.2f, 6);
    site.Solid({}, {0.5f, 1, 0.5f});
}

void Hydrant(const Site& site) {
    site.Near(kRed).Lathe({}, {{0.15f, 0}, {0.13f, 0.6f}, {0.19f, 0.62f}, {0, 0.82f}}, 5);
    site.Near(kRed).Box({0, 0.45f, 0}, {0.46f, 0.11f, 0.11f});
    site.Solid({}, {0.3f, 0.8f, 0.3f});
}

void BusShelter(const Site& site) {
    site.Near(kTeal).Box({0, 2.6f, 0}, {4.2f, 0.14f, 1.5f});
    for (const float side : kBothSides) site.Near(kIron).Block({side * 1.9f, 0, -0.6f}, {0.1f, 2.6f, 0.1f});
    site.Near(kPowder.WithAlpha(0.4f), Finish::Glass).Box({-0.6f, 1.4f, -0.6f}, {2.5f, 2, 0.03f});
    site.Near(kPeach, Finish::Glow).Box({1.25f, 1.4f, -0.6f}, {1.1f, 2, 0.08f});
    // Only the back and the roof are solid here, so the shelter can be entered from the front. The
    // second box matches the roof panel, from 2.53 to 2.67.
    site.Solid({0, 0, -0.6f}, {3.9f, 2.6f, 0.2f});
    site.Solid({0, 2.53f, 0}, {4.2f, 0.14f, 1.5f});
    // Set to the left, the bench ends at x = 0.4, clear of the glowing panel that starts at 0.7.
    Bench(site.At(-0.5f, -0.15f));
}

void Parasol(const Site& site, Color color) {
    site.Near(kChalk).Cylinder({}, {0, 2.6f, 0}, 0.04f, 4, Caps::None);
    MeshBuilder& canopy = site.Mid(color);
    // The profile runs out along the underside and back over the top. The callback repaints the
    // same builder that is being filled, so it has to be held by reference. Eight columns, an even
    // number, let the two colours alternate all the way round.
    canopy.Lathe({}, {{0, 2.6f}, {1.6f, 2.2f}, {0, 2.85f}}, 8, [&](int, int column) {
        canopy.Paint(column % 2 == 0 ? color : kChalk);
        return true;
    });
    // A thin box for the pole and a wide one for the canopy leave room to walk underneath.
    site.Solid({}, {0.15f, 2.2f, 0.15f});
    site.Solid({0, 2.2f, 0}, {3.2f, 0.65f, 3.2f});
}

void Flag(const Site& site, Color color) {
    Post(site, kChalk, 7.5f, 0.07f);
    MeshBuilder& cloth = site.Mid(color);
    // Two triangles make the part by the pole and the third tapers to the tip. The changing z
    // gives the cloth a wave, and shared corners keep it whole.
    TwoSided(cloth, {0, 7.4f, 0}, {1.1f, 7.15f, 0.25f}, {0, 6.1f, 0});
    TwoSided(cloth, {1.1f, 7.15f, 0.25f}, {1.1f, 6.3f, 0.25f}, {0, 6.1f, 0});
    TwoSided(cloth, {1.1f, 7.15f, 0.25f}, {2.3f, 6.6f, -0.1f}, {1.1f, 6.3f, 0.25f});
}

void Planter(const Site& site) {
    site.Near(kTerracotta).Cone({}, {0, 0.7f, 0}, 0.45f, 0.62f, 6, Caps::End);
    // The bush sits at the rim, and its sunken underside fills the tub's mouth.
    Plants::Bush(site.At({0, 0.7f, 0}), 0.7f);
    site.Solid({}, {1, 1.2f, 1});
}

void TyreStack(const Site& site, int tyres) {
    constexpr float kWidth = 0.26f;
    for (int i = 0; i < tyres; ++i) {
        // The profile goes up the outside and down the hole. It is widest at half height, which
        // leaves a groove between tyres; four of them stand 1.04 high.
        site.Near(kCharcoal).Lathe({0, kWidth * i, 0},
                                   {{0.33f, 0}, {0.4f, kWidth / 2}, {0.33f, kWidth}, {0.2f, kWidth}, {0.2f, 0}}, 8);
    }
    site.Solid({}, {0.7f, kWidth * tyres, 0.7f});
}

void Stall(const Site& site, Color color) {
    RandomStream dice = site.Dice();
    site.Mid(kWood).Block({0, 0, 0.8f}, {4.4f, 0.95f, 1.2f});
    site.Solid({}, {4.6f, 2.4f, 3});
    for (const float side : kBothSides) {
        // Two awnings back to back form the roof: the angles are 0 and 180 degrees, and both start
        // from the ridge at 3.5. Each brings its own collider, down to 2.5, just above the stall's
        // box.
        Awning(site.At({0, 3.5f, 0}, side * 90 + 90), 5, 1.9f, color);
        // At z = 1.4 the roof has come down to 2.94, so posts of 2.9 end just beneath it.
        for (const float z : {-1.4f, 1.4f}) site.Near(kChalk).Block({side * 2.25f, 0, z}, {0.1f, 2.9f, 0.1f});
    }
    for (const float x : Spread(4, 5)) {
        site.Near(Pick(dice, std::array{kOrange, kYellow, kRed, kLeafLight, kSteel}))
            .Block({x, 0.95f, 0.85f}, {0.62f, dice.Range(0.15f, 0.4f), 0.8f});
    }
    site.Lamp({0, 2.6f, 0.8f}, 5, 1);
}

void Railing(const Site& site, float length, Color color) {
    for (const float stretch : SpreadEvery(length, 30)) {
        const Site part = site.At(stretch, 0);
        // This must round as SpreadEvery does, or the rails would overlap or leave gaps. A length
        // of 100 gives three parts of 33.3, and the lower bound of one keeps short railings from
        // dividing by zero.
        const float partLength = length / std::max(1.0f, std::round(length / 30));
        part.Mid(color).Box({0, 1.08f, 0}, {partLength, 0.09f, 0.12f});
        part.Near(color).Box({0, 0.6f, 0}, {partLength, 0.05f, 0.05f});
        for (const float x : SpreadEvery(partLength, 3)) {
            part.Near(color).Cylinder({x, -0.2f, 0}, {x, 1.05f, 0}, 0.07f, 3, Caps::None);
        }
    }
}

void PicketFence(const Site& site, float length) {
    site.Mid(kChalk).Box({0, 0.75f, 0}, {length, 0.1f, 0.05f});
    site.Near(kChalk).Box({0, 0.3f, 0}, {length, 0.1f, 0.05f});
    // Panels face one way, so the pickets are added again from a site turned around. They stand at
    // 0.04, in front of the rails on both sides.
    for (const float yaw : {0.0f, 180.0f}) {
        MeshBuilder& pickets = site.At({}, yaw).Near(kChalk);
        for (const float x : SpreadEvery(length, 0.6f)) pickets.Panel({x, 0.52f, 0.04f}, {0.2f, 1.04f});
    }
    site.Solid({}, {length, 1.05f, 0.25f});
}

void Wall(const Site& site, float length, float height, Color color) {
    site.Mid(color).Block({}, {length, height, 0.4f});
    // The coping overhangs the wall by 0.08 on each face and dips 0.01 into it, so no seam shows.
    site.Near(kKerb).Box({0, height + 0.05f, 0}, {length + 0.1f, 0.12f, 0.56f});
    site.Solid({}, {length, height, 0.5f});
}

void Awning(const Site& site, float width, float reach, Color color) {
    constexpr float kValance = 0.24f;
    const float drop = -reach * 0.4f;
    // The count is always odd, so both ends have the main colour: a width of 5 gives seven
    // stripes. Below 1.3 there is a single one.
    const int stripes = static_cast<int>(width / 1.3f) * 2 + 1;
    const float half = width / stripes / 2;
    bool coloured = true;
    for (const float x : Spread(width, stripes)) {
        site.Near(coloured ? color : kChalk)
            .Quad({x + half, drop, reach}, {x + half, 0, 0}, {x - half, 0, 0}, {x - half, drop, reach})
            .Panel({x, drop - kValance / 2, reach}, {2 * half, kValance});
        coloured = !coloured;
    }
    const float end = width / 2;
    // The same slope with its corners in the opposite order is the underside, one darker sheet
    // without stripes.
    site.Near(color.Scaled(0.8f)).Quad({-end, drop, reach}, {-end, 0, 0}, {end, 0, 0}, {end, drop, reach});
    // From the valance's lower edge up to the top at the wall: a reach of 1.9 drops 0.76, and with
    // the valance the box is 1 high.
    site.Solid({0, drop - kValance, reach / 2}, {width, kValance - drop, reach});
}

void Bunting(const Site& site, Vec3 from, Vec3 to) {
    constexpr std::array kColors{kRed, kYellow, kBlue, kChalk, kGreen};
    const float length = glm::distance(from, to);
    // A line shorter than 0.7 gives zero pennants, and the loop that would divide by the count
    // never runs.
    const int count = static_cast<int>(length / 0.7f);
    const auto along = [&](int i) {
        const float t = static_cast<float>(i) / count;
        // The sag is zero at both ends and greatest in the middle, at 5% of the length: half a
        // metre on a line of 10.
        return Lerp(from, to, t) - kUp * length * 0.2f * t * (1 - t);
    };
    for (int i = 0; i < count; ++i) {
        TwoSided(site.Near(kColors[i % kColors.size()].WithAlpha(0.45f), Finish::Glow), along(i), along(i + 1),
                 (along(i) + along(i + 1)) / 2.0f - kUp * 0.55f);
    }
}

void WindTurbine(const Site& site) {
    constexpr Vec3 kHub{0, 52, 2.5f};
    // The foot is buried by 4 m, so that it meets uneven ground.
    site.Ground(kWhite).Cone({0, -4, 0}, {0, kHub.y, 0}, 2, 1, 5, Caps::None).Box({0, kHub.y, 0}, {2.4f, 2.4f, 6});
    const Site rotor = site.Turning(kHub, site.Dice().Range(38.0f, 50.0f));
    // The blades are placed around the rotor's own origin, the hub. At 27 long, their tips stay 25
    // above the site.
    for (const Vec2 tip : Outlines::Circle({}, 27, 3)) {
        rotor.Ground(kWhite).Cone({}, Vec3(tip, 0), 1.3f, 0.3f, 3, Caps::None);
    }
}

}  // namespace Props

namespace Signs {
namespace {

void BothFaces(const Site& site, const std::string& text, Color color, float height, Vec2 size) {
    // The second board is turned about the site's upright axis. The centre has to be at z = 0 for
    // the two backs to meet.
    for (const float yaw : {0.0f, 180.0f}) Board(site.At({}, yaw), text, color, {0, height, 0}, size);
}

}  // namespace

void Board(const Site& site, const std::string& text, Color color, Vec3 center, Vec2 size) {
    constexpr float kDepth = 0.22f;
    // The backing fills the space from the centre to this plane. The coloured panel straddles it
    // and stands out by 0.04, so letters at 0.05 clear it by a centimetre.
    const Vec3 face = center + kForward * kDepth;
    // Only the face is lit: a glowing backing would show from behind as a bare white slab at night.
    site.Far(kChalk).Box((center + face) / 2.0f, {size + 0.22f, kDepth});
    site.Far(color.WithAlpha(0.75f), Finish::Glow).Box(face, {size, 0.08f});
    site.Letter(text, face + kForward * 0.05f, size * Vec2(0.9f, 0.82f));
}

void Pylon(const Site& site, const std::string& text, Color color, float height, float width) {
    constexpr float kBoardHeight = 1.7f;
    // The height is that of the board's middle, so the post stops at its lower edge: 9.15 for a
    // height of 10.
    site.Mass(kIron, {}, {0.4f, height - kBoardHeight / 2, 0.3f});
    BothFaces(site, text, color, height, {width, kBoardHeight});
}

void Gantry(const Site& site, const std::string& text, Color color, float span, float clearance, Vec2 size) {
    // The clearance is measured to the lower edge of the coloured panel: 5 with a sign 2 high puts
    // the middle at 6.
    const float height = clearance + size.y / 2;
    for (const float side : kBothSides) {
        site.Mass(kChalk, {side * span / 2, 0, 0}, {0.4f, height + 0.4f, 0.4f});
        site.Mid(color).Block({side * span / 2, 0, 0}, {0.56f, 1.1f, 0.56f});
    }
    site.Far(kChalk).Box({0, height, 0}, {span, 0.3f, 0.3f});
    BothFaces(site, text, color, height, size);
    // The backing's white rim hangs 0.11 below the panel, so the collider starts there. Its depth
    // of 0.6 takes in both boards, which reach 0.26 each way.
    site.Solid({0, clearance - 0.11f, 0}, {span, size.y + 0.22f, 0.6f});
}

}  // namespace Signs
