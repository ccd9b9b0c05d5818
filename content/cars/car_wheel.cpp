/*
 * Draws a wheel, its brake disc and its caliper, each into a mesh that the caller supplies.
 * DrawWheel works in units of the tyre's radius and lets two nested scopes scale the result and
 * stand it up; the brake parts use real sizes. The grain decides how much is drawn, from a plain
 * disc inside the tyre to solid spokes in front of a deep barrel. Heights are negative behind the
 * outer face, and the layers depend on them to hide each other's edges.
 */
#include "content/cars/car_drawing.h"

using namespace CarLooks;

// Wheels are drawn lying flat, with the outer face upwards at y = 0, and a radius of 1.

namespace {

struct Rim {
    float radius;  // As a share of the tyre's.
    int spokes;
    float hubWidth;  // Of a spoke, at each end.
    float rimWidth;
    float sweep;  // Degrees between a spoke's two ends.
    bool paired;  // Each spoke has a twin that sweeps the other way.
    float hub;    // The radius of the solid middle.
    Color color;
};

// Cross leaves the switch by its break and takes the last return. Its pairs almost touch at the
// rim: seven spokes are 51.4 degrees apart, so one twin ends at 25 and the next spoke's twin at
// 26.4.
Rim RimOf(RimStyle style) {
    switch (style) {
        case RimStyle::Steel: return {0.62f, 8, 0.2f, 0.26f, 0, false, 0.42f, Color::Hex(0xB4B8BD)};
        case RimStyle::FiveSpoke: return {0.69f, 5, 0.22f, 0.17f, 0, false, 0.2f, Color::Hex(0xD3D7DC)};
        case RimStyle::TwinSpoke: return {0.77f, 5, 0.09f, 0.06f, 10, true, 0.18f, Color::Hex(0xB9BEC6)};
        case RimStyle::MultiSpoke: return {0.73f, 10, 0.075f, 0.065f, 0, false, 0.22f, Color::Hex(0xDDE0E4)};
        case RimStyle::Turbine: return {0.72f, 7, 0.12f, 0.26f, 26, false, 0.22f, Color::Hex(0xC3C9D1)};
        case RimStyle::OffRoad: return {0.6f, 6, 0.2f, 0.2f, 0, false, 0.27f, Color::Hex(0x8B9097)};
        case RimStyle::Cross: break;
    }
    return {0.75f, 7, 0.06f, 0.05f, 25, true, 0.2f, Color::Hex(0xD1A23F)};
}

/// Turns the flat unit wheel to face left at its real size.
MeshBuilder::Scope Upright(MeshBuilder& mesh, const CarShape& shape) {
    // Only turns and shifts, so that the wheel's middle is at the origin; DrawWheel adds the scale
    // itself. The caller must keep the returned scope for as long as it draws.
    return mesh.At({{-shape.wheelWidth / 2, 0, 0}, AngleAxis(90, kForward)});
}

void DrawSpoke(MeshBuilder& mesh, const Rim& rim, float degrees, float sweep, bool solid) {
    const auto edge = [](float angle, float radius, float y, float side) {
        return AngleAxis(angle, kUp) * Vec3(side, y, radius);
    };
    // A flat spoke is a strip of two points a section. A solid one has four and widens towards the
    // back: a width of 0.2 gives 0.168 at the face and 0.248 at 0.1 behind it.
    const auto section = [&](float angle, float radius, float y, float width) -> Points {
        if (!solid) return {edge(angle, radius, y, width / 2), edge(angle, radius, y, -width / 2)};
        return {edge(angle, radius, y - 0.1f, width * 0.62f), edge(angle, radius, y, width * 0.42f),
                edge(angle, radius, y, -width * 0.42f), edge(angle, radius, y - 0.1f, -width * 0.62f)};
    };
    // Both ends are hidden: the outer one lies behind the rim's lip, the inner one inside the
    // hub's cone.
    mesh.Flat().Sheet({section(degrees + sweep, rim.radius - 0.03f, -0.025f, rim.rimWidth),
                       section(degrees, rim.hub * 0.7f, -0.06f, rim.hubWidth)});
}

void DrawTyre(MeshBuilder& mesh, float rim, float width, Grain grain, int sides) {
    Use(mesh, kRubber).Smooth(70);
    // Relies on the order of the Grain values, as does the index into kSides.
    if (grain < Grain::Display) {
        mesh.Lathe({}, {{1, -width}, {1, -0.05f}, {rim, -0.012f}}, sides);
    } else {
        mesh.Lathe({}, {{0.9f, -width}, {1, 0.08f - width}, {1, -0.09f}, {0.92f, 0}, {rim, -0.015f}}, sides);
    }
}

}  // namespace

