/*
 * Draws the inside of a car, from the tub and dashboard to the seats, at positions that come
 * mostly from the CabinLayout. DrawCabin runs the steps. The tub and dashboard functions draw the
 * half from x = 0 outwards and OnBothSides supplies the other, while the console and seats are
 * drawn outside it. Most of the geometry goes into the kCabin part; the driver's seat and the
 * mirror glass are parts of their own, with their own pivots.
 */
#include "content/cars/car_drawing.h"

using namespace CarLooks;

namespace {

// Negative degrees about x lean the back towards -z: a back 0.56 high ends about 0.16 further to
// the rear.
constexpr float kSeatRecline = -17;

Look Upholstery(const PanelCutter& cutter, float shade = 1) {
    return {Finish::Matte, cutter.shape.upholstery.Scaled(shade)};
}

/// The floor, and the trim wherever the wall is not a door.
void DrawTub(const PanelCutter& cutter, MeshBuilder& mesh) {
    const CarShape& shape = cutter.shape;
    const CabinLayout& cabin = cutter.cabin;
    const BodySurface& surface = cutter.surface;
    const Span doors{shape.doorEdgesZ.back(), shape.doorEdgesZ.front()};
    // The lining reaches a little below the floor so that no gap shows between them, but over a
    // wheel it has to stop near the arch, so the higher of the two counts. Towards the rear corner
    // it ends at the load floor instead.
    const PanelCutter::Edge bottomY = [&](float station) {
        return station < surface.CornerStation(CarEnd::Rear) + 0.01f
                   ? cabin.loadFloorY
                   : std::max(cabin.floorY - 0.03f, surface.ArchY(station, 0) - 0.016f);
    };
    // Behind the last window the ledge is body-coloured, in case a sliver of it shows outside.
    const float blindZ = std::min(shape.glassFootZ, doors.from);
    cutter.Lining(mesh, {shape.tail == CarTail::Bed ? cabin.rearWallZ : cutter.BootLidStation(), blindZ}, bottomY,
                  shape.face == CarFace::Working ? kPaint : kDash, kTrim);
    // The linings leave out the stretch between the outermost door edges. If the glass foot is
    // ahead of the rearmost door edge, blindZ equals doors.from and this piece has no length.
    cutter.Lining(mesh, {blindZ, doors.from}, bottomY, kDash, kTrim);
    cutter.Lining(mesh, {doors.to, std::max(shape.cowlZ, cabin.firewallZ)}, bottomY, kDash, kTrim);
    const PanelCutter::Edge doorBottom = cutter.AboveArches(PanelCutter::kSillLevel);
    for (const float edge : shape.doorEdgesZ) cutter.Jamb(mesh, edge, doorBottom(edge));

    // The floor is narrow between the wheel wells, and steps down to the sills between the axles.
    const float between = surface.AxleZ(CarEnd::Front) - surface.ArchRadius();
    const float wellX = surface.WheelCenter(CarEnd::Rear).x - shape.wheelWidth / 2 - 0.1f;
    const float innerX = cutter.LiningTop(0).x + 0.01f;
    const Vec3 sill = surface.WallPosition(0, PanelCutter::kSillLevel);
    Use(mesh, kCarpet).Floor(Rect{{0, cabin.rearWallZ}, {wellX, cabin.firewallZ}}, cabin.floorY);
    const auto section = [&](float z) -> Points {
        return {{wellX, cabin.floorY, z}, {innerX, cabin.floorY, z}, {innerX, sill.y, z}, {sill.x - 0.01f, sill.y, z}};
    };
    // The axles are equally far from the origin, so one number serves both ends: with the front
    // axle at 1.3 and an arch radius of 0.36, the lowered floor runs from -0.94 to 0.94, or as far
    // as the rear wall and firewall allow.
    mesh.Flat().Sheet({section(std::max(-between, cabin.rearWallZ)), section(std::min(between, cabin.firewallZ))});

    const bool cab = shape.tail == CarTail::Bed;
    const float top = cab ? surface.Belt(cabin.rearWallZ).y : cabin.loadFloorY + 0.02f;
    const float overWell = std::max(cabin.floorY, surface.ArchY(cabin.rearWallZ, 0) - 0.012f);
    const float z = cabin.rearWallZ + 0.004f;
    // The rear wall, with a notch in its outer lower corner for the wheel well. With a bed behind,
    // it rises to the belt; otherwise it ends just above the load floor.
    mesh.Polygon({{0, cabin.floorY, z},
                  {0, top, z},
                  {innerX, top, z},
                  {innerX, overWell, z},
                  {wellX - 0.005f, overWell, z},
                  {wellX - 0.005f, cabin.floorY - 0.01f, z}});
}

void DrawDashboard(const PanelCutter& cutter, MeshBuilder& mesh) {
    const CabinLayout& cabin = cutter.cabin;
    // The lower limit wins, so the top stays at least 0.25 below the eye. An eye at 1.15 and a
    // belt at 0.9 give 0.90, not 0.94.
    const float top = std::min(cabin.eye.y - 0.25f, cutter.shape.beltHeight + 0.04f);
    const float halfWidth = cutter.LiningTop(cabin.dashZ).x + 0.005f;
    // In (z, y), from the brow down to the floor.
    const Outline profile{{cabin.dashZ + 0.14f, top + 0.012f},  {cabin.dashZ + 0.03f, top - 0.008f},
                          {cabin.dashZ, top - 0.05f},           {cabin.dashZ + 0.005f, top - 0.13f},
                          {cabin.dashZ + 0.015f, top - 0.145f}, {cabin.dashZ + 0.1f, top - 0.3f},
                          {cabin.firewallZ, top - 0.33f},       {cabin.firewallZ, cabin.floorY}};
    std::vector<Points> rows(profile.size() + 1);
    for (const float across : cutter.Across({0, 1})) {
        rows[0].push_back(cutter.surface.Roof(cutter.shape.cowlZ, across).position - Vec3(0.005f * across, 0.004f, 0));
        for (size_t i = 0; i < profile.size(); ++i)
            rows[i + 1].push_back({across * halfWidth, profile[i].y, profile[i].x});
    }
    // One look for each strip between neighbouring rows, from the windscreen's foot down: nine
    // rows, eight looks, so a new profile point needs a new look. The rows are reversed below,
    // which is why the index counts back: row 0 then takes looks[7], the carpet.
    const std::array looks{kDash,   kDash,  kDash, kTrim, kAlloy, Look{Finish::Sheet, cutter.shape.upholstery},
                           kShadow, kCarpet};
    std::ranges::reverse(rows);
    mesh.Smooth(45).Sheet(rows, [&](int row, int) {
        Use(mesh, looks[looks.size() - 1 - row]);
        return true;
    });
    Points end;
    for (size_t row = 1; row + 1 < rows.size(); ++row) end.push_back(rows[row].back());
    end.push_back({halfWidth, rows.back().back().y, std::max(cabin.firewallZ, cutter.shape.cowlZ)});
    Use(mesh, kDash).Polygon(end);

    if (cutter.grain < Grain::Player) return;
    for (const float x : {0.075f, halfWidth - 0.09f}) {
        const auto onDash = mesh.At({x, top - 0.088f, cabin.dashZ - 0.003f}, 180);
        Use(mesh, kShadow).Panel({}, {0.12f, 0.05f});
        for (const float y : {-0.01f, 0.01f}) Use(mesh, kAlloy).Panel({0, y, 0.003f}, {0.11f, 0.003f});
    }
}

/// The tunnel between the seats, the radio above it and the mirror on the windscreen, whose glass is a part of its own
/// that faces the driver, so that a picture from a camera that looks back shows the right way round for a mirror.
void DrawConsole(const PanelCutter& cutter, CarParts& parts) {
    MeshBuilder& mesh = parts[CarPartNames::kCabin].mesh;
    const CabinLayout& cabin = cutter.cabin;
    // DrawPedalsAndLevers works out the same height for the pivots of the gear lever and
    // handbrake, so the two must change together.
    const float tunnel = cabin.hip.y + 0.02f;
    const float stackTop = cabin.eye.y - 0.39f;
    const Outline profile{{cabin.hip.z - 0.25f, cabin.floorY}, {cabin.hip.z - 0.22f, tunnel},
                          {cabin.dashZ - 0.07f, tunnel},       {cabin.dashZ - 0.01f, stackTop},
                          {cabin.dashZ + 0.2f, stackTop},      {cabin.dashZ + 0.2f, cabin.floorY}};
    Use(mesh, kDash).Flat().ExtrudeX(profile, -0.1f, 0.1f);
    for (const float x : {-0.06f, 0.0f, 0.06f}) {
        const Vec3 knob(x, stackTop - 0.045f, cabin.dashZ - 0.01f);
        Use(mesh, kAlloy).Smooth(70).Cylinder(knob, knob - kForward * 0.03f, 0.017f, 8, Caps::End);
    }
    {
        // A yaw of 180 would face straight back, and the further 12 degrees turn the radio towards
        // the driver at -x. The braces end this placement, since the mirror below is given in the
        // car's space.
        const auto radio = mesh.At({{0, cabin.eye.y - 0.25f, cabin.dashZ - 0.005f}, FromEuler(-10, 192, 0)});
        Use(mesh, kShadow).Box({}, {0.22f, 0.115f, 0.02f});
        Use(mesh, {Finish::Backlit, Color::Hex(0x16293B)}).Panel({0, 0, 0.012f}, {0.2f, 0.095f});
        Use(mesh, {Finish::Backlit, Color::Hex(0x3F9BD8)}).Panel({0.058f, 0, 0.014f}, {0.055f, 0.055f});
        Use(mesh, {Finish::Backlit, Color::Hex(0x9DB4C7)}).Panel({-0.035f, 0.016f, 0.014f}, {0.1f, 0.009f});
        mesh.Panel({-0.02f, -0.004f, 0.014f}, {0.07f, 0.006f}).Panel({-0.035f, -0.024f, 0.014f}, {0.1f, 0.003f});
    }
    const Vec3 header = cutter.surface.Roof(cutter.Windscreen().from, 0).position;
    const Vec3 mirror = header + Vec3(0, -0.075f, 0.01f);
    Use(mesh, kRubber).Beam(header + Vec3(0, -0.004f, -0.04f), mirror + kForward * 0.015f, {0.014f, 0.014f});
    constexpr float kAim = 196;
    const auto aimed = mesh.At(mirror, kAim);
    mesh.Smooth(60).BevelledBox({}, {0.18f, 0.052f, 0.024f}, 0.01f);
    MeshBuilder& glass = parts.Add(CarPartNames::kRearViewMirror, {{mirror, AngleAxis(kAim, kUp)}});
    // The glass is drawn from the car's space like the rest, so it needs the pose again. Its panel
    // at 0.013 lies just in front of the housing, whose face is at 0.012.
    const auto facing = glass.At(mirror, kAim);
    Use(glass, {Finish::Metal, Color::Hex(0xA9BFD0)}).Panel({0, 0, 0.013f}, {0.162f, 0.036f});
}

void Cushion(const PanelCutter& cutter, MeshBuilder& mesh, Vec3 center, Vec3 size, float bevel) {
    if (cutter.grain == Grain::Player) {
        mesh.Smooth(60).BevelledBox(center, size, bevel);
    } else {
        mesh.Box(center, size - bevel / 2);
    }
}

/// A seat for someone whose hip is at `hip`, with a head rest at each of `heads` (x from the hip).
void DrawSeat(const PanelCutter& cutter, MeshBuilder& mesh, Vec3 hip, float width, float backHeight,
              std::initializer_list<float> heads) {
    const auto placed = mesh.At(hip);
    const float base = hip.y - cutter.cabin.floorY;
    // The minimum serves low seats: a hip 0.4 above the floor gives a height of 0.26, while one at
    // 0.15 would give 0.01 and gets 0.02.
    Use(mesh, kPlastic).Block({0, -base, 0.1f}, {width - 0.08f, std::max(0.02f, base - 0.14f), 0.42f});
    Cushion(cutter, Use(mesh, Upholstery(cutter)), {0, -0.12f, 0.12f}, {width, 0.14f, 0.52f}, 0.045f);
    // From here y runs up along the leaning back, so the cushion, head rests and panels below need
    // no angles of their own.
    const auto reclined = mesh.At({{0, -0.1f, -0.18f}, AngleAxis(kSeatRecline, kRight)});
    Cushion(cutter, mesh, {0, backHeight / 2, 0}, {width, backHeight, 0.13f}, 0.05f);
    for (const float x : heads) {
        Cushion(cutter, Use(mesh, Upholstery(cutter)), {x, backHeight + 0.06f, 0}, {0.23f, 0.17f, 0.09f}, 0.035f);
        if (cutter.grain == Grain::Player)
            Use(mesh, Upholstery(cutter, 0.7f)).Panel({x, backHeight / 2, 0.067f}, {0.24f, backHeight - 0.12f});
    }
}

}  // namespace

