/*
 * Builds the parts that are added to a car, and a box trailer with the tow bar that pulls it. Each
 * part follows one path: a drawing function fills a MeshBuilder, SharedCarMesh receives it under a
 * key holding whatever the shape varies with, and a MeshRenderer puts the mesh on a scene object.
 * Lamps go through AddLens, which gives each its own renderer, so its glow is separate from the
 * body's materials. Trailer and tow bar share kTowHitchHeight, so they meet at one height.
 */
#include "content/cars/car_accessories.h"

#include <fmt/format.h>

#include "content/cars/car_meshes.h"
#include "engine/render/mesh_renderer.h"

using namespace CarLooks;

namespace {

constexpr Look kBlueLens{Finish::Gloss, Color::Hex(0x1646C4)};
constexpr Color kRedGlow{1.8f, 0.1f, 0.06f};
constexpr Color kBlueGlow{0.1f, 0.4f, 2};

/// A wing's section: `chord` long and rising by `rise` towards the back.
Points Aerofoil(Vec3 center, float chord, float rise) {
    // The points run from the front edge over the top to the back edge and return underneath. A
    // chord of 0.22 with a rise of 0.035 puts the front edge at z 0.11 and y -0.0175, and the back
    // edge at the opposite values.
    return {center + Vec3(0, -rise / 2, chord / 2), center + Vec3(0, 0.014f - rise / 4, chord / 5),
            center + Vec3(0, rise / 2, -chord / 2), center + Vec3(0, -0.02f - rise / 4, 0)};
}

void DrawSpoiler(MeshBuilder& mesh, const BodySurface& surface, SpoilerStyle style) {
    // Feet are measured from the one on the centre line, which makes that point the mesh's origin;
    // the spoiler's object belongs there.
    const auto foot = [&](float across) { return SpoilerFoot(surface, across) - SpoilerFoot(surface, 0); };
    const auto blade = [&](const std::function<Points(float across)>& section) {
        std::vector<Points> rings;
        for (const float across : Steps(-1, 1, 8)) rings.push_back(section(across));
        mesh.Smooth(60).Loft(rings);
    };
    const auto wing = [&](float halfSpan, float height, float chord, float rise) {
        mesh.Smooth(60).Loft(
            {Aerofoil({-halfSpan, height, -0.05f}, chord, rise), Aerofoil({halfSpan, height, -0.05f}, chord, rise)});
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 base = foot(0.6f * side);
            // Each strut starts 0.02 below the body's surface and ends inside the wing, so no gap
            // shows where the deck curves.
            Use(mesh, kPlastic).Beam(base - kUp * 0.02f, {base.x, height - 0.01f, -0.04f}, {0.016f, 0.09f});
            Use(mesh, style == SpoilerStyle::Race ? kPaint : kPlastic)
                .Box({side * halfSpan, height, -0.05f}, {0.012f, 0.4f * chord, 1.1f * chord});
        }
    };

    // This material covers the blades and the wing's main plane. It must be chosen before the
    // switch, as `wing` changes it only afterwards, for its struts and end plates.
    Use(mesh, style == SpoilerStyle::Race ? kBlackGloss : kPaint);
    switch (style) {
        case SpoilerStyle::Ducktail:
            return blade([&](float across) -> Points {
                const Vec3 base = foot(across);
                // The lip falls from 0.085 in the middle to 0.045 at either end.
                const float height = 0.085f - 0.04f * across * across;
                return {base + Vec3(0, -0.005f, 0.1f), base + Vec3(0, height, -0.13f), base + Vec3(0, -0.03f, -0.07f)};
            });
        case SpoilerStyle::Hoop:
            return blade([&](float across) {
                // The exact comparison needs Steps to return its two ends as exactly -1 and 1;
                // otherwise the hoop would have no legs.
                const bool leg = std::abs(across) == 1;
                // The raised sections are spread out towards the legs, one at 0.75 going to 0.9,
                // so that the hoop climbs steeply from its feet.
                const float spread = leg ? across : 1.2f * across;
                return Aerofoil(foot(spread) + (leg ? Vec3(0, -0.02f, 0) : Vec3(0, 0.12f, -0.04f)), 0.19f, 0.03f);
            });
        // The span follows the body's width at the foot, but the height counts from the origin on
        // the centre line.
        case SpoilerStyle::Wing: return wing(1.05f * foot(1).x, 0.16f, 0.22f, 0.035f);
        case SpoilerStyle::Race: return wing(1.2f * foot(1).x, 0.28f, 0.31f, 0.07f);
    }
}

/// A child whose one material can glow.
CarLamp AddLens(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh, Color glow,
                std::vector<Vec3> beams) {
    MeshRenderer& renderer = MeshRenderer::AddTo(parent.AddChild(name), std::move(mesh), {CarMaterial(Finish::Gloss)});
    renderer.castShadows = false;
    return {renderer, glow, std::move(beams)};
}

