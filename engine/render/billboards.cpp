/*
 * Builds the see-through quads of a view from the enabled components and the environment. Four
 * small sprites are painted once from shape functions, and each quad gets its look from a sprite,
 * a vertex colour and the blending of its style. `AddAll` runs the four passes, which fade their
 * quads by distance, haze or angle and skip what would not show. The quads end up in the caller's
 * draw list, whose order is the order of drawing.
 */
#include "engine/render/billboards.h"

#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/enabled_list.h"
#include "engine/render/lamps.h"
#include "engine/render/particle_emitter.h"

namespace {

/// White, with the alpha that `shape` gives for each place in a square from -1 to 1.
std::shared_ptr<Texture> MakeSprite(float (*shape)(Vec2)) {
    // The factor 2.04 puts the edge of the square at 1.02. The shapes have faded out by 1, so
    // clamped sampling finds no visible rim to smear.
    const auto paint = [shape](Vec2 uv) { return kWhite.WithAlpha(shape((uv - 0.5f) * 2.04f)); };
    return std::make_shared<Texture>(Image::Painted(64, 64, paint),
                                     TextureSampling{TextureWrap::Clamp, TextureFilter::Linear});
}

// Full inside 0.5 by 0.7, then fading to nothing at 1 with rounded corners. At (0.75, 0) the place
// is half into the rim, which gives 0.5.
float PatchShape(Vec2 place) {
    const Vec2 intoRim = glm::max(glm::abs(place) - Vec2(0.5f, 0.7f), 0.0f) / Vec2(0.5f, 0.3f);
    return 1 - glm::smoothstep(0.0f, 1.0f, glm::length(intoRim));
}

float DiscShape(Vec2 place) { return 1 - glm::smoothstep(0.25f, 1.0f, glm::length(place)); }

float PuffShape(Vec2 place) { return glm::smoothstep(0.0f, 0.9f, 1 - glm::length(place)); }

// A wide faint glow plus a narrow bright core. The radius is clamped because the corners of the
// square lie beyond 1, where `pow` would get a negative base and return NaN.
float HaloShape(Vec2 place) {
    const float radius = Clamp01(glm::length(place));
    return 0.55f * std::pow(1 - radius, 2.5f) + 0.7f * std::exp(-40 * radius * radius);
}

// `right` and `up` reach from the centre to the edges, so they are half the sprite's width and
// height.
void AddSprite(DrawList& list, const DrawStyle& style, Vec3 center, Vec3 right, Vec3 up, Color color) {
    list.AddQuad(style, {{{center - right + up, {0, 0}, color},
                          {center + right + up, {1, 0}, color},
                          {center + right - up, {1, 1}, color},
                          {center - right - up, {0, 1}, color}}});
}

// Turned like the eye, not towards it, so all discs of a view are parallel to its image plane.
void AddDisc(DrawList& list, const DrawStyle& style, const View& view, Vec3 center, float diameter, Color color) {
    const Quat facing = view.eye.rotation;
    AddSprite(list, style, center, facing * kRight * (diameter / 2), facing * kUp * (diameter / 2), color);
}

// The ribbon turns about its span until its flat side faces the eye. It is longer than the span by
// one width: a span of 0.5 and a width of 0.1 give 0.6.
void AddStreak(DrawList& list, const DrawStyle& style, const View& view, Vec3 center, Vec3 span, float width,
               Color color) {
    const Vec3 across = Normalized(glm::cross(span, center - view.eye.position));
    AddSprite(list, style, center, across * (width / 2), (span + Normalized(span) * width) / 2.0f, color);
}

Color SmokeLight(const Environment& environment) {
    const Vec3 light = glm::min(environment.skyLight.ToVec3() + environment.sunColor.ToVec3() * 0.6f, 1.0f);
    return {light.x, light.y, light.z};
}

/// Quickly in, slowly out.
float OpacityAt(float shareOfLife) { return Clamp01(shareOfLife * 10 + 0.3f) * (1 - shareOfLife); }

}  // namespace

Billboards::Billboards()
    : patch_(MakeSprite(PatchShape)),
      disc_(MakeSprite(DiscShape)),
      puff_(MakeSprite(PuffShape)),
      halo_(MakeSprite(HaloShape)) {}

// Contact shadows come first, so that particles, glows and rain blend over them. Nothing is sorted
// by distance.
void Billboards::AddAll(const View& view, DrawList& list) const {
    AddContactShadows(view, list);
    AddParticles(view, list);
    AddGlows(view, list);
    AddRain(view, list);
}

void Billboards::AddContactShadows(const View& view, DrawList& list) const {
    constexpr float kLift = 0.03f;
    // Drawn nearer and smaller, it covers the same pixels but stays above the road while a car pitches and rolls.
    constexpr float kPull = 0.3f;
    for (const ContactShadow* shadow : EnabledList<ContactShadow>::All()) {
        const SceneObject& object = shadow->Owner();
        if (!view.camera.cullingMask.Contains(object.GetLayer())) continue;
        const Vec3 offset = object.Position() + object.Up() * kLift - view.eye.position;
        const float distance = glm::length(offset);
        // Fades the patch out as the object tips over: whole from an up.y of 0.9, half at 0.8,
        // gone at 0.7.
        const float upright = InverseLerp(0.7f, 0.9f, object.Up().y);
        const float inSight = InverseLerp(1.8f, 2.6f, distance) * InverseLerp(120, 80, distance);  // Not from a seat.
        const float opacity = shadow->opacity * upright * inSight * (1 - view.environment.HazeAt(distance));
        if (opacity <= 0) continue;
        // Position and size shrink by one factor about the eye, so the outline on the screen stays
        // put. At 3 m the factor is 0.9. Anything within 1.8 m was skipped above, which keeps it
        // over 0.83.
        const float scale = 1 - kPull / distance;
        const Vec2 half = shadow->size * (scale / 2);
        AddSprite(list, {shadow->round ? disc_ : patch_}, view.eye.position + offset * scale, object.Right() * half.x,
                  object.Forward() * half.y, kBlack.WithAlpha(opacity));
    }
}

