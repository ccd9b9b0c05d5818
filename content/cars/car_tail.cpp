/*
 * Draws the rear of a car: the lid as a part with its own joint, and the fixed bodywork around it
 * into the shell. DrawTail picks the helpers by the shape's tail, and each works from the centre
 * line outwards for OnBothSides. Lid and shell are separate meshes that have to meet, so both take
 * their cuts from LidEdgeX, BootLidStation and kBumper.
 */
#include "content/cars/car_drawing.h"

using namespace CarLooks;

namespace {

constexpr float kBumper = BodySurface::kBumperLevel;

// A bed's gate turns about its lower edge and the other lids about a point on the roof surface, so
// only the bed's angle is negative. Multiplying by (0, 1, 1) drops x and so puts the joint on the
// centre line; the liftgate's point is already taken at 0 across.
CarJoint LidJoint(const PanelCutter& cutter) {
    const BodySurface& surface = cutter.surface;
    switch (cutter.shape.tail) {
        case CarTail::Boot: return {{surface.Roof(cutter.shape.cabinRearZ, 0.6f).position * Vec3(0, 1, 1)}, 0, 62};
        case CarTail::Liftgate: return {{surface.Roof(cutter.RearScreen().to, 0).position}, 0, 78};
        case CarTail::Bed: break;
    }
    return {{surface.WallPosition(surface.EndStation(CarEnd::Rear, 0), kBumper) * Vec3(0, 1, 1)}, 0, -88};
}

void DrawRearScreen(const PanelCutter& cutter, MeshBuilder& mesh) {
    const Span screen = cutter.RearScreen();
    // The frame is collected apart because it alone gets a lining; the glass goes straight into
    // the mesh.
    MeshBuilder frame;
    cutter.Roof(frame, {cutter.shape.cabinRearZ, screen.from}, {0, PanelCutter::kWindscreenAcross}, kPaint);
    cutter.Roof(frame, screen, {PanelCutter::kRearScreenAcross, PanelCutter::kWindscreenAcross},
                cutter.shape.face == CarFace::Working ? kPaint : kBlackGloss);
    cutter.AddLined(mesh, frame, kDash);
    cutter.Roof(mesh, screen, {0, PanelCutter::kRearScreenAcross}, cutter.WindowLook());
}

/// The x where the deck is cut between the lid and the wings.
float LidEdgeX(const PanelCutter& cutter) {
    // DrawLid ends its deck here and DrawTail starts the shell's here, so a change to one alone
    // would leave a gap or an overlap.
    return PanelCutter::kWindscreenAcross * cutter.surface.Belt(cutter.shape.cabinRearZ).x;
}

void DrawLid(const PanelCutter& cutter, MeshBuilder& mesh) {
    const CarTail tail = cutter.shape.tail;
    const Span stations{cutter.surface.EndStation(CarEnd::Rear, 0), cutter.BootLidStation()};
    MeshBuilder panels;
    cutter.Wall(panels, stations, kBumper, 1, kPaint);
    cutter.Seam(mesh, stations.to, kBumper, 1);
    cutter.LevelSeam(mesh, stations, kBumper);
    if (tail == CarTail::Bed) {
        mesh.Append(panels.Data());
        cutter.Lining(mesh, stations, cutter.cabin.loadFloorY, kPlastic, kDash);
        cutter.Jamb(mesh, stations.to, kBumper);
        return;
    }
    cutter.Deck(panels, CarEnd::Rear, {0, LidEdgeX(cutter)}, kPaint);
    cutter.AddLined(mesh, panels, kDash);
    // A liftgate carries its window, so the glass must be in the lid's mesh to move with it.
    // DrawTail leaves it out of the shell.
    if (tail == CarTail::Liftgate) DrawRearScreen(cutter, mesh);
    if (!cutter.HasCabin()) return;
    const float edgeX = LidEdgeX(cutter);
    cutter.Deck(mesh, CarEnd::Rear, {edgeX - 0.008f, edgeX}, kSeam, 0.003f);
    const float cornerX = cutter.surface.WallPosition(cutter.surface.CornerStation(CarEnd::Rear), 1).x;
    // EndStation wants a share of the way out to the corner, not an x: an edge at 0.6 with the
    // corner at 0.8 gives 0.75.
    cutter.LevelSeam(mesh, {stations.to, cutter.surface.EndStation(CarEnd::Rear, edgeX / cornerX)}, 0.988f);
}

void DrawLoadFloor(const PanelCutter& cutter, MeshBuilder& mesh) {
    const BodySurface& surface = cutter.surface;
    const CabinLayout& cabin = cutter.cabin;
    std::vector<float> stations = Steps(surface.EndStation(CarEnd::Rear, 0), surface.CornerStation(CarEnd::Rear), 4);
    stations.push_back(cabin.rearWallZ);
    AddPatch(mesh, stations, {0, 1}, kCarpet, [&](float station, float out) {
        // Finds the wall at the floor's height and goes 0.03 inside it, so that the carpet does
        // not poke through. `out` scales x alone, from the centre line at 0 to the wall at 1.
        const Vec3 edge = surface.Wall(station, surface.LevelAt(station, cabin.loadFloorY)).Lifted(-0.03f).position;
        return SurfacePoint{{out * edge.x, cabin.loadFloorY, edge.z}, kUp};
    });
}

/// The pickup's open load space, and the back of its cab.
void DrawBed(const PanelCutter& cutter, MeshBuilder& mesh) {
    const CabinLayout& cabin = cutter.cabin;
    cutter.Lining(mesh, {cutter.BootLidStation(), cabin.rearWallZ}, cabin.loadFloorY, kPlastic, kDash);
    cutter.Seam(mesh, cabin.rearWallZ - 0.03f, PanelCutter::kSillLevel, 1);
    AddPatch(mesh, cutter.Across({0, 1}), {0, 1}, kPaint, [&](float across, float lower) {
        const Vec3 top = cutter.surface.Roof(cutter.shape.cabinRearZ, across).position;
        return SurfacePoint{{top.x, lower > 0 ? cabin.loadFloorY : top.y, top.z}, -kForward};
    });
    if (!cutter.HasCabin()) return;
    // Four ribs in each half, 0.06 wide: the first runs from x 0.07 to 0.13. They lie just above
    // the load floor, as surfaces at the same height would flicker.
    for (const float x : {0.1f, 0.3f, 0.5f, 0.7f}) {
        const Rect rib{{x - 0.03f, cutter.shape.RearZ() + 0.22f}, {x + 0.03f, cabin.rearWallZ - 0.1f}};
        Use(mesh, kDash).Floor(rib, cabin.loadFloorY + 0.008f);
    }
}

/// The shelf under a saloon's rear window, which shuts the boot off from the cabin.
void DrawParcelShelf(const PanelCutter& cutter, MeshBuilder& mesh) {
    const float frontZ = cutter.cabin.rearWallZ;
    const Vec3 corner = cutter.surface.Belt(frontZ);
    // The rows are the foot of the window, the shelf's edge at the rear wall and the load floor
    // below that edge, so one sheet makes both shelf and partition.
    std::vector<Points> rows(3);
    for (const float across : cutter.Across({0, 1})) {
        rows[0].push_back(cutter.surface.Roof(cutter.shape.cabinRearZ, across).position - kUp * 0.012f);
        rows[1].push_back({across * corner.x, corner.y - 0.012f, frontZ});
        rows[2].push_back({across * corner.x, cutter.cabin.loadFloorY, frontZ});
    }
    Use(mesh, kCarpet).Smooth().Sheet(rows);
}

}  // namespace

void DrawTail(const PanelCutter& cutter, CarParts& parts) {
    const CarTail tail = cutter.shape.tail;
    OnBothSides(parts.Add(CarPartNames::kBootLid, LidJoint(cutter)), [&](MeshBuilder& mesh) { DrawLid(cutter, mesh); });
    OnBothSides(parts[CarPartNames::kShell].mesh, [&](MeshBuilder& mesh) {
        if (tail != CarTail::Liftgate) DrawRearScreen(cutter, mesh);
        if (tail == CarTail::Bed) {
            DrawBed(cutter, mesh);
        } else {
            cutter.Deck(mesh, CarEnd::Rear, {LidEdgeX(cutter), cutter.shape.width}, kPaint);
        }
        // A bed is open, so its floor shows even when the car has no cabin.
        if (cutter.HasCabin() || tail == CarTail::Bed) DrawLoadFloor(cutter, mesh);
        if (!cutter.HasCabin()) return;
        cutter.Jamb(mesh, cutter.BootLidStation(), kBumper);
        if (tail == CarTail::Boot) DrawParcelShelf(cutter, mesh);
    });
}