void DrawCabin(const PanelCutter& cutter, CarParts& parts) {
    if (!cutter.HasCabin()) return;
    const CabinLayout& cabin = cutter.cabin;
    // Used again after parts.Add, so it relies on CarParts leaving its builders in place when one
    // is added.
    MeshBuilder& mesh = parts[CarPartNames::kCabin].mesh;
    OnBothSides(mesh, [&](MeshBuilder& half) {
        DrawTub(cutter, half);
        DrawDashboard(cutter, half);
    });
    if (cutter.grain == Grain::Player) DrawConsole(cutter, parts);

    DrawSeat(cutter, parts.Add(CarPartNames::kDriverSeat, {{cabin.hip}}), cabin.hip, 0.48f, 0.56f, {0});
    DrawSeat(cutter, mesh, cabin.hip * Vec3(-1, 1, 1), 0.48f, 0.56f, {0});
    if (cutter.shape.rearSeats) {
        // Fits between the wheel wells, 0.01 narrower on each side than wellX in DrawTub: a wheel
        // centre at 0.75 and a width of 0.2 give 1.08.
        const float width = 2 * (cutter.surface.WheelCenter(CarEnd::Rear).x - cutter.shape.wheelWidth / 2 - 0.11f);
        DrawSeat(cutter, mesh, {0, cabin.hip.y, cabin.rearWallZ + 0.36f}, width, 0.5f, {-0.3f, 0.3f});
    }
}
