/*
 * Draws what gives a car's nose and tail their character: lamps, grilles, trim, number plates and
 * exhausts. FaceOf turns the car's face into lists of patches, and DrawPatch shapes each one
 * through a PatchOutline as a mesh for the right half only. Lamps then go to lamp parts of their
 * own, while the rest is added on both sides to whichever bumper, boot lid or shell carries it.
 * PlateSpots fixes where the plates sit, for the blank ones drawn here and for the characters that
 * DrawPlateNumber adds separately.
 */
#include "content/cars/car_drawing.h"

using namespace CarLooks;

namespace {

/// What is laid on the nose or tail. Later ones lie over earlier ones.
enum class Inlay { Surround, Housing, Grille, Reflector, Head, Tail, Reverse, Indicator };

/// A patch on the wall, from one share of the half width to another. A negative `from` crosses the centre line.
struct Patch {
    Inlay inlay;
    Span across;
    Span inner;           // Its lower and upper level at the inner end...
    Span outer;           // ...and at the outer end.
    float roundness = 0;  // The power of a superellipse; 0 for square ends.
    // How many bright bars cross the patch, evenly spaced over its height. Lamps ignore it.
    int bars = 0;
};

// Everything that differs between faces. The plate levels are on the same scale as the patches'
// levels.
struct Face {
    std::vector<Patch> front;
    std::vector<Patch> rear;
    float frontPlateLevel;
    float rearPlateLevel;
};

// Builds new lists at each call, so the caller must keep the result for as long as it uses a patch
// from it.
Face FaceOf(CarFace face) {
    using enum Inlay;
    switch (face) {
        case CarFace::Friendly:
            // Read as: from 0.5 to 0.95 of the half width, between levels 0.6 and 0.86 at the
            // inner end and 0.68 and 0.96 at the outer. The housing therefore climbs and grows
            // taller towards the side of the car.
            return {{{Housing, {0.5f, 0.95f}, {0.6f, 0.86f}, {0.68f, 0.96f}, 3},
                     {Head, {0.55f, 0.85f}, {0.645f, 0.835f}, {0.68f, 0.9f}, 2.6f},
                     {Indicator, {0.87f, 0.935f}, {0.72f, 0.88f}, {0.74f, 0.89f}},
                     {Grille, {-0.46f, 0.46f}, {0.64f, 0.78f}, {0.64f, 0.78f}, 5, 1},
                     {Grille, {-0.58f, 0.58f}, {0.12f, 0.43f}, {0.12f, 0.43f}, 4},
                     {Housing, {0.68f, 0.86f}, {0.17f, 0.37f}, {0.17f, 0.37f}, 2.5f}},
                    {{Housing, {0.53f, 0.98f}, {0.675f, 0.93f}, {0.64f, 0.95f}},
                     {Tail, {0.56f, 0.97f}, {0.765f, 0.91f}, {0.735f, 0.925f}},
                     {Reverse, {0.56f, 0.72f}, {0.7f, 0.76f}, {0.69f, 0.75f}},
                     {Indicator, {0.72f, 0.93f}, {0.69f, 0.75f}, {0.67f, 0.73f}},
                     {Reflector, {0.6f, 0.82f}, {0.3f, 0.34f}, {0.3f, 0.34f}}},
                    0.32f,
                    0.38f};
        case CarFace::Formal:
            // The grille below is smaller than this surround by 0.025 at each end and 0.03 above
            // and below, which leaves a chrome frame showing around it. Both cross the centre, so
            // that their rounding applies to the outer ends alone.
            return {{{Surround, {-0.42f, 0.42f}, {0.555f, 0.9f}, {0.555f, 0.9f}, 9},
                     {Grille, {-0.395f, 0.395f}, {0.585f, 0.87f}, {0.585f, 0.87f}, 9, 3},
                     {Housing, {0.47f, 0.96f}, {0.63f, 0.85f}, {0.7f, 0.9f}},
                     {Head, {0.5f, 0.86f}, {0.67f, 0.825f}, {0.7f, 0.85f}},
                     {Indicator, {0.875f, 0.95f}, {0.705f, 0.855f}, {0.725f, 0.875f}},
                     {Grille, {0, 0.52f}, {0.12f, 0.3f}, {0.12f, 0.3f}},
                     {Grille, {0.6f, 0.9f}, {0.12f, 0.3f}, {0.12f, 0.4f}, 0, 1}},
                    {{Surround, {0, 0.52f}, {0.85f, 0.875f}, {0.85f, 0.875f}},
                     {Housing, {0.525f, 0.985f}, {0.695f, 0.902f}, {0.705f, 0.902f}},
                     {Tail, {0.54f, 0.98f}, {0.76f, 0.89f}, {0.77f, 0.89f}},
                     {Reverse, {0.54f, 0.7f}, {0.71f, 0.76f}, {0.7f, 0.765f}},
                     {Indicator, {0.7f, 0.96f}, {0.7f, 0.765f}, {0.72f, 0.77f}},
                     {Reflector, {0.62f, 0.86f}, {0.3f, 0.335f}, {0.3f, 0.335f}}},
                    0.38f,
                    0.7f};
        case CarFace::Sleek:
            // A patch that starts at 0 meets its own mirror image on the centre line, and the two
            // read as one.
            return {{{Grille, {0, 0.5f}, {0.6f, 0.85f}, {0.66f, 0.85f}, 0, 2},
                     {Housing, {0.5f, 0.97f}, {0.66f, 0.85f}, {0.76f, 0.91f}},
                     {Head, {0.53f, 0.92f}, {0.735f, 0.835f}, {0.78f, 0.875f}},
                     {Indicator, {0.68f, 0.9f}, {0.4f, 0.44f}, {0.41f, 0.45f}},
                     {Grille, {0.68f, 0.9f}, {0.28f, 0.4f}, {0.26f, 0.41f}},
                     {Grille, {0, 0.58f}, {0.2f, 0.44f}, {0.26f, 0.44f}},
                     {Surround, {0, 0.5f}, {0.02f, 0.16f}, {0.02f, 0.13f}}},
                    {{Housing, {0, 0.52f}, {0.84f, 0.91f}, {0.84f, 0.91f}},
                     {Housing, {0.525f, 0.985f}, {0.755f, 0.93f}, {0.735f, 0.94f}},
                     {Tail, {0.54f, 0.98f}, {0.82f, 0.92f}, {0.8f, 0.93f}},
                     {Reverse, {0.6f, 0.76f}, {0.765f, 0.815f}, {0.76f, 0.81f}},
                     {Indicator, {0.76f, 0.96f}, {0.76f, 0.81f}, {0.75f, 0.805f}},
                     {Surround, {0, 0.5f}, {0.02f, 0.15f}, {0.02f, 0.12f}}},
                    0.35f,
                    0.69f};
        case CarFace::Rugged:
            return {{{Surround, {0, 0.6f}, {0.555f, 0.94f}, {0.555f, 0.94f}},
                     {Grille, {0, 0.565f}, {0.585f, 0.91f}, {0.585f, 0.91f}, 0, 2},
                     {Housing, {0.6f, 0.97f}, {0.62f, 0.91f}, {0.66f, 0.91f}},
                     {Head, {0.63f, 0.93f}, {0.725f, 0.885f}, {0.735f, 0.885f}},
                     {Indicator, {0.63f, 0.93f}, {0.645f, 0.7f}, {0.665f, 0.715f}},
                     {Grille, {0, 0.56f}, {0.28f, 0.46f}, {0.28f, 0.46f}},
                     {Housing, {0.7f, 0.88f}, {0.31f, 0.44f}, {0.31f, 0.44f}}},
                    {{Housing, {0, 0.14f}, {0.83f, 0.9f}, {0.83f, 0.9f}},
                     {Housing, {0.805f, 0.978f}, {0.575f, 0.945f}, {0.575f, 0.945f}},
                     {Tail, {0.82f, 0.97f}, {0.72f, 0.93f}, {0.72f, 0.93f}},
                     {Reverse, {0.82f, 0.97f}, {0.66f, 0.72f}, {0.66f, 0.72f}},
                     {Indicator, {0.82f, 0.97f}, {0.59f, 0.66f}, {0.59f, 0.66f}}},
                    0.2f,
                    0.37f};
        case CarFace::Working:
            return {{{Grille, {0, 0.52f}, {0.56f, 0.86f}, {0.6f, 0.86f}, 0, 3},
                     {Housing, {0.55f, 0.96f}, {0.62f, 0.86f}, {0.7f, 0.96f}},
                     {Head, {0.58f, 0.87f}, {0.655f, 0.84f}, {0.69f, 0.89f}},
                     {Indicator, {0.885f, 0.95f}, {0.7f, 0.895f}, {0.72f, 0.93f}},
                     {Grille, {0, 0.55f}, {0.1f, 0.24f}, {0.1f, 0.24f}}},
                    {{Housing, {0, 0.3f}, {0.76f, 0.8f}, {0.76f, 0.8f}},
                     {Housing, {0.805f, 0.968f}, {0.555f, 0.96f}, {0.555f, 0.96f}},
                     {Tail, {0.82f, 0.96f}, {0.72f, 0.95f}, {0.72f, 0.95f}},
                     {Reverse, {0.82f, 0.96f}, {0.65f, 0.72f}, {0.65f, 0.72f}},
                     {Indicator, {0.82f, 0.96f}, {0.57f, 0.65f}, {0.57f, 0.65f}}},
                    0.36f,
                    0.66f};
        // Racing uses the table after the switch, which also gives the function a result on every
        // path.
        case CarFace::Racing: break;
    }
    return {{{Housing, {0.5f, 0.95f}, {0.66f, 0.8f}, {0.8f, 0.98f}},
             {Head, {0.55f, 0.87f}, {0.705f, 0.8f}, {0.78f, 0.915f}},
             {Indicator, {0.88f, 0.935f}, {0.785f, 0.92f}, {0.815f, 0.95f}},
             {Grille, {0, 0.5f}, {0.1f, 0.48f}, {0.1f, 0.42f}},
             {Grille, {0.58f, 0.9f}, {0.1f, 0.36f}, {0.1f, 0.49f}}},
            {{Housing, {0, 0.52f}, {0.72f, 0.9f}, {0.72f, 0.9f}},
             {Housing, {0.52f, 0.95f}, {0.72f, 0.9f}, {0.75f, 0.9f}},
             {Tail, {0.54f, 0.94f}, {0.805f, 0.885f}, {0.805f, 0.885f}},
             {Reverse, {0.54f, 0.68f}, {0.74f, 0.785f}, {0.745f, 0.785f}},
             {Indicator, {0.7f, 0.92f}, {0.745f, 0.785f}, {0.76f, 0.79f}},
             {Grille, {0.62f, 0.9f}, {0.3f, 0.4f}, {0.3f, 0.47f}}},
            0.27f,
            0.39f};
}

Look LookOf(Inlay inlay) {
    switch (inlay) {
        case Inlay::Surround: return kChrome;
        case Inlay::Housing: return kBlackGloss;
        case Inlay::Grille: return kShadow;
        case Inlay::Head: return {Finish::Gloss, Color::Hex(0xC5D3DF)};
        case Inlay::Reverse: return {Finish::Gloss, Color::Hex(0xA9AFB4)};
        case Inlay::Indicator: return {Finish::Gloss, Color::Hex(0xA85A10)};
        case Inlay::Reflector:
        case Inlay::Tail: break;
    }
    return kRedLens;
}

// Relies on the order of the enumerators: one that is not a lamp has to come before Head.
bool IsLamp(Inlay inlay) { return inlay >= Inlay::Head; }
// Lifts the layers off the wall by different amounts so that they do not flicker through each
// other: chrome lowest, then housings, grilles and reflectors, then lenses.
float LiftOf(Inlay inlay) { return IsLamp(inlay) ? 0.016f : inlay == Inlay::Surround ? 0.007f : 0.011f; }

/// A patch's outline as functions of the station.
class PatchOutline {
public:
    PatchOutline(const PanelCutter& cutter, CarEnd end, const Patch& patch) : patch_(patch) {
        const BodySurface& surface = cutter.surface;
        // Only the right half is built, so a patch that crosses the centre starts at the centre
        // line here.
        const float inner = surface.EndStation(end, std::max(patch.across.from, 0.0f));
        const float outer = surface.EndStation(end, patch.across.to);
        // The full extent, needed for the rounding. Only the sign of a negative `from` counts: the
        // far end is the outer end reflected about the centre, so such a patch is always
        // symmetric.
        whole_ = {patch.across.from < 0 ? 2 * inner - outer : inner, outer};
        stations = cutter.Stations({inner, outer});
        if (patch.roundness == 0) return;
        // A rounded outline bends most sharply near its ends, where the cutter's own stations may
        // be too sparse to follow it. Without a cabin, one extra station near each end has to do.
        for (const float t :
             cutter.HasCabin() ? std::vector{0.025f, 0.11f, 0.89f, 0.975f} : std::vector{0.06f, 0.94f}) {
            // When the patch crosses the centre, shares below a half fall on the other side, which
            // the mirrored copy covers.
            if (t > 0.5f || patch.across.from >= 0) stations.push_back(Lerp(whole_.from, whole_.to, t));
        }
        // The extra stations were put at the end, and the wall is built from one station to the
        // next.
        std::ranges::sort(stations);
    }

