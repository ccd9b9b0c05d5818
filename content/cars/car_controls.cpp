/*
 * Draws the things a driver works or reads, and the wipers. DrawControls sets one pose for the
 * steering wheel, which the column, stalks and paddles share. AddControl records each moving part
 * with its pivot at rest, an axis and a signed travel in degrees, and Assembly in car_body.cpp
 * reads these back as hinges. What stays still, such as the dial faces and the hood, goes into the
 * kCabin mesh. Grains below Player get just the steering wheel and wipers.
 */
#include "content/cars/car_drawing.h"
#include "content/meshes/outlines.h"

using namespace CarLooks;

namespace {

// These must agree with the axis numbers of CarHinge, which receives them unchanged.
constexpr int kAboutX = 0;
constexpr int kAboutY = 1;
constexpr int kAboutZ = 2;

constexpr Look kDialFace{Finish::Backlit, Color::Hex(0x0B0D12)};
constexpr Look kDialMark{Finish::Backlit, Color::Hex(0xE6EEF7)};
constexpr Look kDialRing{Finish::Backlit, Color::Hex(0x4C8FC4)};
constexpr Look kNeedle{Finish::Backlit, Color::Hex(0xFF4A2E)};

/// Adds a moving part, which `draw` draws in the part's own space.
template <class Draw>
void AddControl(CarParts& parts, const char* name, const CarJoint& joint, Draw draw) {
    MeshBuilder& mesh = parts.Add(name, joint);
    // The placement lasts as long as this object, so it has to outlive the call to draw.
    const auto placed = mesh.At(joint.pivot);
    draw(mesh);
}

/// A stroke up from the middle of a dial, seen from -z.
void DrawStroke(MeshBuilder& mesh, float from, float to, float width, float z) {
    mesh.Quad({-width / 2, from, z}, {-width / 2, to, z}, {width / 2, to, z}, {width / 2, from, z});
}

struct Dial {
    const char* needle;
    Vec3 center;
    float radius;
    float sweep;
    // Counts the steps, so there is one stroke more. The red range below includes both its ends,
    // and -1 for both means no red.
    int marks;
    int firstRed;
    int lastRed;
};

void DrawDial(CarParts& parts, const Pose& cluster, const Dial& dial) {
    const Pose face = cluster * Pose{dial.center};
    MeshBuilder& mesh = parts[CarPartNames::kCabin].mesh;
    const auto placed = mesh.At(face);
    Use(mesh, kDialRing).Disc({0, 0, -0.001f}, -kForward, dial.radius, 20);
    Use(mesh, kDialFace).Disc({0, 0, -0.002f}, -kForward, dial.radius - 0.0025f, 20);
    for (int mark = 0; mark <= dial.marks; ++mark) {
        // Runs from half the sweep down to minus half. With a sweep of 260 and 16 marks, mark 0 is
        // at 130 degrees, the driver's lower left, mark 8 is upright and mark 16 is at -130.
        const float degrees = dial.sweep * (0.5f - static_cast<float>(mark) / static_cast<float>(dial.marks));
        const auto turned = mesh.At({{}, AngleAxis(degrees, kForward)});
        Use(mesh, mark >= dial.firstRed && mark <= dial.lastRed ? kNeedle : kDialMark);
        // Even marks are longer and thicker. Smaller z is nearer the driver, so ring, face,
        // strokes and needle are stacked from -0.001 to -0.006 to keep them out of one another's
        // plane.
        DrawStroke(mesh, dial.radius * (mark % 2 ? 0.78f : 0.66f), dial.radius * 0.89f, mark % 2 ? 0.0016f : 0.003f,
                   -0.003f);
    }
    // The needle rests on mark 0 and its travel is the negative sweep, so full scale is 130 - 260
    // = -130, exactly on the last mark. Changing the angle of one without the other would make the
    // dial misread.
    const Pose rest = face * Pose{{}, AngleAxis(dial.sweep / 2, kForward)};
    AddControl(parts, dial.needle, {rest, kAboutZ, -dial.sweep}, [&](MeshBuilder& needle) {
        DrawStroke(Use(needle, kNeedle), 0, dial.radius * 0.82f, 0.0035f, -0.005f);
        Use(needle, kTrim).Disc({0, 0, -0.006f}, -kForward, dial.radius * 0.16f, 8);
    });
}

void DrawInstruments(const CabinLayout& cabin, CarParts& parts) {
    const Pose cluster{{cabin.eye.x, cabin.eye.y - 0.245f, cabin.dashZ - 0.015f}, AngleAxis(12, kRight)};
    {
        MeshBuilder& mesh = parts[CarPartNames::kCabin].mesh;
        const auto placed = mesh.At(cluster);
        const Outline hood = Outlines::Rounded(
            {{-0.185f, -0.075f}, {-0.165f, 0.072f}, {0.165f, 0.072f}, {0.185f, -0.075f}}, 0.07f, 3, false);
        const auto ring = [&](float scale, float drop, float z) {
            Points points;
            for (const Vec2 point : hood) points.emplace_back(point * scale - Vec2(0, drop), z);
            return points;
        };
        Use(mesh, kDash)
            .Flat()
            .Sheet({ring(0.95f, 0, 0), ring(0.97f, 0, -0.045f), ring(1.05f, 0, -0.04f), ring(0.9f, 0.02f, 0.24f)});
        Use(mesh, kShadow).Polygon(ring(1, 0, 0.001f));
    }
    DrawDial(parts, cluster, {CarPartNames::kRevNeedle, {-0.088f, 0, 0}, 0.056f, 260, 16, 13, 16});
    DrawDial(parts, cluster, {CarPartNames::kSpeedNeedle, {0.088f, 0, 0}, 0.056f, 260, 26, -1, -1});
    DrawDial(parts, cluster, {CarPartNames::kFuelNeedle, {0, 0.022f, 0}, 0.028f, 120, 4, 0, 0});
}

void DrawSteeringWheel(const PanelCutter& cutter, MeshBuilder& mesh) {
    constexpr float kRadius = 0.178f;
    const bool fine = cutter.grain == Grain::Player;
    Points rim;
    for (const Vec2 point : Outlines::Circle({}, kRadius, fine ? 22 : 10)) rim.emplace_back(point, 0);
    Use(mesh, kRubber).Smooth(100).Tube(rim, 0.016f, fine ? 5 : 3, true);
    Use(mesh, kPlastic).Box({0, -0.012f, 0.012f}, {2 * kRadius - 0.01f, 0.04f, 0.016f});
    if (!fine) return;
    Use(mesh, kAlloy).Box({0, -kRadius / 2 - 0.01f, 0.012f}, {0.022f, kRadius - 0.02f, 0.014f});
    Use(mesh, kRubber).Smooth(60).BevelledBox({0, -0.014f, 0.008f}, {0.125f, 0.1f, 0.06f}, 0.022f);
    Use(mesh, kChrome).Disc({0, -0.01f, -0.024f}, -kForward, 0.016f, 8);
}

void DrawColumn(const Pose& wheel, CarParts& parts) {
    MeshBuilder& cabin = parts[CarPartNames::kCabin].mesh;
    Use(cabin, kPlastic)
        .Smooth()
        .Cylinder(wheel.TransformPoint({0, -0.01f, 0.03f}), wheel.TransformPoint({0, -0.01f, 0.3f}), 0.04f, 8,
                  Caps::None);
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        // The stalks take the wheel's pose at rest but are parts of their own, so they do not turn
        // with it. At -15 degrees about z the left tip rises and the right one drops.
        AddControl(parts, left ? CarPartNames::kIndicatorStalk : CarPartNames::kWiperStalk,
                   {wheel * Pose{{0.03f * side, 0, 0.1f}}, kAboutZ, -15}, [&](MeshBuilder& mesh) {
                       // Long enough to show past the wheel's rim, with a tip that can be seen at night.
                       const Vec3 tip(0.245f * side, 0.03f, -0.025f);
                       Use(mesh, kRubber).Smooth(100).Cone({}, 0.92f * tip, 0.006f, 0.011f, 6, Caps::None);
                       Use(mesh, kDialRing).Cylinder(0.92f * tip, 0.94f * tip, 0.011f, 6, Caps::None);
                       Use(mesh, kAlloy).Cylinder(0.94f * tip, tip, 0.011f, 6, Caps::End);
                   });
        // The sign follows the side so that both paddles move towards the driver: at 0.085 from
        // the pivot, 12 degrees bring the pad about 0.018 nearer.
        AddControl(parts, left ? CarPartNames::kDownPaddle : CarPartNames::kUpPaddle,
                   {wheel * Pose{{0.04f * side, 0, 0.045f}}, kAboutY, 12 * side}, [&](MeshBuilder& mesh) {
                       Use(mesh, kAlloy).Box({0.085f * side, 0, 0}, {0.022f, 0.075f, 0.004f});
                   });
    }
}