void Billboards::AddParticles(const View& view, DrawList& list) const {
    for (const ParticleEmitter* emitter : EnabledList<ParticleEmitter>::All()) {
        if (!view.camera.cullingMask.Contains(emitter->Owner().GetLayer())) continue;
        const DrawStyle style{.texture = puff_, .additive = emitter->glowing};
        const Color light = emitter->glowing ? kWhite : SmokeLight(view.environment);
        for (const Particle& particle : emitter->Particles()) {
            // `OpacityAt` starts at 0.3, peaks at 0.93 when 7% of the life is over, and reaches 0
            // at its end.
            const float life = particle.age / particle.lifetime;
            const float size = Lerp(emitter->startSize, emitter->endSize, life);
            const float distance = glm::distance(particle.position, view.eye.position);
            Color color = particle.color * light;
            // One that fills the screen would blind the player and cost more than the whole scene.
            color.a *=
                OpacityAt(life) * InverseLerp(size, 2.5f * size, distance) * (1 - view.environment.HazeAt(distance));
            // The fade by distance depends on size: a particle 2 m wide is gone within 2 m of the
            // eye and whole from 5 m.
            if (color.a < 0.01f) continue;
            if (emitter->streakSeconds > 0) {
                AddStreak(list, style, view, particle.position, particle.velocity * emitter->streakSeconds, size,
                          color);
            } else {
                AddDisc(list, style, view, particle.position, size, color);
            }
        }
    }
}

void Billboards::AddGlows(const View& view, DrawList& list) const {
    const DrawStyle style{.texture = halo_, .additive = true};
    // Halos stay faintly visible by day, at 0.35 of their strength.
    const float visibility = Lerp(0.35f, 1, view.environment.Darkness());
    for (const Light* light : EnabledList<Light>::All()) {
        const float size = light->glowSize;
        float strength = std::min(IntensityOf(*light, view.environment), 1.0f) * visibility;
        if (size <= 0 || strength <= 0 || !view.camera.cullingMask.Contains(light->Owner().GetLayer())) continue;
        const Vec3 position = light->Owner().Position();
        if (!view.frustum.Touches(BoundsAround(position, size))) continue;

        const float distance = glm::distance(position, view.eye.position);
        const Vec3 toEye = Normalized(view.eye.position - position);
        // Haze is taken at half the distance, so lamps carry further than surfaces: with a haze
        // distance of 900, a lamp 900 m away loses 0.2 and a surface 0.5.
        strength *= InverseLerp(size / 2, size * 2, distance) * (1 - view.environment.HazeAt(distance / 2));
        // A spot shows its halo whole within about 45 degrees of its axis and not at all from the
        // side or behind.
        if (light->type == LightType::Spot)
            strength *= InverseLerp(0.05f, 0.7f, glm::dot(toEye, light->Owner().Forward()));
        // In front of the lamp, so that its own housing does not cut the halo.
        if (strength > 0)
            AddDisc(list, style, view, position + toEye * (size * 0.4f), size, light->color.WithAlpha(strength));
    }
}

void Billboards::AddRain(const View& view, DrawList& list) {
    constexpr float kDropsInDownpour = 6500;
    constexpr double kCell = 26;  // Drops repeat in cubes of this side, of which the one around the eye is drawn.
    constexpr Vec3 kVelocity{1.6f, -13, 0.8f};
    constexpr float kExposureSeconds = 0.04f;
    constexpr float kShelterRadius = 2.2f;  // Keeps the rain out of a cabin that the camera sits in.

    const Color tint = Lerp(view.environment.horizon, kWhite, 0.45f);
    // The height of the view at 1 m divided by its pixels. At 90 degrees and 1080 pixels that is 2
    // / 1080 m; times the distance, it keeps a streak 1.2 pixels wide.
    const float pixelAtOneMetre = 2 / (view.camera.ProjectionMatrix()[1][1] * view.pixelSize.y);
    // Worked out in doubles, since time and position grow large and a float would lose the
    // fraction. Subtracting the eye keeps the drops fixed in the world as the camera moves.
    const Vec3 shift(glm::fract((glm::dvec3(kVelocity) * Time::Now() - glm::dvec3(view.eye.position)) / kCell));
    const Vec3 forward = view.Forward();
    // The same seed every frame gives each drop the same start, so only `shift` moves it. Heavier
    // rain adds drops and leaves the earlier ones in place.
    RandomStream random(1);
    for (int i = 0; i < static_cast<int>(view.environment.rain * kDropsInDownpour); ++i) {
        const Vec3 start{random.Value(), random.Value(), random.Value()};
        // Wraps each axis to between -13 and 13 m around the eye.
        const Vec3 offset = (glm::fract(start + shift) - 0.5f) * static_cast<float>(kCell);
        const float distance = glm::length(offset);
        // Also drops what lies more than about 66 degrees off the view direction. The random
        // values are already drawn by then, so skipping one drop does not move the others.
        if (distance < kShelterRadius || glm::dot(offset, forward) < 0.4f * distance) continue;
        const Color color = tint.WithAlpha(Lerp(0.55f, 0.2f, distance / static_cast<float>(kCell / 2)));
        AddStreak(list, {}, view, view.eye.position + offset, kVelocity * kExposureSeconds,
                  1.2f * pixelAtOneMetre * distance, color);
    }
}
