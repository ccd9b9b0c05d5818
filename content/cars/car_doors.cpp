/*
 * Builds a car's doors, handles, windows and mirrors as parts that can move. Each is modelled once
 * for the right-hand side together with its joint, and AddPair then stores it along with a
 * mirrored left copy. DrawDoors walks the door edges from front to rear and builds a panel, a
 * handle and a window for each pair of neighbouring edges, then adds the mirrors once. The
 * cutter's grain decides how much of this is drawn.
 */
#include "content/cars/car_drawing.h"

using namespace CarLooks;

namespace {

constexpr float kDoorSwing = 62;
constexpr float kMirrorFold = 68;

/// A part of a right-hand door.
struct DoorPart {
    CarJoint joint;
    MeshBuilder mesh;
};

/// Adds the part as it is, and its mirror image under the left door's name.
void AddPair(CarParts& parts, std::string (*name)(int), int row, const DoorPart& part) {
    // Mirroring in x reverses a turn, so the travel changes sign along with the pivot's x: a right
    // door's -62 becomes 62 on the left.
    const CarJoint leftJoint{{part.joint.pivot.position * Vec3(-1, 1, 1)}, part.joint.axis, -part.joint.travel};
    // Left parts take the even numbers and right ones the odd: row 1 gives 2 and 3.
    MeshBuilder& left = parts.Add(name(2 * row), leftJoint);
    const auto mirrored = left.Scaled({-1, 1, 1});
    left.Append(part.mesh.Data());
    parts.Add(name(2 * row + 1), part.joint).Append(part.mesh.Data());
}

void DrawDoorTrim(const PanelCutter& cutter, MeshBuilder& mesh, Span span, const PanelCutter::Edge& bottom) {
    const BodySurface& surface = cutter.surface;
    cutter.Lining(
        mesh, span, [&](float z) { return surface.WallPosition(z, bottom(z)).y; }, kDash, kTrim);
    if (cutter.grain < Grain::Player) return;
    for (const float z : {span.from + 0.003f, span.to - 0.003f}) cutter.Jamb(mesh, z, bottom(z));
    // Closes the underside between the outer wall and the lining, so that an open door does not
    // look hollow from below.
    AddPatch(mesh, cutter.Stations(span), {0, 1}, kPlastic, [&](float z, float inner) {
        const Vec3 edge = surface.WallPosition(z, bottom(z));
        return SurfacePoint{{Lerp(edge.x - 0.003f, cutter.LiningTop(z).x, inner), edge.y + 0.004f, z}, -kUp};
    });

    // Centres the fittings on the stretch behind dashZ + 0.1, so that a front door's do not run on
    // past the dashboard.
    const Span free{span.from, std::min(span.to, cutter.cabin.dashZ + 0.1f)};
    const Vec3 top = cutter.LiningTop((free.from + free.to) / 2);
    const float length = free.to - free.from;
    Use(mesh, {Finish::Matte, cutter.shape.upholstery}).Box(top - kUp * 0.15f, {0.02f, 0.15f, 0.72f * length});
    Use(mesh, kDash).Box(top + Vec3(-0.02f, -0.25f, 0), {0.07f, 0.045f, 0.55f * length});
    Use(mesh, kAlloy).Box(top + Vec3(-0.012f, -0.12f, 0.22f * length), {0.02f, 0.025f, 0.1f});
}

DoorPart Panel(const PanelCutter& cutter, Span span) {
    DoorPart door{{{cutter.surface.WallPosition(span.to, 0.55f)}, 1, -kDoorSwing}};
    const PanelCutter::Edge bottom = cutter.AboveArches(PanelCutter::kSillLevel, PanelCutter::kArchMargin);
    cutter.Wall(door.mesh, span, bottom, 1, kPaint);
    cutter.LevelSeam(door.mesh, span, bottom);
    cutter.Seam(door.mesh, span.from + 0.004f, bottom, 1);
    // Each door marks the gap at its rear edge, which is also the front gap of the door behind, so
    // only the foremost needs one at its front. The exact comparison holds because span.to is
    // copied from the same list.
    if (span.to == cutter.shape.doorEdgesZ.front()) cutter.Seam(door.mesh, span.to - 0.004f, bottom, 1);
    const Span glass{std::max(span.from, cutter.shape.glassFootZ), std::min(span.to, cutter.surface.GlassFrontZ())};
    cutter.Side(door.mesh, glass, 0, 0.018f, kPlastic, 0.005f);
    DrawDoorTrim(cutter, door.mesh, span, bottom);
    return door;
}

DoorPart Handle(const PanelCutter& cutter, Span span) {
    const Vec3 center = cutter.surface.WallPosition(span.from + 0.19f, 0.8f) + kRight * 0.008f;
    // The handle is 0.16 long, so 0.08 ahead of its centre puts the pivot at its front end.
    DoorPart handle{{{center + kForward * 0.08f}}};
    const Look look = cutter.shape.cladding ? kPlastic : kChrome;
    Use(handle.mesh, look).Box(center, {0.03f, 0.028f, 0.16f});
    return handle;
}

DoorPart Window(const PanelCutter& cutter, Span span) {
    const Span glass{std::max(span.from + 0.02f, cutter.shape.glassFootZ),
                     std::min(span.to - 0.02f, cutter.surface.GlassFrontZ())};
    DoorPart window{{{cutter.surface.Belt((glass.from + glass.to) / 2)}}};
    cutter.Side(
        window.mesh, glass, 0, [&](float z) { return cutter.surface.GlassHeight(z); }, kGlass);
    // From the seat the tint is faint: just enough to see the pane move.
    if (cutter.grain == Grain::Player)
        window.mesh.Append(Reversed(window.mesh.Data(), {Finish::Glass, kWhite.WithAlpha(0.2f)}));
    return window;
}

DoorPart Mirror(const PanelCutter& cutter) {
    const Vec3 foot = cutter.surface.Belt(cutter.surface.GlassFrontZ() - 0.12f) + Vec3(0.015f, 0, 0);
    const bool tall = cutter.shape.height > 1.7f;
    const Vec3 size = tall ? Vec3(0.17f, 0.2f, 0.085f) : Vec3(0.19f, 0.115f, 0.085f);
    // Keeps the housing 0.035 outside the foot and 0.02 above it whatever its size: the low one,
    // 0.19 by 0.115, is centred 0.13 out and 0.0775 up.
    const Vec3 center = foot + Vec3(0.035f + size.x / 2, 0.02f + size.y / 2, 0);
    // The travel has the opposite sign to a door's, so the mirror turns the other way.
    DoorPart mirror{{{foot}, 1, kMirrorFold}};
    MeshBuilder& mesh = mirror.mesh;
    Use(mesh, tall ? kPlastic : kPaint);
    if (!cutter.HasCabin()) {
        // No arm is drawn here, so the smaller box moves inwards to narrow the gap to the door.
        mesh.Box(center - kRight * 0.03f, size * 0.9f);
        return mirror;
    }
    mesh.Smooth(60).BevelledBox(center, size, 0.028f);
    Use(mesh, kPlastic).Beam(foot - Vec3(0.02f, 0.01f, 0), center - Vec3(0.03f, size.y / 3, 0), {0.05f, 0.025f});
    const auto facingBack = mesh.At(center - kForward * (size.z / 2 + 0.002f), 180);
    Use(mesh, {Finish::Metal, Color::Hex(0xA9BFD0)}).Panel({}, Vec2(size) - 0.045f);
    return mirror;
}

}  // namespace

void DrawDoors(const PanelCutter& cutter, CarParts& parts) {
    if (cutter.grain == Grain::Far) return;
    const std::vector<float>& edges = cutter.shape.doorEdgesZ;
    // Edges run from front to rear, so the later one is the span's lower z. Three edges make two
    // rows; fewer than two make none.
    for (int row = 0; cutter.HasCabin() && row + 1 < std::ssize(edges); ++row) {
        const Span span{edges[row + 1], edges[row]};
        AddPair(parts, CarPartNames::Door, row, Panel(cutter, span));
        AddPair(parts, CarPartNames::DoorHandle, row, Handle(cutter, span));
        AddPair(parts, CarPartNames::DoorWindow, row, Window(cutter, span));
    }
    AddPair(parts, CarPartNames::DoorMirror, 0, Mirror(cutter));
}
