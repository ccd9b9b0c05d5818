/*
 * Adds small fittings to a body that is otherwise drawn: vents, a sliding door's rail, a roof lip,
 * badges, a fuel flap and an aerial. `DrawGarnish` chooses among them by the car's face, tail and
 * grain. Places are measured from the cutter's body surface, so the fittings follow a change of
 * shape. Side pieces are drawn for the right half and mirrored, while the others go straight into
 * the named part they must move with.
 */
#include "content/cars/car_drawing.h"

using namespace CarLooks;

namespace {

constexpr Look kPressing{Finish::Paint, kWhite.Scaled(0.86f)};

/// A van's sliding door, its rail, and the panels pressed where windows could go.
void DrawCargoSide(const PanelCutter& cutter, MeshBuilder& mesh) {
    const BodySurface& surface = cutter.surface;
    const float front = cutter.shape.doorEdgesZ.back();
    // Ten centimetres ahead of the rear arch, so that the sliding door's rear edge clears the
    // wheel opening.
    const float split = surface.AxleZ(CarEnd::Rear) + surface.ArchRadius() + 0.1f;
    const float rear = surface.CornerStation(CarEnd::Rear) - 0.12f;
    const auto top = [&](float z) { return surface.SideHeight(z) - 0.08f; };
    // Each panel stops 0.08 short of the split, which leaves a 16 cm band of plain side around the
    // seam.
    for (const Span panel : {Span{split + 0.08f, front - 0.12f}, Span{rear, split - 0.08f}}) {
        cutter.Side(mesh, panel, 0.08f, top, kPressing, 0.008f);
    }
    cutter.Seam(mesh, split, PanelCutter::kSillLevel, 1);
    cutter.Side(
        mesh, {split - 0.004f, split + 0.004f}, 0, [&](float z) { return surface.SideHeight(z); }, kSeam, 0.006f);
    cutter.Wall(mesh, {rear + 0.2f, split}, 0.7f, 0.725f, kPlastic, 0.008f);
    Use(mesh, kPlastic).Box(surface.WallPosition(front - 0.16f, 0.8f) + kRight * 0.008f, {0.03f, 0.028f, 0.16f});
}

/// Vents in the bonnet and behind the front wheel.
void DrawVents(const PanelCutter& cutter, MeshBuilder& mesh) {
    const BodySurface& surface = cutter.surface;
    for (const float z : Steps(surface.AxleZ(CarEnd::Front) + 0.04f, surface.AxleZ(CarEnd::Front) + 0.28f, 3)) {
        AddPatch(mesh, {0.24f, 0.46f}, {z, z + 0.045f}, kShadow,
                 [&](float x, float along) { return surface.Deck(x, along - 0.3f * x).Lifted(0.004f); });
    }
    const float door = cutter.shape.doorEdgesZ.front();
    // The first door edge is the front of the front door, so the gill lies on the wing. Its top
    // stays at level 0.72 while its foot falls from 0.68 at the rear to 0.56 at the front, so it
    // widens towards the wheel.
    const Span gill{door + 0.06f, door + 0.25f};
    cutter.Wall(
        mesh, gill, [&](float z) { return Lerp(0.68f, 0.56f, InverseLerp(gill.from, gill.to, z)); }, 0.72f, kShadow,
        0.005f);
}

/// The lip that shades a sloping rear window, with a third brake lamp in its edge.
void DrawRoofLip(const PanelCutter& cutter, CarParts& parts) {
    const float footZ = cutter.RearScreen().to;
    // The roof is only asked for distances from the middle, and `mirror` puts the sign back. Each
    // ring lists its five points in the same order, which lets the loft join them one to one.
    const auto section = [&](float across) -> Points {
        const Vec3 mirror(Sign(across), 1, 1);
        const Vec3 roof = cutter.surface.Roof(cutter.shape.roofRearZ + 0.12f, std::abs(across)).position * mirror;
        const Vec3 foot = cutter.surface.Roof(footZ, std::abs(across)).position * mirror;
        const Vec3 tip(foot.x, roof.y - 0.025f, foot.z - 0.07f);
        const Vec3 brow = cutter.surface.Roof(cutter.shape.roofRearZ - 0.01f, std::abs(across)).position * mirror;
        return {roof, tip, tip - kUp * 0.028f, foot, brow};
    };
    std::vector<Points> rings;
    for (const float across : Steps(-0.9f, 0.9f, cutter.HasCabin() ? 6 : 4)) rings.push_back(section(across));
    Use(parts[CarPartNames::kShell].mesh, kPaint).Smooth(35).Loft(rings);

    MeshBuilder& lamps = parts[CarPartNames::kTailLamps].mesh;
    // The middle of the lip's rear edge: half of its 0.028 thickness below the tip, and 4 mm
    // further back so that the lens stands clear of the paint.
    const auto facingBack = lamps.At(section(0)[1] + Vec3(0, -0.014f, -0.004f), 180);
    Use(lamps, kRedLens).Panel({}, {0.3f, 0.02f});
}

void DrawFuelFlap(const PanelCutter& cutter, MeshBuilder& mesh) {
    const SurfacePoint flap = cutter.surface.Wall(cutter.surface.AxleZ(CarEnd::Rear) - 0.4f, 0.69f);
    // The painted disc is 6 mm smaller and 2 mm higher than the dark one, so a thin dark ring is
    // left as the flap's gap.
    Use(mesh, kSeam).Disc(flap.Lifted(0.004f).position, flap.normal, 0.06f, 10);
    Use(mesh, kPaint).Disc(flap.Lifted(0.006f).position, flap.normal, 0.054f, 10);
}

void DrawBadges(const PanelCutter& cutter, CarParts& parts) {
    const auto badge = [&](const char* part, CarEnd end, float level) {
        const SurfacePoint place = cutter.surface.Wall(cutter.surface.EndStation(end, 0), level).Lifted(0.022f);
        Use(parts[part].mesh, kChrome).Disc(place.position, place.normal, 0.042f, 6);
        Use(parts[part].mesh, kBlackGloss).Disc(place.Lifted(0.002f).position, place.normal, 0.028f, 6);
    };
    badge(CarPartNames::kShell, CarEnd::Front, 0.73f);
    // The rear badge belongs to the boot lid's part, so it swings with the lid.
    badge(CarPartNames::kBootLid, CarEnd::Rear, cutter.shape.tail == CarTail::Bed ? 0.7f : 0.85f);
}

void DrawAerial(const PanelCutter& cutter, MeshBuilder& mesh) {
    const Vec3 foot = cutter.surface.Roof(cutter.shape.roofRearZ + 0.26f, 0).position;
    Use(mesh, kBlackGloss)
        .Flat()
        .ExtrudeX({{foot.z + 0.13f, foot.y}, {foot.z, foot.y + 0.045f}, {foot.z, foot.y - 0.005f}}, -0.012f, 0.012f);
}

}  // namespace

void DrawGarnish(const PanelCutter& cutter, CarParts& parts) {
    if (cutter.grain == Grain::Far) return;
    const CarFace face = cutter.shape.face;
    // This reference outlives the calls below that may add parts, which works because `CarParts`
    // keeps its references valid.
    MeshBuilder& shell = parts[CarPartNames::kShell].mesh;
    if (face == CarFace::Working) {
        OnBothSides(shell, [&](MeshBuilder& mesh) { DrawCargoSide(cutter, mesh); });
    } else if (face == CarFace::Racing) {
        OnBothSides(shell, [&](MeshBuilder& mesh) { DrawVents(cutter, mesh); });
    } else if (cutter.shape.tail == CarTail::Liftgate) {
        DrawRoofLip(cutter, parts);
    }
    if (!cutter.HasCabin()) return;
    DrawBadges(cutter, parts);
    if (face != CarFace::Working) DrawFuelFlap(cutter, shell);
    if (cutter.shape.rearSeats) DrawAerial(cutter, shell);
}
