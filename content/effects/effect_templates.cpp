/*
 * Registers, under fixed names, the functions that furnish an empty scene object as a skid mark, a
 * particle effect or a wheel blur. Variants of one effect share a builder: bind_front fixes the
 * leading arguments and leaves the object to be filled as the last one, so SceneObject& has to
 * stay the final parameter. Nothing is built at registration; each builder works on the root it is
 * handed later.
 */
#include "content/effects/effect_templates.h"

#include "content/meshes/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"
#include "vehicle/effects/skidmarks.h"

namespace {

/// Across the mark: soft shoulders, and paler lines where the tread has grooves.
std::shared_ptr<Texture> TreadPattern() {
    // The cosine makes four waves across the width and moves the opacity between 0.7 and 1: full
    // at the middle, palest at 0.125 and 0.375. Nothing depends on uv.y, so two rows of pixels are
    // enough.
    const auto paint = [](Vec2 uv) {
        const float shoulder = InverseLerp(0, 0.14f, std::min(uv.x, 1 - uv.x));
        return kWhite.WithAlpha(shoulder * (0.85f + 0.15f * std::cos(uv.x * 8 * kPi)));
    };
    // The factory captures paint by reference, so it has to run before this function returns.
    return Resources::Shared("Tread", [&] { return std::make_shared<Texture>(Image::Painted(32, 2, paint)); });
}

/// `darkness` scales a mark's intensity, which even in a full slide is seldom above a half.
void BuildMarks(float darkness, SceneObject& root) {
    // Each call makes its own material, because the darkness differs, while the texture is looked
    // up by name. Values above 1 are meant: an intensity of 0.5 comes to 0.8 at 1.6 and to 0.55 at
    // 1.1.
    const auto material = std::make_shared<Material>(Material{.color = kWhite.WithAlpha(darkness),
                                                              .texture = TreadPattern(),
                                                              .shading = Shading::Unlit,
                                                              .blend = Blend::Alpha,
                                                              .depthBias = 3});
    MeshRenderer::AddTo(root, nullptr, {material}).castShadows = false;
    root.Add<Zolt_Skidmarks>();
}

/// Points upwards.
ParticleEmitter& AddFountain(SceneObject& root, Color color, float spreadAngle) {
    // Turns the whole object, not just the emitter, so anything else on this root is tilted with
    // it.
    root.SetLocalRotation(AngleAxis(-90, kRight));
    auto& emitter = root.Add<ParticleEmitter>();
    emitter.startColor = color;
    emitter.spreadAngle = spreadAngle;
    return emitter;
}

// A positive lift makes the cloud rise and a negative one makes it sink, as the grass and sand
// dust do.
void BuildCloud(Color color, float lifetime, float lift, SceneObject& root) {
    ParticleEmitter& cloud = AddFountain(root, color, 140);
    cloud.rate = 36;
    // Just about what the longest-lived cloud needs: 36 a second for 1.4 seconds is some 50 alive
    // at once. A higher rate or lifetime needs a higher limit.
    cloud.maxParticles = 50;
    cloud.lifetime = lifetime;
    cloud.acceleration = kUp * lift;
    cloud.drag = 1.5f;
    cloud.startSize = 0.8f;
    cloud.endSize = 2.2f;
}

// Sparks fall under gravity, about 1.2 in their half second. A rate of 0, as for contact sparks,
// gives no steady stream.
void BuildSparks(float rate, float speed, SceneObject& root) {
    ParticleEmitter& sparks = AddFountain(root, Color::Hex(0xFFB347), 170);
    sparks.rate = rate;
    sparks.speed = speed;
    sparks.lifetime = 0.5f;
    sparks.acceleration = kUp * -9.8f;
    sparks.startSize = 0.05f;
    sparks.endSize = 0.02f;
    sparks.streakSeconds = 0.03f;
    sparks.glowing = true;
}

// Does without AddFountain, so the gas leaves in the direction the object already faces, with the
// emitter's own default spread.
void BuildExhaustGas(SceneObject& root) {
    auto& gas = root.Add<ParticleEmitter>();
    gas.startColor = Color::Hex(0xC8CCD2, 0.16f);
    gas.rate = 12;
    gas.lifetime = 0.8f;
    gas.acceleration = kUp * 0.7f;
    gas.drag = 1.5f;
    gas.startSize = 0.08f;
    gas.endSize = 0.45f;
}

void BuildWheelBlur(SceneObject& root) {
    MeshBuilder mesh;
    // The disc faces along the right axis, like a wheel on its axle. Its paint is slightly
    // transparent, which is why the material must blend.
    mesh.Paint(Color::Hex(0x7C8087, 0.92f)).Disc({}, kRight, 0.68f, 22);
    const auto material = std::make_shared<Material>(Material{.blend = Blend::Alpha});
    MeshRenderer::AddTo(root, mesh.Build(), {material}).castShadows = false;
}

}  // namespace

void RegisterEffectTemplates(Registry& registry) {
    using std::bind_front;
    // These strings are the keys by which the templates are found, so renaming one means changing
    // whatever refers to it.
    registry.AddTemplate("Skidmarks Manager", [](SceneObject& root) { root.Add<Zolt_SkidmarksManager>(); });
    registry.AddTemplate("Rubber Marks", bind_front(BuildMarks, 1.6f));
    registry.AddTemplate("Ruts", bind_front(BuildMarks, 1.1f));

    registry.AddTemplate("Tyre Smoke", bind_front(BuildCloud, Color::Hex(0xF2F2F2, 0.35f), 1.4f, 0.9f));
    registry.AddTemplate("Grass Dust", bind_front(BuildCloud, Color::Hex(0x9C9468, 0.35f), 0.7f, -0.5f));
    registry.AddTemplate("Dirt Dust", bind_front(BuildCloud, Color::Hex(0xCDB08A, 0.4f), 1.3f, 0.3f));
    registry.AddTemplate("Sand Dust", bind_front(BuildCloud, Color::Hex(0xF5E8C4, 0.4f), 1.1f, -0.2f));

    registry.AddTemplate("Contact Sparks", bind_front(BuildSparks, 0.0f, 6.0f));
    registry.AddTemplate("Scratch Sparks", bind_front(BuildSparks, 160.0f, 3.0f));
    registry.AddTemplate("Rim Sparks", bind_front(BuildSparks, 60.0f, 2.0f));
    registry.AddTemplate("Exhaust Gas", BuildExhaustGas);
    registry.AddTemplate("Wheel Blur", BuildWheelBlur);
}