    /// The level at a share of the patch's height.
    PanelCutter::Edge At(float up) const {
        // The result refers to this outline, so it must not be used after the outline is gone. It
        // is meant for stations within the patch, where t runs from 0 to 1.
        return [this, up](float station) {
            const float t = InverseLerp(whole_.from, whole_.to, station);
            const float power = patch_.roundness;
            // The superellipse's height at this station, 1 in the middle and 0 at the ends. With
            // power 3 and t = 0.025 it is the cube root of 1 - 0.95³, about 0.52.
            const float fullness = power > 0 ? std::pow(1 - std::pow(std::abs(2 * t - 1), power), 1 / power) : 1;
            // Shrinks the height about the middle line. At a fullness of 0.52 the outline runs
            // from share 0.24 to 0.76; the floor of 0.25 keeps the very ends from closing to a
            // point, at 0.375 to 0.625.
            const float share = 0.5f + (up - 0.5f) * std::max(fullness, 0.25f);
            return Lerp(Lerp(patch_.inner.from, patch_.outer.from, t), Lerp(patch_.inner.to, patch_.outer.to, t),
                        share);
        };
    }

    std::vector<float> stations;

private:
    // Not a copy: the patch must outlive the outline.
    const Patch& patch_;
    Span whole_;
};

/// The part that carries what lies at this place.
const char* CarrierName(const CarShape& shape, CarEnd end, float across, float level) {
    const bool front = end == CarEnd::Front;
    // The level is tested first, so anything low enough goes on a bumper even when it lies within
    // the boot lid's width.
    if (level <= BodySurface::kBumperLevel) return front ? CarPartNames::kFrontBumper : CarPartNames::kRearBumper;
    return !front && across <= BootLidAcross(shape) ? CarPartNames::kBootLid : CarPartNames::kShell;
}

MeshBuilder& Carrier(CarParts& parts, const PanelCutter& cutter, CarEnd end, float across, float level) {
    return parts[CarrierName(cutter.shape, end, across, level)].mesh;
}

const char* LampName(Inlay inlay, float side) {
    // Indicators have a part for each side, so that left and right can be lit separately. The
    // other lamps share one part across both sides.
    if (inlay == Inlay::Indicator) return side < 0 ? CarPartNames::kLeftIndicators : CarPartNames::kRightIndicators;
    if (inlay == Inlay::Head) return CarPartNames::kHeadLamps;
    return inlay == Inlay::Tail ? CarPartNames::kTailLamps : CarPartNames::kReverseLamps;
}

// Takes the right-hand lens and its beam's origin, and adds both to each side. The part for the
// head lamps thus ends up with two lenses and two beams for a single patch.
void AddLamp(CarParts& parts, Inlay inlay, const MeshBuilder& lens, Vec3 beam) {
    for (const float side : {-1.0f, 1.0f}) {
        CarPart& lamp = parts[LampName(inlay, side)];
        lamp.isLamp = true;
        lamp.beams.push_back(beam * Vec3(side, 1, 1));
        // The mirroring lasts as long as `placed`, so the append has to stay within this scope.
        const auto placed = lamp.mesh.Scaled({side, 1, 1});
        lamp.mesh.Append(lens.Data());
    }
}

/// What shows through a lens: a headlamp's two projectors, or a tail lamp's light guide.
void DrawOptics(const PanelCutter& cutter, MeshBuilder& mesh, Inlay inlay, const PatchOutline& outline) {
    // Just above the lens, which would otherwise hide the optics.
    const float lift = LiftOf(inlay) + 0.004f;
    if (inlay == Inlay::Tail) {
        const Look guide{Finish::Gloss, Color::Hex(0xE23A34)};
        cutter.WallAt(mesh, outline.stations, outline.At(0.55f), outline.At(0.8f), guide, lift);
    }
    if (inlay != Inlay::Head || !cutter.HasCabin()) return;
    for (const float along : {0.42f, 0.78f}) {
        const float station = Lerp(outline.stations.front(), outline.stations.back(), along);
        // A point on the lens at this station, from its lower edge at 0 to its upper edge at 1.
        const auto at = [&](float up) { return cutter.surface.Wall(station, outline.At(up)(station)).Lifted(lift); };
        const SurfacePoint center = at(0.5f);
        // The disc's diameter is 0.84 of the lens's height here, so it stays clear of both edges.
        const float radius = 0.42f * glm::distance(at(0).position, at(1).position);
        // Makes the disc parallel to the line from the lower edge to the upper one. The wall's
        // normal at the centre alone could tilt it and sink one edge into a curved lens.
        const Vec3 normal = Normalized(ProjectOnPlane(center.normal, Normalized(at(1).position - at(0).position)));
        Use(mesh, {Finish::Gloss, Color::Hex(0x4A5663)}).Disc(center.position, normal, radius, 10);
        Use(mesh, {Finish::Gloss, kWhite}).Disc(center.position + normal * 0.002f, normal, 0.68f * radius, 10);
    }
}

void DrawPatch(const PanelCutter& cutter, CarParts& parts, CarEnd end, const Patch& patch) {
    const PatchOutline outline(cutter, end, patch);
    const float lift = LiftOf(patch.inlay);
    MeshBuilder half;
    cutter.WallAt(half, outline.stations, outline.At(0), outline.At(1), LookOf(patch.inlay), lift);
    // Lamps leave here, before the bars and the carrier: they belong to parts of their own.
    if (IsLamp(patch.inlay)) {
        DrawOptics(cutter, half, patch.inlay, outline);
        // The beam starts at the middle of the lens, lifted well clear of it.
        const float middle = cutter.surface.EndStation(end, (patch.across.from + patch.across.to) / 2);
        return AddLamp(parts, patch.inlay, half,
                       cutter.surface.Wall(middle, outline.At(0.5f)(middle)).Lifted(0.05f).position);
    }
    for (int bar = 1; bar <= patch.bars && cutter.grain > Grain::Far; ++bar) {
        // Three bars sit at 0.25, 0.5 and 0.75 of the height, each 0.08 of it thick. They follow
        // the outline, so they draw together towards rounded ends.
        const float up = static_cast<float>(bar) / static_cast<float>(patch.bars + 1);
        cutter.WallAt(half, outline.stations, outline.At(up - 0.04f), outline.At(up + 0.04f), kAlloy, lift + 0.005f);
    }
    // The whole patch goes to one part, chosen by its outer end and its upper level at the inner
    // end. A rear patch that reaches beyond the boot lid is therefore fixed to the shell.
    OnBothSides(Carrier(parts, cutter, end, patch.across.to, patch.inner.to),
                [&](MeshBuilder& mesh) { mesh.Append(half.Data()); });
}

/// Draws a character from seven strokes, on a panel that faces +z.
void DrawCharacter(MeshBuilder& mesh, float x, unsigned strokes) {
    constexpr float kHalfWidth = 0.015f;
    constexpr float kHalfHeight = 0.03f;
    constexpr float kPen = 0.01f;
    for (int row = 0; row < 3; ++row) {
        // Bits 0 to 2 are the level strokes, from the top down.
        const float y = kHalfHeight * static_cast<float>(1 - row);
        if (strokes >> row & 1) mesh.Panel({x, y, 0.003f}, {2 * kHalfWidth + kPen, kPen});
    }
    for (int post = 0; post < 4; ++post) {
        // Bits 3 to 6 are the upright strokes. Even posts lie at +x, which is on the left for
        // someone facing the panel.
        const Vec3 center(x + (post % 2 ? -kHalfWidth : kHalfWidth), (post < 2 ? kHalfHeight : -kHalfHeight) / 2,
                          0.003f);
        if (strokes >> (3 + post) & 1) mesh.Panel(center, {kPen, kHalfHeight + kPen});
    }
}

float PlateLevel(CarFace look, CarEnd end) {
    const Face face = FaceOf(look);
    return end == CarEnd::Front ? face.frontPlateLevel : face.rearPlateLevel;
}

/// The blank plate. Its characters differ from car to car, and are drawn apart.
void DrawPlate(const PanelCutter& cutter, CarParts& parts, CarEnd end) {
    // Uses the same spot that callers get for the characters, so that the two line up.
    const PlateSpot spot = PlateSpots(cutter.surface, cutter.shape)[end == CarEnd::Front ? 0 : 1];
    MeshBuilder& mesh = parts[spot.part].mesh;
    const auto onCar = mesh.At(spot.pose);
    Use(mesh, {Finish::Matte, Color::Hex(0xF1F1EA)}).Panel({}, {0.44f, 0.105f});
    if (cutter.grain == Grain::Traffic) Use(mesh, kPlastic).Panel({0, 0, -0.005f}, {0.47f, 0.13f});
    if (!cutter.HasCabin()) return;
    // The holder's front ends at -0.002, just behind the plate's face, and its rim shows 0.01
    // beyond the plate all round.
    Use(mesh, kPlastic).Box({0, 0, -0.022f}, {0.46f, 0.125f, 0.04f});
    Use(mesh, {Finish::Matte, Color::Hex(0x2453B3)}).Panel({0.2f, 0, 0.003f}, {0.04f, 0.105f});
}

void DrawExhausts(const PanelCutter& cutter, MeshBuilder& mesh) {
    const float radius = cutter.shape.face == CarFace::Racing ? 0.052f : 0.036f;
    for (const Vec3 tip : ExhaustTips(cutter.surface)) {
        Use(mesh, kChrome).Smooth().Cylinder(tip + kForward * 0.25f, tip, radius, 8, Caps::End);
        // Stands just off the pipe's capped end and is narrower, so it reads as a dark opening
        // within a chrome ring.
        Use(mesh, kShadow).Disc(tip - kForward * 0.002f, -kForward, radius * 0.78f, 8);
    }
}

}  // namespace

