/*
 * Holds the one text from which every variant of the surface shader is built. The vertex stage
 * turns positions into offsets from the eye and works out sun and sky light, keeping the sun's
 * part separate when there are shadows to hide it. The pixel stage then adds shadowed sun, lamps,
 * texture, emission, reflections and haze, in that order. The texture comes after the lamps so
 * that it tints all the light, and emission after the texture so that it does not. Colour is
 * multiplied by alpha before reflections are added, so glass can be clear and still mirror
 * strongly.
 */
#include "engine/render/gl/surface_shader.h"

namespace {

// A name's place in this list is its bit, so the order has to match the constants in
// SurfaceFeature: LIT is bit 0 and SEE_THROUGH bit 13. The text also does sums with some of these,
// which relies on each being defined as 0 or 1. TWO_LIGHTS and FOUR_LIGHTS must not be set
// together, as LIGHT_COUNT would become 2 + 4 = 6 while SurfacePass sends only two lights. WATER
// has an effect only with GLOSSY, and SOFT_SHADOWS only with SHADOWS. SHADOWS, in turn, needs LIT,
// without which the vertex stage never fills in the shadow coordinates.
constexpr std::array<std::string_view, 14> kFeatures{"LIT",        "TEXTURED",    "EMISSIVE", "EMISSION_MAP", "GLOSSY",
                                                     "WATER",      "BLENDED",     "SHADOWS",  "SOFT_SHADOWS", "POOLS",
                                                     "TWO_LIGHTS", "FOUR_LIGHTS", "DECAL",    "SEE_THROUGH"};

}  // namespace

