/*
 * Draws the body itself: flanks, arches, underside, bonnet, roof, window surrounds and bumpers.
 * `DrawShell` draws the right half once and has it mirrored, so the functions under it work on the
 * right side only; the bumpers become parts of their own. Neighbouring pieces meet at shared
 * stations along the car and shared levels up the wall, where 0 is the foot and 1 the top, so an
 * edge moved in one function must move in its neighbour too. The grain decides how much detail is
 * added.
 */
#include <ranges>

#include "content/cars/car_drawing.h"

using namespace CarLooks;

namespace {

constexpr float kBumper = BodySurface::kBumperLevel;
constexpr float kSill = PanelCutter::kSillLevel;
constexpr float kWellDepth = 0.1f;  // Beyond the tyre's width.

void DrawFlank(const PanelCutter& cutter, MeshBuilder& mesh) {
    const BodySurface& surface = cutter.surface;
    const float front = surface.CornerStation(CarEnd::Front);
    const float rear = surface.CornerStation(CarEnd::Rear);
    // The corners start at the bumper's level, since `DrawBumper` fills the wall below it. At the
    // rear the paint begins at the boot lid's edge and leaves the middle of the tail open.
    cutter.Wall(mesh, {front, surface.EndStation(CarEnd::Front, 0)}, kBumper, 1, kPaint);
    cutter.Wall(mesh, {cutter.BootLidStation(), rear}, kBumper, 1, kPaint);

    const PanelCutter::Edge sillTop = cutter.AboveArches(kSill);
    // The edges run from front to rear, so the last is the lower end of the span.
    const Span doors{cutter.shape.doorEdgesZ.back(), cutter.shape.doorEdgesZ.front()};
    cutter.Wall(mesh, {rear, front}, cutter.AboveArches(0), kSill, cutter.shape.cladding ? kPlastic : kPaint);
    // Without a cabin the doors never open, so the side is one sheet with seams drawn on it.
    if (!cutter.HasCabin()) {
        cutter.Wall(mesh, {rear, front}, sillTop, 1, kPaint);
        for (const float edge : cutter.shape.doorEdgesZ) cutter.Seam(mesh, edge, sillTop, 1);
        return;
    }
    cutter.Wall(mesh, {rear, doors.from}, sillTop, 1, kPaint);
    // The door opening is left empty except for this strip, which fills the margin between the
    // wheel arch and the door's cut-out edge.
    cutter.Wall(mesh, doors, sillTop, cutter.AboveArches(kSill, PanelCutter::kArchMargin), kPaint);
    cutter.Wall(mesh, {doors.to, front}, sillTop, 1, kPaint);
}

/// The flared lip round a wheel opening, and the dark well behind it.
void DrawArch(const PanelCutter& cutter, MeshBuilder& mesh, CarEnd end) {
    const BodySurface& surface = cutter.surface;
    const Vec3 center = surface.WheelCenter(end);
    // Slightly smaller than the hole in the flank, so that the lip covers the cut edge. The
    // coarsest grain draws no lip and uses the exact radius.
    const float inner = surface.ArchRadius() - (cutter.grain == Grain::Far ? 0 : 0.014f);
    // Angles beyond the half circle go straight down to the sill.
    std::vector<float> angles = Steps(0, kPi, cutter.ArchSteps());
    angles.insert(angles.begin(), -1);
    angles.push_back(kPi + 1);
    // An angle outside the half circle is clamped, and the mismatch selects height 0. So -1 gives
    // the station of angle 0, directly below the front end of the arc, and `kPi` + 1 does the same
    // at the rear.
    const auto onWall = [&](float angle, float radius) {
        const float turn = std::clamp(angle, 0.0f, kPi);
        const float station = center.z + radius * std::cos(turn);
        const float y = turn == angle ? center.y + radius * std::sin(turn) : 0;
        return surface.WallPosition(station, surface.LevelAt(station, y));
    };
    const auto lipEdge = [&](float angle) {
        const Vec3 point = onWall(angle, inner);
        // The lip aims for 12 mm beyond the tyre's outer face, so that the wheel sits under it.
        // The flare is nothing at the sill and reaches its full measure at half the inner radius
        // above the wheel's centre, which is 30 degrees up the arc.
        const float flare = center.x + cutter.shape.wheelWidth / 2 + 0.012f;
        const float flared =
            cutter.grain == Grain::Far ? 0 : InverseLerp(cutter.shape.sillHeight, center.y + inner / 2, point.y);
        return Vec3(Lerp(point.x + 0.004f, flare, 0.8f * flared), point.y, point.z);
    };

    if (cutter.grain > Grain::Far) {
        const float width = cutter.shape.cladding ? 0.075f : 0.06f;
        // A painted lip stops short of the rear bumper's black valance.
        const std::vector<float> lipAngles(angles.begin(),
                                           angles.end() - (end == CarEnd::Rear && !cutter.shape.cladding ? 2 : 0));
        AddPatch(mesh, lipAngles, {0, 1}, cutter.shape.cladding ? kPlastic : kPaint, [&](float angle, float outer) {
            const Vec3 point = outer > 0 ? onWall(angle, inner + width) + kRight * 0.003f : lipEdge(angle);
            // The normal faces straight out at the inner edge and leans about 24 degrees away from
            // the wheel at the outer edge, which makes a flat strip look rounded.
            return SurfacePoint{point,
                                Normalized(kRight + Normalized((point - center) * Vec3(0, 1, 1)) * 0.45f * outer)};
        });
    }

    const float wellX = center.x - cutter.shape.wheelWidth / 2 - kWellDepth;
    Points rim;
    Points back;
    for (const float angle : angles) {
        // The well starts from the same points as the lip's inner edge, so no gap opens between
        // them. The back copies their height and station, which keeps the well's wall straight
        // across the car.
        rim.push_back(lipEdge(angle));
        back.push_back({wellX, rim.back().y, rim.back().z});
    }
    Use(mesh, kShadow).Smooth().Sheet({rim, back}).Polygon(back);
}

void DrawUnderside(const PanelCutter& cutter, MeshBuilder& mesh) {
    const BodySurface& surface = cutter.surface;
    const auto plate = [&](const std::vector<float>& stations, float maxX) {
        AddPatch(mesh, stations, {0, 1}, kShadow, [&](float station, float out) {
            // A plate ends 1 cm inside the wall or at `maxX`, whichever is nearer the middle.
            // Passing the car's full width leaves the wall to decide.
            const Vec3 edge = surface.WallPosition(station, 0);
            return SurfacePoint{{out * std::min(edge.x - 0.01f, maxX), edge.y + 0.005f, edge.z}, -kUp};
        });
    };
    // Stations count from midway between the axles, so the negative of this is the front edge of
    // the rear arch.
    const float between = surface.AxleZ(CarEnd::Front) - surface.ArchRadius();
    plate({-between, between}, cutter.shape.width);
    for (const CarEnd end : {CarEnd::Front, CarEnd::Rear}) {
        // Beside the wheels the plate must stop at the back of the well, at the same x as in
        // `DrawArch`, or it would cut through the wheel opening.
        const float wellX = surface.WheelCenter(end).x - cutter.shape.wheelWidth / 2 - kWellDepth;
        plate({SignOf(end) * between, surface.CornerStation(end)}, wellX);
        plate(Steps(surface.CornerStation(end), surface.EndStation(end, 0), 2), cutter.shape.width);
    }
}

void DrawBonnet(const PanelCutter& cutter, MeshBuilder& mesh) {
    const BodySurface& surface = cutter.surface;
    cutter.Deck(mesh, CarEnd::Front, {0, cutter.shape.width}, kPaint);
    if (!cutter.HasCabin()) return;
    const Span stations{cutter.shape.cowlZ, surface.EndStation(CarEnd::Front, 0)};
    cutter.LevelSeam(mesh, stations, 0.985f);
    // The scuttle: a black strip that beds the windscreen.
    AddPatch(mesh, cutter.Across({0, PanelCutter::kWindscreenAcross}), {0, 1}, kPlastic,
             [&](float across, float ahead) {
                 // The strip's rear edge lies on the windscreen 2 cm behind the cowl, and its
                 // front edge on the bonnet 6 cm ahead of it, so it covers the join between the
                 // two surfaces.
                 const Vec3 foot = surface.Roof(cutter.shape.cowlZ - 0.02f * (1 - ahead), across).position;
                 return (ahead > 0 ? surface.Deck(foot.x, foot.z + 0.06f) : SurfacePoint{foot, kUp}).Lifted(0.005f);
             });
}

void DrawRoof(const PanelCutter& cutter, MeshBuilder& mesh) {
    const CarShape& shape = cutter.shape;
    const Span windscreen = cutter.Windscreen();
    const Span rearScreen = cutter.RearScreen();
    // Without a window below it, the side sinks into the shoulder, which leaves no crack between them.
    const auto bottom = [&](float z) {
        const float glassTop = cutter.surface.GlassHeight(z);
        return glassTop > 0 ? glassTop : -0.012f;
    };
    // Gathered separately because `AddLined` gives these panels the headlining as well. The
    // windscreen goes straight into the mesh below and gets none.
    MeshBuilder panels;
    // Beside the screens only the outer strips are painted, which form the pillars; between the
    // screens the roof runs the full width. The rear window's opening is left empty here.
    cutter.Roof(panels, windscreen, {PanelCutter::kWindscreenAcross, 1}, kPaint);
    cutter.Roof(panels, {rearScreen.to, windscreen.from}, {0, 1}, kPaint);
    cutter.Roof(panels, {shape.cabinRearZ, rearScreen.to}, {PanelCutter::kWindscreenAcross, 1}, kPaint);
    cutter.Side(
        panels, {shape.cabinRearZ, shape.cowlZ}, bottom, [&](float z) { return cutter.surface.SideHeight(z); }, kPaint);
    cutter.AddLined(mesh, panels, kHeadlining);
    cutter.Roof(mesh, windscreen, {0, PanelCutter::kWindscreenAcross}, cutter.WindowLook());
}

/// The pillars between the side windows, the window behind the last door, and the trim round them all.
void DrawWindowFrames(const PanelCutter& cutter, MeshBuilder& mesh) {
    const CarShape& shape = cutter.shape;
    const PanelCutter::Edge glassTop = [&](float z) { return cutter.surface.GlassHeight(z); };
    const Span windows{shape.glassFootZ, cutter.surface.GlassFrontZ()};
    // From far away one dark strip stands for the windows, pillars and trim together.
    if (cutter.grain == Grain::Far) return cutter.Side(mesh, windows, 0, glassTop, kDarkGlass);

    MeshBuilder pillars;
    // The first edge is the front of the first door, where no pillar stands. Edges behind the last
    // window are skipped too.
    for (const float edge : shape.doorEdgesZ | std::views::drop(1)) {
        if (edge < windows.from) continue;
        const Span pillar{edge - PanelCutter::kPillarHalfWidth, edge + PanelCutter::kPillarHalfWidth};
        cutter.Side(pillars, pillar, 0, glassTop, kPlastic, 0.004f);
    }
    cutter.AddLined(mesh, pillars, kTrim);

    // With a cabin, the windows beside the doors are left out and only the glass behind the last
    // door is fixed. Without one, the fixed glass covers the whole row.
    const float fixedFront = cutter.HasCabin() ? shape.doorEdgesZ.back() : windows.to;
    if (fixedFront > windows.from) cutter.Side(mesh, {windows.from, fixedFront}, 0, glassTop, cutter.WindowLook());
    if (!cutter.HasCabin()) return;
    const Look trim = shape.face == CarFace::Formal || shape.face == CarFace::Sleek ? kChrome : kBlackGloss;
    // The trim reaches from 14 mm below the glass's top to 6 mm above it. Where the glass tapers
    // to 10 mm, the lower edge would be at -0.004, so it is held at 0.
    cutter.Side(
        mesh, windows, [&](float z) { return std::max(0.0f, glassTop(z) - 0.014f); },
        [&](float z) { return glassTop(z) + 0.006f; }, trim, 0.005f);
    if (fixedFront > windows.from) cutter.Side(mesh, {windows.from, fixedFront}, 0, 0.018f, trim, 0.005f);
}

void DrawRoofRail(const PanelCutter& cutter, MeshBuilder& mesh) {
    Points path;
    for (const float z : Steps(cutter.shape.roofRearZ + 0.2f, cutter.shape.roofFrontZ - 0.3f, 3)) {
        path.push_back(cutter.surface.Roof(z, 0.86f).position + kUp * 0.045f);
    }
    // The path runs from rear to front. Its middle floats 45 mm above the roof, and the added ends
    // drop 55 and 50 mm, so that they finish slightly below the roof points they start from.
    path.insert(path.begin(), path.front() + Vec3(0, -0.055f, -0.1f));
    path.push_back(path.back() + Vec3(0, -0.05f, 0.14f));
    Use(mesh, kAlloy).Smooth(100).Tube(path, 0.018f, 4);
}

void DrawBumper(const PanelCutter& cutter, CarParts& parts, CarEnd end) {
    const BodySurface& surface = cutter.surface;
    const Span stations{surface.CornerStation(end), surface.EndStation(end, 0)};
    const CarFace face = cutter.shape.face;
    const float cladTo = end == CarEnd::Rear || cutter.shape.cladding ? 0.26f : 0.06f;
    // The level where black plastic gives way to paint. On the front of a working car it equals
    // the bumper's top, so the painted strip has no height and the bumper is black throughout.
    const float valance = face == CarFace::Working ? (end == CarEnd::Front ? kBumper : 0.32f) : cladTo;
    const char* name = end == CarEnd::Front ? CarPartNames::kFrontBumper : CarPartNames::kRearBumper;
    // Clearing x puts the pivot on the car's centre line, as one part holds both halves of the
    // bumper.
    const Vec3 pivot = surface.WallPosition(stations.to, kBumper / 2) * Vec3(0, 1, 1);
    OnBothSides(parts.Add(name, {{pivot}}), [&](MeshBuilder& mesh) {
        cutter.Wall(mesh, stations, 0, valance, face == CarFace::Rugged ? kAlloy : kPlastic);
        cutter.Wall(mesh, stations, valance, kBumper, kPaint);
    });
    // At the lower grains the bumper is merged into the shell and cannot come off, so nothing
    // behind it needs drawing.
    if (cutter.grain < Grain::Player) return;
    // What shows when the bumper has come off.
    OnBothSides(parts[CarPartNames::kShell].mesh, [&](MeshBuilder& mesh) {
        // Set 3 cm inside the wall, and carried 0.1 above the bumper's level so that no gap shows
        // along the upper edge.
        AddPatch(mesh, Steps(stations.from, stations.to, 4), {0, kBumper, kBumper + 0.1f}, kShadow,
                 [&](float station, float level) { return surface.Wall(station, level).Lifted(-0.03f); });
    });
}

}  // namespace

void DrawShell(const PanelCutter& cutter, CarParts& parts) {
    OnBothSides(parts[CarPartNames::kShell].mesh, [&](MeshBuilder& mesh) {
        DrawFlank(cutter, mesh);
        DrawUnderside(cutter, mesh);
        DrawBonnet(cutter, mesh);
        DrawRoof(cutter, mesh);
        DrawWindowFrames(cutter, mesh);
        for (const CarEnd end : {CarEnd::Front, CarEnd::Rear}) DrawArch(cutter, mesh, end);
        if (cutter.shape.roofRails && cutter.grain > Grain::Far) DrawRoofRail(cutter, mesh);
    });
    // Kept out of the mirrored drawing above, because `DrawBumper` mirrors its own halves and
    // writes to parts of its own.
    for (const CarEnd end : {CarEnd::Front, CarEnd::Rear}) DrawBumper(cutter, parts, end);
}