void DrawFace(const PanelCutter& cutter, CarParts& parts) {
    const Face face = FaceOf(cutter.shape.face);
    for (const CarEnd end : {CarEnd::Front, CarEnd::Rear}) {
        const bool front = end == CarEnd::Front;
        for (const Patch& patch : front ? face.front : face.rear) {
            // At the coarsest grain only the grilles remain, without bars, and the blank plates.
            if (cutter.grain > Grain::Far || patch.inlay == Inlay::Grille) DrawPatch(cutter, parts, end, patch);
        }
        DrawPlate(cutter, parts, end);
    }
    if (cutter.HasCabin()) DrawExhausts(cutter, parts[CarPartNames::kShell].mesh);
}

std::array<PlateSpot, 2> PlateSpots(const BodySurface& surface, const CarShape& shape) {
    std::array<PlateSpot, 2> spots;
    for (const CarEnd end : {CarEnd::Front, CarEnd::Rear}) {
        const float level = PlateLevel(shape.face, end);
        // Zeroes x, to put the plate exactly on the centre line.
        const Vec3 wall = surface.WallPosition(surface.EndStation(end, 0), level) * Vec3(0, 1, 1);
        // The plate stands 0.028 off the wall. Its holder reaches 0.042 behind it, so it sinks
        // 0.014 into the bodywork and leaves no gap. The rear pose is turned half round to face
        // backwards.
        spots[end == CarEnd::Front ? 0 : 1] = {
            CarrierName(shape, end, 0, level),
            {wall + kForward * SignOf(end) * 0.028f, AngleAxis(end == CarEnd::Front ? 0.0f : 180.0f, kUp)}};
    }
    return spots;
}

// Draws around the mesh's current origin, so the caller places it at a PlateSpot first. x falls
// from one character to the next because the panel is read from +z. Four digits fit: the last is
// centred at -0.173, and a fifth would be at -0.229, past the plate's edge at -0.22.
void DrawPlateNumber(MeshBuilder& mesh, std::string_view digits) {
    // From the lowest bit: the top, middle and bottom strokes; the upper left and right; the lower left and right.
    constexpr std::array kLetters{0b0101011u, 0b0101101u};
    constexpr std::array kDigits{0b1111101u, 0b1010000u, 0b0110111u, 0b1010111u, 0b1011010u,
                                 0b1001111u, 0b1101111u, 0b1010001u, 0b1111111u, 0b1011111u};
    Use(mesh, kShadow);
    for (int i = 0; i < 2; ++i) DrawCharacter(mesh, 0.14f - 0.056f * static_cast<float>(i), kLetters[i]);
    for (int i = 0; i < std::ssize(digits); ++i) {
        // Anything but a decimal digit makes at() throw. An empty string leaves just the letters.
        DrawCharacter(mesh, -0.005f - 0.056f * static_cast<float>(i), kDigits.at(digits[i] - '0'));
    }
}