void DrawWheel(MeshBuilder& mesh, const CarShape& shape, RimStyle style, Grain grain) {
    constexpr std::array kSides{7, 14, 16, 22};
    const int sides = kSides.at(static_cast<size_t>(grain));
    const Rim rim = RimOf(style);
    const Look alloy{Finish::Gloss, rim.color};
    // Divided by the radius because the scale multiplies it again: 0.24 wide at a radius of 0.3 is
    // drawn as 0.8.
    const float width = shape.wheelWidth / shape.wheelRadius;
    const auto upright = Upright(mesh, shape);
    const auto sized = mesh.Scaled(Vec3(shape.wheelRadius));

    DrawTyre(mesh, rim.radius, width, grain, sides);
    if (grain == Grain::Far) {
        Use(mesh, {Finish::Matte, rim.color.Scaled(0.7f)}).Disc({}, kUp, rim.radius + 0.03f, sides);
        return;
    }
    const float lip = rim.radius - 0.055f;
    Use(mesh, alloy).Lathe({}, {{rim.radius + 0.005f, -0.012f}, {lip, -0.005f}}, sides);
    Use(mesh, alloy).Cone({0, -0.08f, 0}, {0, -0.03f, 0}, rim.hub * 1.1f, rim.hub * 0.85f, sides / 2, Caps::End);
    // Only the player's wheel is open behind the spokes, so that the brakes show. The others get a
    // dark disc at -0.09, just behind the spokes and the hub, which closes the view.
    if (grain == Grain::Player) {
        // The barrel, deep enough to hold the brakes.
        Use(mesh, kPlastic).Lathe({}, {{lip, -0.005f}, {lip, 0.1f - width}}, sides);
        Use(mesh, kShadow).Disc({0, 0.1f - width, 0}, kUp, 0.95f, sides / 2);
        Use(mesh, kBlackGloss).Disc({0, -0.022f, 0}, kUp, 0.08f, 6);
    } else {
        Use(mesh, kShadow).Disc({0, -0.09f, 0}, kUp, rim.radius + 0.1f, sides / 2 + 2);
    }

    // Needed again, since the discs above changed the look and DrawSpoke does not set one.
    Use(mesh, alloy);
    for (int spoke = 0; spoke < rim.spokes; ++spoke) {
        const float degrees = 360.0f * static_cast<float>(spoke) / static_cast<float>(rim.spokes);
        DrawSpoke(mesh, rim, degrees, rim.sweep, grain == Grain::Player);
        if (rim.paired) DrawSpoke(mesh, rim, degrees, -rim.sweep, grain == Grain::Player);
    }
}

void DrawBrakeDisc(MeshBuilder& mesh, const CarShape& shape) {
    const auto upright = Upright(mesh, shape);
    mesh.Paint(Color::Hex(0x55585D)).Disc({0, -0.085f, 0}, kUp, 0.5f * shape.wheelRadius, 14);
}

void DrawCaliper(MeshBuilder& mesh, const CarShape& shape) {
    const Color color = Color::Hex(shape.face == CarFace::Working ? 0x6A6D72 : 0xD2261D);
    // Drawn in the car's own axes, without Upright. The 0.085 is the brake disc's depth behind the
    // wheel's face, so the two must change together.
    const Vec3 center(0.085f - shape.wheelWidth / 2, 0, -0.42f * shape.wheelRadius);
    Use(mesh, {Finish::Gloss, color}).Box(center, {0.05f, 0.42f * shape.wheelRadius, 0.06f});
}