void DrawSirenBase(MeshBuilder& mesh, SirenStyle style) {
    Use(mesh, kPlastic).Box({0, 0.035f, 0}, {1.04f, 0.025f, 0.2f});
    // The feet reach from 0.05 below the origin up into the bar, which leaves them some depth to
    // sink into a curved roof.
    for (const float x : {-0.44f, 0.44f}) mesh.Box({x, -0.01f, 0}, {0.05f, 0.08f, 0.16f});
    if (style == SirenStyle::LightBar) {
        // Fills the space between the two lenses exactly: each is 0.42 wide and centred at 0.3, so
        // its inner edge is at 0.09, half the width of this box.
        Use(mesh, kAlloy).Box({0, 0.08f, 0}, {0.18f, 0.07f, 0.18f});
    } else {
        Use(mesh, kChrome).Smooth().Cone({0, 0.07f, -0.08f}, {0, 0.095f, 0.1f}, 0.025f, 0.06f, 10);
    }
}

constexpr Vec3 kTrailerBoxCenter{0, 1.06f, 0.05f};
constexpr Vec3 kTrailerBoxSize{1.36f, 1.24f, 2.2f};
constexpr Vec3 kTrailerCoupling{0, kTowHitchHeight, 2.15f};

void DrawTrailer(MeshBuilder& mesh, Vec3 wheel) {
    const Vec3 min = kTrailerBoxCenter - kTrailerBoxSize / 2.0f;
    const Vec3 max = kTrailerBoxCenter + kTrailerBoxSize / 2.0f;
    Use(mesh, {Finish::Gloss, Color::Hex(0xE9E8E2)}).Smooth(30).BevelledBox(kTrailerBoxCenter, kTrailerBoxSize, 0.06f);
    Use(mesh, kPlastic)
        .Box({0, min.y, kTrailerBoxCenter.z}, {kTrailerBoxSize.x + 0.02f, 0.12f, kTrailerBoxSize.z + 0.02f});
    // The axle runs from the mirrored wheel centre to the given one. It and the strip up the back
    // keep the plastic chosen above.
    mesh.Cylinder(wheel * Vec3(-1, 1, 1), wheel, 0.035f, 6, Caps::None);
    mesh.Box({0, kTrailerBoxCenter.y, min.z}, {0.015f, kTrailerBoxSize.y - 0.14f, 0.01f});
    Use(mesh, kAlloy).Box(kTrailerCoupling - kForward * 0.08f, {0.08f, 0.07f, 0.26f});
    OnBothSides(mesh, [&](MeshBuilder& half) {
        // Starts at the lower front edge of the box and runs inwards to the coupling, so with its
        // mirror image it forms a V.
        Use(half, kTrim).Beam({0.5f, min.y, max.z}, kTrailerCoupling - kForward * 0.15f, {0.06f, 0.06f});
        Use(half, {Finish::Gloss, Color::Hex(0x2F7FC1)})
            .Box({max.x, 1.25f, kTrailerBoxCenter.z}, {0.01f, 0.2f, kTrailerBoxSize.z - 0.14f});
        Use(half, kAlloy).Box({0.14f, kTrailerBoxCenter.y, min.z - 0.015f}, {0.025f, 1.0f, 0.025f});
        std::vector<Points> mudguard;
        for (const float angle : Steps(0.15f, kPi - 0.15f, 6)) {
            // The arc has 1.2 times the wheel's radius and goes from front to back over the top,
            // stopping 0.15 radians short of level at both ends. Each pair of points joins the
            // box's side to the mudguard's outer edge.
            const Vec3 onArc = wheel + 1.2f * wheel.y * Vec3(0, std::sin(angle), std::cos(angle));
            mudguard.push_back({{max.x, onArc.y, onArc.z}, onArc + kRight * 0.13f});
        }
        Use(half, kPlastic).Smooth().Sheet(mudguard);
    });
}

}  // namespace

MeshRenderer& BuildCarSpoiler(SceneObject& object, const CarModel& model, SpoilerStyle style) {
    const auto mesh =
        SharedCarMesh(fmt::format("Car spoiler/{}/{}", model.id, static_cast<int>(style)),
                      [&](MeshBuilder& builder) { DrawSpoiler(builder, BodySurface(model.shape), style); });
    return MeshRenderer::AddTo(object, mesh, CarMaterials(model));
}

