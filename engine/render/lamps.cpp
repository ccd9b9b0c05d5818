/*
 * Turns the enabled lights into what the surface shader can use for one view.
 * `NearLights::Collect` filters and ranks point and spot lights, and `For` then picks the few that
 * reach a box, so it must follow `Collect`. `PoolMap::Update` paints the pool lights into a
 * picture seen from above, which is kept until the lamps or the covered area change.
 */
#include "engine/render/lamps.h"

#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"

namespace {

/// Point and spot lights fade out between these distances from the eye.
constexpr float kFadeStart = 60;
constexpr float kFadeEnd = 90;
constexpr float kFaintest = 0.02f;

constexpr int kPoolMapSize = 512;
// A texel spans 640 / 512 = 1.25 m, so one step is 32 texels.
constexpr float kPoolMapStep = 40;  // A whole number of texels, so that pools keep their shape when the map moves.

float StrengthIn(const View& view, const Light& light) {
    if (light.range <= 0 || !view.camera.cullingMask.Contains(light.Owner().GetLayer())) return 0;
    return IntensityOf(light, view.environment) * view.environment.Darkness();
}

// A spot's box is built around a cone along +z at the origin, then turned and moved. With range 10
// and angle 60 it is 5 to each side and 10 deep. From 180 degrees on, the box around the whole
// sphere is used.
Bounds ReachOf(const Light& light) {
    const Vec3 position = light.Owner().Position();
    if (light.type != LightType::Spot || light.spotAngle >= 180) return BoundsAround(position, light.range);
    const float radius = light.range * std::sin(light.spotAngle / 2 * kDegToRad);
    const Bounds cone{{-radius, -radius, 0}, {radius, radius, light.range}};
    const Bounds turned = cone.Transformed(glm::mat4_cast(light.Owner().Rotation()));
    return {turned.min + position, turned.max + position};
}

ShaderLight ToShaderLight(const Light& light, Vec3 offset, float strength) {
    ShaderLight result{offset, 1 / (light.range * light.range), light.color.ToVec3() * strength};
    result.coneBias = 1;
    if (light.type == LightType::Spot) {
        constexpr float kSoftShare = 0.8f;
        const float edge = std::cos(light.spotAngle / 2 * kDegToRad);
        // Scales the cone so that it passes 0 at its edge and reaches 1 after 80% of the way in
        // cosine. At 60 degrees the edge is 0.866 and the sharpness about 9.3, so full light
        // starts at a cosine of 0.973. The floor avoids a division by zero for a spot of angle 0.
        const float sharpness = 1 / std::max((1 - edge) * kSoftShare, 1e-4f);
        result.coneAxis = light.Owner().Forward() * sharpness;
        result.coneBias = -edge * sharpness;
    }
    return result;
}

}  // namespace

void NearLights::Collect(const View& view) {
    candidates_.clear();
    for (const Light* light : EnabledList<Light>::All()) {
        if (light->type == LightType::Pool) continue;
        const Vec3 offset = light->Owner().Position() - view.eye.position;
        const float distance = glm::length(offset);
        // The bounds are given far end first, so that strength falls with distance: a light 75 m
        // away keeps half.
        const float strength = StrengthIn(view, *light) * InverseLerp(kFadeEnd, kFadeStart, distance);
        if (strength < kFaintest) continue;
        const Bounds reach = ReachOf(*light);
        if (!view.frustum.Touches(reach)) continue;
        // The 5 keeps the importance finite when the eye is at the lamp.
        candidates_.push_back(
            {ToShaderLight(*light, offset, strength), reach, strength * light->range / (distance + 5)});
    }
    std::ranges::stable_sort(candidates_, std::greater(), &Candidate::importance);
}

NearLights::Choice NearLights::For(const Bounds& box) const {
    Choice choice;
    for (const Candidate& candidate : candidates_) {
        // The candidates are sorted, so the first four hits are the most important. Stopping at
        // four also keeps the index inside the array.
        if (Overlap(candidate.reach, box)) choice.lights[choice.count++] = candidate.light;
        if (choice.count == kPerSurface) break;
    }
    return choice;
}

void PoolMap::Update(const View& view) {
    // Snaps the map to a grid, so it stays put while the eye moves within a cell: x = 59 gives 40,
    // and x = 61 gives 80.
    const Vec3 center = glm::round(view.eye.position / kPoolMapStep) * kPoolMapStep;
    const Bounds area{center - kExtent / 2.0f, center + kExtent / 2.0f};

    std::vector<Pool> pools;
    for (const Light* light : EnabledList<Light>::All()) {
        if (light->type != LightType::Pool) continue;
        const Vec3 position = light->Owner().Position();
        // Pools fade towards the edge, which stays dark because the texture repeats it for all that lies beyond.
        const float toEdge =
            kExtent.x / 2 - light->range - glm::length(Vec2(position.x - center.x, position.z - center.z));
        // In steps, so that dusk does not repaint the map with every frame.
        const float strength = std::round(StrengthIn(view, *light) * InverseLerp(5, 100, toEdge) * 32) / 32;
        // Strengths under 1/64 were rounded to 0, and such pools are left out.
        if (strength > 0) pools.push_back({position, light->range, light->color.ToVec3() * strength});
    }
    // Comparing one corner is enough, as the extent is constant.
    if (pools == pools_ && area.min == area_.min) return;

    pools_ = std::move(pools);
    area_ = area;
    // The old picture stays in place here; `IsLit` is what tells that there is no light.
    if (pools_.empty()) return;
    Image& image = picture_.Edit() = Image(kPoolMapSize, kPoolMapSize);
    for (const Pool& pool : pools_) Paint(pool, image);
}

void PoolMap::Paint(const Pool& pool, Image& image) const {
    const Vec3 place = (pool.position - area_.min) / kExtent;
    // Texel centres lie at half coordinates, hence the 0.5.
    const Vec2 center = Vec2(place.x, place.z) * static_cast<float>(kPoolMapSize) - 0.5f;
    const float radius = pool.radius / kExtent.x * kPoolMapSize;
    const glm::ivec2 first = glm::max(glm::ivec2(center - radius), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(center + radius) + 1, kPoolMapSize - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = (Vec2(x, y) - center) / radius;
            // Falls smoothly to 0 at the rim: halfway out, 0.75 cubed leaves 0.42 of the light.
            const float falloff = Clamp01(1 - glm::dot(offset, offset));
            const Color before = image.Pixel(x, y);
            const Vec3 light = before.ToVec3() + pool.color * (falloff * falloff * falloff / kMaxLight);
            // Light from overlapping pools adds up, while the alpha keeps the highest lamp.
            image.SetPixel(x, y, {light.x, light.y, light.z, std::max(before.a, place.y)});
        }
    }
}
