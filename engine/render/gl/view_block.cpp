/*
 * Gathers what all shaders need to know about one view, such as its matrices, sky, shadows and
 * pool map, in a single uniform buffer. The declaration gives shaders the block's layout, `Values`
 * repeats that layout in memory, and `Upload` fills it and binds it to point 0.
 */
#include "engine/render/gl/view_block.h"

#include "engine/core/time.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/lamps.h"

// Under std140 a vec3 starts on a 16-byte boundary and the float after it fills the fourth
// component, so each line below the matrices is one `Vec4` of `Values::rows`. A new line here
// needs a larger `rows` and an entry at the same place in `Upload`.
const std::string_view ViewBlock::kDeclaration = R"(
layout(std140) uniform View {
    mat4 offsetToClip;
    mat4 offsetToNearShadow;
    mat4 offsetToFarShadow;
    vec3 eye;           float seconds;
    vec3 sunDirection;  float nearTexelMetres;
    vec3 sunColor;      float shadowTexelShare;
    vec3 sunDisc;       float stars;
    vec3 skyLight;      float cloudCover;
    vec3 groundLight;   float hazeDistanceSquared;
    vec3 zenith;        float night;
    vec3 horizon;       float poolMaxLight;
    vec3 cloudColor;    float farTexelMetres;
    vec3 poolOrigin;    float sightSpread;
    vec3 poolExtent;    float seeThroughMost;
    vec3 sightLine;     float seeThroughReach;
};

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

vec3 SkyGradient(float height) {
    float low = 1.0 - Saturate(height);
    low *= low;
    return mix(zenith, horizon, low * low);
}
)";

namespace {

/// Laid out as the declaration above.
struct Values {
    Mat4 offsetToClip;
    Mat4 offsetToNearShadow;
    Mat4 offsetToFarShadow;
    std::array<Vec4, 12> rows;
};

/// Everything that drifts in a shader repeats after this long, so the clock can wrap and keep its precision.
constexpr double kClockPeriod = 2000;

}  // namespace

// Reserves the full size without contents, so that the binding point has storage before the first
// `Upload`.
ViewBlock::ViewBlock() {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof(Values), nullptr, GL_STREAM_DRAW);
}

void ViewBlock::Upload(const View& view, const ShadowPass& shadows, const PoolMap& pools) const {
    const Environment& sky = view.environment;
    // Listed in the order of the declaration. Shadow matrices and pool origin are made relative to
    // the eye, because shader positions are. The clock wraps: 2003.5 seconds arrive as 3.5.
    const Values values{view.offsetToClip,
                        shadows.OffsetToSquare(ShadowPass::kNear, view.eye.position),
                        shadows.OffsetToSquare(ShadowPass::kFar, view.eye.position),
                        {{
                            {view.eye.position, std::fmod(Time::Now(), kClockPeriod)},
                            {sky.sunDirection, shadows.TexelMetres(ShadowPass::kNear)},
                            {sky.sunColor.ToVec3(), shadows.TexelShare()},
                            {sky.sunDisc.ToVec3() * sky.sunDisc.a, sky.stars},
                            {sky.skyLight.ToVec3(), sky.cloudCover},
                            {sky.groundLight.ToVec3(), sky.hazeDistance * sky.hazeDistance},
                            {sky.zenith.ToVec3(), sky.night},
                            {sky.horizon.ToVec3(), PoolMap::kMaxLight},
                            {sky.cloudColor.ToVec3(), shadows.TexelMetres(ShadowPass::kFar)},
                            {pools.Area().min - view.eye.position, view.sightSpread},
                            {PoolMap::kExtent, view.seeThroughMost},
                            {view.sightLine, view.seeThroughReach},
                        }}};
    // This also binds the buffer to the general target, which the next call writes to.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}