void DrawPedalsAndLevers(const CabinLayout& cabin, CarParts& parts) {
    const std::array pedals{CarPartNames::kClutchPedal, CarPartNames::kBrakePedal, CarPartNames::kThrottlePedal};
    constexpr std::array kBesideEye{-0.07f, 0.055f, 0.135f};  // So that each shows between the wheel's spokes.
    for (int i = 0; i < 3; ++i) {
        const Vec3 pivot(cabin.eye.x + kBesideEye[i], cabin.floorY + 0.34f, cabin.firewallZ - 0.1f);
        // The pad hangs below the pivot, so a negative turn swings it forwards, by about 0.056
        // over the 15 degrees.
        AddControl(parts, pedals[i], {{pivot}, kAboutX, -15}, [&](MeshBuilder& mesh) {
            const Vec3 pad(0, -0.21f, -0.06f);
            Use(mesh, kRubber).Beam({}, pad, {0.015f, 0.015f});
            Use(mesh, kAlloy)
                .Box(pad - kForward * 0.01f, i == 2 ? Vec3(0.04f, 0.11f, 0.012f) : Vec3(0.065f, 0.06f, 0.012f));
        });
    }
    const float tunnel = cabin.hip.y + 0.02f;
    AddControl(parts, CarPartNames::kGearLever, {{{0, tunnel, cabin.dashZ - 0.2f}}, kAboutX, 15},
               [](MeshBuilder& mesh) {
                   Use(mesh, kRubber).Smooth(70).Cone({}, {0, 0.11f, 0}, 0.045f, 0.008f, 6, Caps::None);
                   Use(mesh, kAlloy).Sphere({0, 0.125f, 0}, Vec3(0.026f), 6);
               });
    // The lever points forwards, so a negative turn lifts it: -25 degrees raise its end from 0.045
    // to about 0.14 above the pivot.
    AddControl(parts, CarPartNames::kHandbrake, {{{0, tunnel, cabin.hip.z}}, kAboutX, -25}, [](MeshBuilder& mesh) {
        Use(mesh, kRubber).Beam({}, {0, 0.045f, 0.23f}, {0.03f, 0.03f});
    });
}

