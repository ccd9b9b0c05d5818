/*
 * Draws the batches of a draw list, either flat on the screen or placed in a camera's view. Both
 * ways upload the whole list once and then walk its batches: Prepare picks the shader variant and
 * sets the uniforms, and the shared buffers draw that batch's range of indices. The shader writes
 * premultiplied colour, as the blend function in SetDrawState expects.
 */
#include "engine/render/gl/draw_list_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/gpu_texture.h"

namespace {

// Bit n switches on name n of `kFeatures`, so both must keep the same order.
enum Feature : uint32_t { kTextured = 1 << 0, kDistanceField = 1 << 1, kRoundClip = 1 << 2 };
constexpr std::array<std::string_view, 3> kFeatures{"TEXTURED", "DISTANCE_FIELD", "ROUND_CLIP"};

// A distance field has its edge at alpha 0.5; dividing by the change per pixel keeps that edge
// about a pixel wide at any scale. The round clip fades likewise: a pixel exactly on the border
// gets an alpha factor of 0.5.
constexpr ShaderSource kFlatShader{"draw list", kFeatures, R"(
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX

uniform mat4 uModel;

in vec3 aPosition;
in vec4 aColor;
in vec2 aUv;

void main() {
    gl_Position = uModel * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
}

#else

uniform sampler2D uBaseMap;
uniform vec4 uFinish;  // The clip's corner radius, and 0 if additive.
uniform vec4 uClip;    // Its centre and half its size.

out vec4 pixel;

void main() {
    vec4 color = vColor;
#if TEXTURED
    vec4 texel = texture(uBaseMap, vUv);
#if DISTANCE_FIELD
    float perPixel = length(vec2(dFdx(texel.a), dFdy(texel.a)));
    texel.a = Saturate((texel.a - 0.5) / max(perPixel, 1e-4) + 0.5);
#endif
    color *= texel;
#endif
#if ROUND_CLIP
    vec2 intoCorner = max(abs(gl_FragCoord.xy - uClip.xy) - uClip.zw + uFinish.x, 0.0);
    color.a *= Saturate(uFinish.x - length(intoCorner) + 0.5);
#endif
    pixel = vec4(color.rgb * color.a, color.a * uFinish.y);
}

#endif
)"};

}  // namespace

DrawListPass::DrawListPass() : shader_(kFlatShader) {}

void DrawListPass::DrawOnScreen(const DrawList& list, Vec2 pixelSize) {
    Mat4 toClip = glm::ortho(0.0f, pixelSize.x, 0.0f, pixelSize.y);
    // Gives each vertex depth 0, so that its z cannot push it beyond the near or far plane.
    toClip[2][2] = 0;
    buffers_.Upload(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
    // Has to come before the loop, as it turns off the scissor test that Scissor turns on.
    SetDrawState(DepthUse::Ignore, true);
    for (const auto& [style, firstIndex, indexCount] : list.Batches()) {
        const Rect clip = style.clip.value_or(Rect{{}, pixelSize});
        Scissor(clip);
        Prepare(style, toClip, style.clip && style.clipRadius > 0 ? kRoundClip : 0u)
            .Set(Uniform::Clip, Vec4(clip.Center(), clip.Size() / 2.0f));
        buffers_.Draw(firstIndex, indexCount);
    }
}

void DrawListPass::DrawInWorld(const DrawList& list, const View& view) {
    const Mat4 toClip = glm::translate(view.offsetToClip, -view.eye.position);
    buffers_.Upload(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
    for (const auto& [style, firstIndex, indexCount] : list.Batches()) {
        SetDrawState(style.depthTest ? DepthUse::Test : DepthUse::Ignore, true);
        // Lettering lies right on its board.
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Enabled anew for each batch because SetDrawState turns it off. Negative values bring the
        // depth nearer to the eye.
        glPolygonOffset(-1, -8);
        Prepare(style, toClip, 0);
        buffers_.Draw(firstIndex, indexCount);
    }
}

const Program& DrawListPass::Prepare(const DrawStyle& style, const Mat4& toClip, uint32_t features) {
    if (style.texture) {
        features |= style.distanceField ? kTextured | kDistanceField : kTextured;
        GpuTexture::Bind(TextureUnit::Base, *style.texture);
    }
    const Vec2 halfClip = style.clip.value_or(Rect()).Size() / 2.0f;
    const Program& program = shader_.Use(features);
    program.Set(Uniform::Model, toClip);
    // A clip of 40 x 10 with radius 8 gets radius 5, half its shorter side; without a clip the
    // radius becomes 0. Additive styles write alpha 0, so blending keeps the whole of what lies
    // beneath and adds to it.
    program.Set(Uniform::Finish, Vec4(std::min({style.clipRadius, halfClip.x, halfClip.y}), !style.additive, 0, 0));
    return program;
}
