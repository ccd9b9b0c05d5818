/*
 * Draws the sky as a single triangle behind everything that the opaque surfaces left uncovered,
 * and paints the tiling noise that its clouds are cut from. Making the first pass starts the
 * painting in the background, and the first call of Noise() waits for the result and keeps it as a
 * texture. Draw() does not fetch that texture itself, yet the shader samples it as uNoiseMap. It
 * belongs after the opaque surfaces, whose depth decides which pixels are still free.
 */
#include "engine/render/gl/sky_pass.h"

#include <future>

#include <stb_perlin.h>

namespace {

// Draw() passes the test for stars as the whole feature set, so true becomes bit 0 and STARS has
// to stay the first name.
constexpr std::array<std::string_view, 1> kFeatures{"STARS"};

constexpr ShaderSource kSkyShader{"sky", kFeatures, R"(
VARYING vec3 vSight;

#ifdef VERTEX

uniform mat4 uModel;  // From a place on the screen to the line of sight through it.

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    vSight = (uModel * vec4(corner, -1.0, 1.0)).xyz;
}

#else

uniform sampler2D uNoiseMap;

out vec4 pixel;

#if STARS
// At most one star in each cell of a grid that the sky's sphere passes through.
float Starlight(vec3 sight) {
    vec3 place = sight * 90.0;
    vec3 chance = fract(floor(place) * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    float spot = Saturate(1.0 - 5.0 * length(fract(place) - 0.25 - 0.5 * chance));
    return spot * Saturate(fract(chance.x * 37.0) * 9.0 - 7.0) * Saturate(sight.y * 5.0);
}
#endif

void main() {
    vec3 sight = normalize(vSight);
    float aboveHaze = Saturate(sight.y * 14.0);
    vec3 color = SkyGradient(sight.y);
#if STARS
    color += stars * Starlight(sight);
#endif

    float fromSun = 1.0 - dot(sight, sunDirection);
    float glow = (0.0012 / (0.002 + fromSun) + 0.03 / (0.14 + fromSun)) * (1.0 - 0.75 * night);
    color += sunDisc * ((0.6 * glow + Saturate((0.00042 - fromSun) * 16000.0)) * aboveHaze);

    // Clouds lie on a ceiling that curves down to the horizon, and are grey where they are thick.
    vec2 onCeiling = sight.xz / (abs(sight.y) + 0.22) * 0.17 + seconds * vec2(0.001, 0.0005);
    vec2 density = textureLod(uNoiseMap, onCeiling, 0.0).xy;
    float edge = 0.72 - 0.5 * cloudCover;
    float cover = smoothstep(0.0, 0.09, density.x - edge) * Saturate(sight.y * 7.0 - 0.1);
    float thickness = Saturate((density.y - max(edge, 0.35)) * 4.0);
    vec3 cloud = mix(cloudColor, cloudColor * 0.62 + zenith * 0.22, thickness) + sunDisc * (0.3 * glow);
    color = mix(color, cloud, 0.94 * cover);

    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = vec4(color + dither / 255.0, 1.0);
}

#endif
)"};

/// Repeats with the unit square, across which it has that many cells.
float TilingNoise(Vec2 uv, int cells, float layer) {
    const Vec2 place = uv * static_cast<float>(cells);
    // The wrap arguments make the last cell meet the first. The library needs them to be powers of
    // two, at most 256, so cell counts of 4 to 64 work but 48 would not tile.
    return stb_perlin_noise3(place.x, place.y, layer, cells, cells, 0);
}

// Sums octaves of noise, each with twice the cells of the one before. The layers differ in their
// whole part or their fraction, so that no octave is a mere copy of another.
Color NoiseTexel(Vec2 uv) {
    const float swell =
        0.5f + 0.2f * TilingNoise(uv, 4, 0.3f) + 0.36f * TilingNoise(uv, 8, 1.4f) + 0.16f * TilingNoise(uv, 16, 2.6f);
    const float detail = 0.09f * TilingNoise(uv, 32, 3.3f) + 0.045f * TilingNoise(uv, 64, 4.7f);
    // Red takes the fine detail in full and green only a third of it. Blue and alpha are centred
    // on 0.5, as the water shader adds two samples and takes away 1 to get a slope around zero.
    return {swell + detail, swell + detail / 3, 0.5f + 0.6f * TilingNoise(uv, 32, 5.5f),
            0.5f + 0.6f * TilingNoise(uv, 32, 8.5f)};
}

/// It takes the processor a tenth of a second, so it is painted once a process, on a thread of its own from the time
/// that the first pipeline is made until the first frame is drawn.
const std::shared_future<Image>& NoisePainting() {
    // A local static is initialised once, even if several threads arrive together. If the library
    // chooses to defer the task, it runs inside the first get() instead. The future is shared
    // because each pass calls get() on it, which a plain future allows only once.
    static const std::shared_future<Image> painting =
        std::async(std::launch::async | std::launch::deferred, [] { return Image::Painted(512, 512, NoiseTexel); });
    return painting;
}

}  // namespace

// The returned future is ignored here: the call is made only to start the painting early.
SkyPass::SkyPass() : shader_(kSkyShader) { NoisePainting(); }

const Texture& SkyPass::Noise() {
    // Blocks until the painting is finished, but only on this pass's first call.
    if (!noise_) noise_.emplace(NoisePainting().get());
    return *noise_;
}

void SkyPass::Draw(const View& view) {
    SetDrawState(DepthUse::Test, false);
    // The matrix is inverted from offsets relative to the eye, not from world positions, so the
    // sight lines do not depend on where the eye is.
    shader_.Use(view.environment.stars > 0).Set(Uniform::Model, glm::inverse(view.offsetToClip));
    // The corners come from the vertex number, so no buffer is read, but a core profile still
    // refuses to draw without a vertex array bound.
    glBindVertexArray(noVertices_.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