/// Each lies along the foot of the windscreen and turns about the glass's normal, its own y.
void DrawWipers(const PanelCutter& cutter, CarParts& parts) {
    const Span screen = cutter.Windscreen();
    const auto onGlass = [&](float across, float up) {
        // The surface is asked for one half, and the result is mirrored for a negative across. An
        // up of 0 is the foot of the screen and 1 its top.
        SurfacePoint point = cutter.surface.Roof(Lerp(screen.to, screen.from, up), std::abs(across));
        point.position.x *= Sign(across);
        point.normal.x *= Sign(across);
        return point.Lifted(0.014f).position;
    };
    // A blade spans 0.66, the first from -0.7 to -0.04 and the second from -0.02 to 0.64, so at
    // rest they lie end to end without overlapping.
    const std::array feet{-0.7f, -0.02f};
    for (size_t i = 0; i < feet.size(); ++i) {
        const Vec3 foot = onGlass(feet[i], 0.01f);
        const Vec3 along = onGlass(feet[i] + 0.66f, 0.02f) - foot;
        // This order of operands makes the normal point out of the glass. The wiper's z then lies
        // along the blade and its x up the glass, so a positive travel sweeps upwards.
        const Vec3 normal = Normalized(glm::cross(onGlass(feet[i] + 0.06f, 0.6f) - foot, -along));
        const float length = glm::length(along);
        AddControl(parts, CarPartNames::kWipers[i], {{foot, LookRotation(along, normal)}, kAboutY, 80},
                   [&](MeshBuilder& mesh) {
                       Use(mesh, kShadow).Beam({0, -0.012f, 0}, {0, 0.016f, 0.6f * length}, {0.012f, 0.008f});
                       mesh.Box({0, 0.008f, 0.62f * length}, {0.008f, 0.016f, 0.76f * length});
                   });
    }
}

}  // namespace

void DrawControls(const PanelCutter& cutter, CarParts& parts) {
    if (!cutter.HasCabin()) return;
    const CabinLayout& cabin = cutter.cabin;
    const Pose wheel{cabin.eye + Vec3(0, -0.3f, 0.5f), AngleAxis(20, kRight)};
    // Negative about z is clockwise for the driver, so the full travel is a turn to the right.
    AddControl(parts, CarPartNames::kSteeringWheel, {wheel, kAboutZ, -200},
               [&](MeshBuilder& mesh) { DrawSteeringWheel(cutter, mesh); });
    DrawWipers(cutter, parts);
    if (cutter.grain < Grain::Player) return;
    DrawInstruments(cabin, parts);
    DrawColumn(wheel, parts);
    DrawPedalsAndLevers(cabin, parts);
}