// Colours are lit as they are displayed, without a detour through linear light: the palette is tuned for that, and a
// software rasteriser is spared the conversions. Sun and sky light are worked out for each vertex.
const ShaderSource kSurfaceShader{"surface", kFeatures, R"(
#define LIGHT_COUNT (2 * TWO_LIGHTS + 4 * FOUR_LIGHTS)

uniform vec4 uFinish;  // Gloss, metallic, 1 if double-sided, 0 if additive.

VARYING vec3 vOffset;
VARYING vec3 vNormal;
VARYING vec4 vBase;
VARYING vec3 vShaded;  // The colour where the sun is hidden, or without shadows the whole colour.
VARYING vec3 vSunlit;  // What the sun adds to that.
VARYING vec3 vEmission;
VARYING vec2 vUv;
VARYING vec3 vInNearShadow;
VARYING vec3 vInFarShadow;
VARYING vec3 vInPoolMap;
VARYING vec3 vInDecal;

#ifdef VERTEX

uniform mat4 uModel;
uniform vec4 uNormalScale;
uniform vec4 uColor;
uniform vec4 uEmission;  // The alpha is how far the vertex colour tints it.
uniform mat4 uDecal;

in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec2 aUv;

// The sideways term keeps the walls of a building apart where no sun reaches them.
vec3 Ambient(vec3 normal) {
    return mix(groundLight, skyLight, normal.y * 0.5 + 0.5) * (1.0 + dot(normal.xz, vec2(0.05, -0.03)));
}

// Rises quickly, so that the ground stays bright under a low sun.
float SunShare(vec3 normal) {
    float facing = Saturate(dot(normal, sunDirection));
    return facing * (1.35 - 0.35 * facing);
}

void main() {
    vOffset = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = offsetToClip * vec4(vOffset, 1.0);

    vec3 normal = normalize(mat3(uModel) * (aNormal * uNormalScale.xyz));
    if (uFinish.z * dot(normal, vOffset) > 0.0) normal = -normal;
    vNormal = normal;

    vec4 tint = clamp(aColor, 0.0, 1.0);
#if DECAL
    vInDecal = (uDecal * vec4(vOffset, 1.0)).xyz;
    vUv = vec2(0.5 + vInDecal.x, 0.5 - vInDecal.y);
    tint = vec4(1.0, 1.0, 1.0, Saturate(-4.0 * dot(normal, normalize(transpose(uDecal)[2].xyz)) - 0.4));
#else
    vUv = aUv;
#endif
    vBase = uColor * tint;
    vEmission = uEmission.rgb * mix(vec3(1.0), tint.rgb, uEmission.a) * tint.a;

#if LIT
    vShaded = vBase.rgb * Ambient(normal);
    vSunlit = vBase.rgb * sunColor * SunShare(normal);
#if SHADOWS
    // Looked up a little off the surface, which would otherwise shade itself in stripes.
    float lift = 0.7 + 0.6 * float(SOFT_SHADOWS);
    vInNearShadow = (offsetToNearShadow * vec4(vOffset + normal * (lift * nearTexelMetres), 1.0)).xyz;
    vInFarShadow = (offsetToFarShadow * vec4(vOffset + normal * (lift * farTexelMetres), 1.0)).xyz;
#else
    vShaded += vSunlit;
#endif
    vInPoolMap = (vOffset - poolOrigin) / poolExtent;
#else
    vShaded = vBase.rgb;
#endif
}

#else

uniform sampler2D uBaseMap;
uniform sampler2D uEmissionMap;
uniform sampler2D uPoolMap;
uniform sampler2D uNoiseMap;
uniform sampler2DShadow uShadowMap;

out vec4 pixel;

#if SHADOWS
// `place` is in one square, with x and y in [-1, 1]; `left` is the x of that square's left edge in the map.
float Open(vec3 place, float left) {
    place.xy = place.xy * vec2(0.25, 0.5) + vec2(left + 0.25, 0.5);
#if SOFT_SHADOWS
    vec3 a = vec3(0.375, 0.3, 0.0) * shadowTexelShare;
    vec3 b = vec3(-0.15, 0.75, 0.0) * shadowTexelShare;
    return 0.25 * (textureLod(uShadowMap, place + a, 0.0) + textureLod(uShadowMap, place - a, 0.0) +
                   textureLod(uShadowMap, place + b, 0.0) + textureLod(uShadowMap, place - b, 0.0));
#else
    return textureLod(uShadowMap, place, 0.0);
#endif
}

// The sharp map hands over to the wide one across a band, and the wide one fades out well inside its disc and its depth,
// so that no edge of either shows as a straight line on the ground.
float SunReaching() {
    vec2 nearSide = abs(vInNearShadow.xy);
    float toFar = Saturate((max(nearSide.x, nearSide.y) - 0.75) * 5.0);
    float open = 0.0;
    if (toFar < 1.0) open = Open(vInNearShadow, 0.0) * (1.0 - toFar);
    if (toFar > 0.0) {
        float beyondRim = max(dot(vInFarShadow.xy, vInFarShadow.xy) * 2.5 - 1.4, vInFarShadow.z * 6.0 - 5.0);
        open += mix(Open(vInFarShadow, 0.5), 1.0, Saturate(beyondRim)) * toFar;
    }
    return open;
}
#endif

#if POOLS
vec3 PoolLight() {
    vec4 pool = texture(uPoolMap, vInPoolMap.xz);
    float metresBelowLamp = (pool.a - vInPoolMap.y) * poolExtent.y;
    return pool.rgb * (poolMaxLight * Saturate(metresBelowLamp * 0.3 + 0.1) * (0.65 + 0.35 * vNormal.y));
}
#endif

#if LIGHT_COUNT > 0
uniform vec4 uLights[3 * LIGHT_COUNT];

vec3 LampLight(vec4 place, vec3 color, vec4 cone) {
    vec3 fromLamp = vOffset - place.xyz;
    float distanceSquared = dot(fromLamp, fromLamp) + 1e-4;
    vec3 direction = fromLamp * inversesqrt(distanceSquared);
    float falloff = Saturate(1.0 - distanceSquared * place.w);
    float inCone = Saturate(dot(direction, cone.xyz) + cone.w);
    // Generous at grazing angles, or headlights would hardly show on the road.
    float facing = Saturate(0.6 - 1.5 * dot(direction, vNormal));
    return color * (falloff * falloff * inCone * inCone * facing);
}
#endif

#if WATER
vec3 RippleNormal(float distanceSquared) {
    vec2 place = vOffset.xz + eye.xz;
    vec2 slope = texture(uNoiseMap, place * 0.011 + seconds * vec2(0.004, 0.002)).zw +
                 texture(uNoiseMap, place.yx * 0.029 - seconds * vec2(0.006, 0.009)).wz - 1.0;
    slope *= 0.5 * 30000.0 / (30000.0 + distanceSquared);
    return normalize(vec3(slope.x, 1.0, slope.y));
}
#endif

#if GLOSSY
vec3 Surroundings(vec3 direction) {
    return mix(groundLight * 0.4, SkyGradient(direction.y), Saturate(direction.y * 9.0 + 0.8));
}

float Highlight(vec3 direction) {
    float away = 1.0 - dot(direction, sunDirection);
    float core = Saturate(1.0 - away * 110.0);
    float sheen = Saturate(1.0 - away * 4.0);
    sheen *= sheen;
    return 1.8 * core * core + 0.25 * sheen * sheen;
}
#endif

#if SEE_THROUGH
const float kMostStippled = 0.94;

// Leaves out a share of the pixels of what stands between the eye and the subject, and of whatever is right in front
// of the eye, such as a tree's crown around it: unlike blending, it needs no sorting. The floor at the eye stays
// whole, as it hides nothing.
void SeeThrough() {
    float along = dot(vOffset, sightLine);
    float across = length(vOffset - sightLine * along);
    float width = 0.1 + along * sightSpread;
    float inCone = Saturate((seeThroughReach - along) * 3.0) * Saturate((width - across) * 6.0);
    float nearEye = Saturate((2.5 - length(vOffset)) * 2.0) * Saturate((0.75 - vNormal.y) * 5.0);
    float cover = Saturate(along * 4.0) * max(inCone * seeThroughMost, nearEye * kMostStippled);
    float threshold = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    if (threshold < cover) discard;
}
#endif

void main() {
#if SEE_THROUGH
    SeeThrough();
#endif
    float distanceSquared = dot(vOffset, vOffset);
    vec3 color = vShaded;
    float alpha = vBase.a;
    float sun = 1.0;
#if SHADOWS
    sun = SunReaching();
    color += vSunlit * sun;
#endif

#if POOLS || LIGHT_COUNT > 0
    vec3 lamps = vec3(0.0);
#if POOLS
    lamps += PoolLight();
#endif
#if LIGHT_COUNT > 0
    for (int i = 0; i < 3 * LIGHT_COUNT; i += 3) lamps += LampLight(uLights[i], uLights[i + 1].rgb, uLights[i + 2]);
#endif
    // Levels off in each channel, so that however many beams and pools add up, a surface shows at most about as bright
    // as the sun leaves it: grass in a headlight stays grass, never a glowing green, and a pale wall is not burnt out.
    vec3 ceiling = vBase.rgb * 0.85;
    color = max(color, min(color + ceiling * (1.0 - exp(-1.3 * lamps)), ceiling));
#endif

#if TEXTURED
    vec4 texel = texture(uBaseMap, vUv);
    color *= texel.rgb;
    alpha *= texel.a;
#endif
#if DECAL
    vec3 outwards = abs(vInDecal);
    alpha *= step(max(outwards.x, outwards.y), 0.5) * Saturate((0.5 - outwards.z) * 20.0);
#endif

#if EMISSION_MAP
    vec4 mask = texture(uEmissionMap, vUv);
    color += vEmission * mask.rgb * mask.a;
#elif EMISSIVE
    color += vEmission;
#endif

#if BLENDED
    color *= alpha;
#else
    alpha = 1.0;
#endif

#if GLOSSY
#if WATER
    vec3 normal = RippleNormal(distanceSquared);
#else
    vec3 normal = normalize(vNormal);
#endif
    vec3 sight = vOffset * inversesqrt(distanceSquared);
    vec3 mirrored = reflect(sight, normal);
#if WATER
    mirrored.y = abs(mirrored.y) + 0.06;
#endif
    float grazing = Saturate(1.0 + dot(sight, normal));
    grazing *= grazing;
    float mirroring = mix(uFinish.x * (0.06 + 0.08 * uFinish.x + 0.5 * grazing * grazing), 0.6, uFinish.y);
    color = mix(color, Surroundings(mirrored) * mix(vec3(1.0), vBase.rgb * 1.3, uFinish.y), mirroring);
    color += sunColor * (Highlight(mirrored) * uFinish.x * sun);
    alpha = mix(alpha, 1.0, mirroring);
#endif

#if BLENDED
    alpha *= uFinish.w;
#endif
    float haze = min(1.04 * distanceSquared / (distanceSquared + hazeDistanceSquared), 1.0);
    pixel = vec4(mix(color, horizon * alpha, haze), alpha);
}

#endif
)"};