CarSiren BuildCarSiren(SceneObject& object, const CarModel& model, SirenStyle style) {
    const std::string key = fmt::format("Car siren/{}/", static_cast<int>(style));
    MeshRenderer::AddTo(object, SharedCarMesh(key + "Base", [&](MeshBuilder& mesh) { DrawSirenBase(mesh, style); }),
                        CarMaterials(model));
    const auto lens = [&](const char* name, Look look, Color glow, float side) {
        const Vec3 center(side * (style == SirenStyle::LightBar ? 0.3f : 0.4f), 0.085f, 0);
        const auto mesh = SharedCarMesh(key + name, [&](MeshBuilder& builder) {
            // Only the colour comes from the look, as the finish is that of the single material
            // AddLens gives the lens.
            builder.Paint(look.color).Smooth(60);
            if (style == SirenStyle::LightBar) {
                builder.BevelledBox(center, {0.42f, 0.085f, 0.19f}, 0.025f);
            } else {
                // The last radius is 0, which closes the dome at the top.
                builder.Lathe(center, {{0.085f, -0.04f}, {0.078f, 0.07f}, {0.05f, 0.105f}, {0, 0.11f}}, 10);
            }
        });
        return AddLens(object, name, mesh, glow, {center + kUp * 0.15f});
    };
    // Red is on the left and blue on the right, since negative x is the left side.
    return {lens("Red", kRedLens, kRedGlow, -1), lens("Blue", kBlueLens, kBlueGlow, 1)};
}

TrailerBody BuildBoxTrailer(SceneObject& root) {
    const CarModel& donor = FindCarModel("hatchback");
    // The trailer runs on a hatchback's wheels, so its ride height follows that model's wheel
    // radius. At 0.82 the wheels stand outside the box, whose side is at 0.68.
    const Vec3 wheel(0.82f, donor.shape.wheelRadius, 0);
    TrailerBody trailer{
        .wheelRadius = wheel.y, .collider = {kTrailerBoxCenter, kTrailerBoxSize}, .coupling = kTrailerCoupling};
    MeshRenderer::AddTo(root.AddChild("Body"),
                        SharedCarMesh("Trailer", [&](MeshBuilder& mesh) { DrawTrailer(mesh, wheel); }),
                        CarMaterials(donor));

    for (const bool left : {true, false}) {
        CarWheel& placed = trailer.wheels[left ? 0 : 1];
        placed.center = wheel * Vec3(left ? -1 : 1, 1, 1);
        placed.object = root.AddChild(left ? "Wheel L" : "Wheel R", placed.center);
        // The right rim gets half a turn to face outwards. The turn is on a child, so the wheel
        // objects kept in the trailer start without rotation on both sides.
        BuildCarWheel(placed.object->AddChild("Rim", {}, AngleAxis(left ? 0 : 180, kForward)), donor, RimStyle::Steel);
    }

    // An object of its own, apart from the body, standing on the ground 0.35 behind the coupling.
    trailer.stand = root.AddChild("Stand", {0, 0, kTrailerCoupling.z - 0.35f});
    const auto leg = SharedCarMesh("Trailer/Stand", [](MeshBuilder& mesh) {
        Use(mesh, kAlloy).Smooth().Cylinder({}, {0, 0.62f, 0}, 0.025f, 6).Block({}, {0.12f, 0.015f, 0.12f});
    });
    MeshRenderer::AddTo(*trailer.stand, leg, CarMaterials(donor));

    const Vec3 lamp(0.52f, 0.6f, kTrailerBoxCenter.z - kTrailerBoxSize.z / 2);
    // Both lamps go into one mesh and so glow together; the same two centres are also where their
    // beams start.
    const std::vector lamps{lamp * Vec3(-1, 1, 1), lamp};
    const auto lenses = SharedCarMesh("Trailer/Lamps", [&](MeshBuilder& mesh) {
        for (const Vec3 center : lamps) mesh.Paint(kRedLens.color).Box(center, {0.18f, 0.09f, 0.04f});
    });
    trailer.tail = AddLens(root, "Tail Lamps", lenses, kRedGlow, lamps);
    return trailer;
}

MeshRenderer& BuildTowBar(SceneObject& object, const CarModel& model) {
    const auto mesh = SharedCarMesh("Tow bar/" + model.id, [&](MeshBuilder& builder) {
        // The ball's centre is the origin, so the car's underside is converted to a height
        // relative to it: a sill at 0.2 with a hitch at 0.4 gives 0. The tube dips below the ball
        // before running forward to that height.
        const float underside = model.shape.sillHeight + 0.2f - kTowHitchHeight;
        Use(builder, kChrome).Smooth(70).Sphere({}, Vec3(0.028f), 6);
        Use(builder, kPlastic).Tube({{}, {0, -0.09f, 0.02f}, {0, -0.1f, 0.14f}, {0, underside, 0.4f}}, 0.02f);
    });
    return MeshRenderer::AddTo(object, mesh, CarMaterials(model));
}
