/*
 * Draws a view's surfaces as opaque, blended or covered by decals, all through the same two steps.
 * Prepare() works out the material under the present weather, picks the feature bits that the
 * surface needs, puts that shader variant in use and fills its uniforms; Submit() then sets
 * culling and depth bias and issues the draw. Decals draw their receivers' own triangles again
 * with the projector's material, so they rely on the depth that the opaque surfaces have written.
 * Positions reach the shader as offsets from the eye.
 */
#include "engine/render/gl/surface_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/decal_projector.h"
#include "engine/render/enabled_list.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/gl/surface_shader.h"
#include "engine/render/quality.h"

using namespace SurfaceFeature;

namespace {

// The space of a decal projector. The shader cuts the picture off at the same 0.5 from the centre,
// so the two must agree.
constexpr Bounds kUnitBox{Vec3(-0.5f), Vec3(0.5f)};

/// A material as the hour and the weather leave it.
struct Appearance {
    Color color;
    Vec3 emission;
    float gloss;
};

// Full wetness leaves 72% of the colour and lifts gloss to at least 0.7. At a wetness of 0.5 the
// colour keeps 86% and the gloss floor is 0.35, so a material with a gloss of 0.4 stays at 0.4.
// Water has a gloss of 1 in any weather.
Appearance AppearanceIn(const Environment& environment, const Material& material) {
    constexpr float kWetDarkening = 0.28f;
    constexpr float kWetGloss = 0.7f;
    const float wetness = material.getsWet ? environment.wetness : 0;
    return {material.color.Scaled(1 - kWetDarkening * wetness),
            material.emission.ToVec3() + material.nightEmission.ToVec3() * environment.night,
            material.shading == Shading::Water ? 1 : std::max(material.gloss, kWetGloss * wetness)};
}

uint32_t MaterialFeatures(const Material& material, const Appearance& appearance, bool isPlan) {
    uint32_t features = 0;
    if (material.texture) features |= kTextured;
    if (material.blend != Blend::Opaque) features |= kBlended;
    // Tests the emission after the hour is applied, so a material that glows only at night does
    // not pay for it by day. The two bits exclude each other, as the shader takes one branch or
    // the other.
    if (appearance.emission != Vec3()) features |= material.emissionMap ? kEmissionMap : kEmissive;
    // Neither kind takes light or reflections, so they leave before those bits can be added.
    if (material.shading == Shading::Unlit || material.blend == Blend::Additive) return features;
    if (!isPlan && (appearance.gloss > 0 || material.metallic > 0)) features |= kGlossy;
    // The shader uses ripples only within its glossy code. Water always gets both bits, because
    // its gloss is 1.
    if (!isPlan && material.shading == Shading::Water) features |= kWater;
    return features | kLit;
}

// Taking the eye away here, before any vertex is transformed, keeps the numbers small near the
// camera, where lost precision would show as jitter far from the world's origin.
Mat4 RelativeTo(Vec3 eye, Mat4 matrix) {
    matrix[3] -= Vec4(eye, 0);
    return matrix;
}

/// What a normal is multiplied by before the matrix, to stay upright on a stretched surface.
Vec4 NormalScale(const Mat4& matrix) {
    // A column's squared length is the square of the scale on that axis. For a scale of 2 this
    // gives 0.25, and the matrix then doubles it to 0.5, the inverse scale that a normal needs.
    // The lower limit avoids a division by zero on a flattened axis.
    const auto inverseSquare = [](Vec3 axis) { return 1 / std::max(glm::dot(axis, axis), 1e-12f); };
    return {inverseSquare(matrix[0]), inverseSquare(matrix[1]), inverseSquare(matrix[2]), 0};
}

/// The pixels that the unit box covers; all of them if it reaches behind the eye.
Rect PixelsOfBox(const Mat4& boxToClip, Vec2 pixelSize) {
    Bounds covered;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the corner: 5 is 101 in binary, which gives (0.5, -0.5,
        // 0.5).
        const Vec4 clip = boxToClip * Vec4(Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f, 1);
        // Dividing by such a w would mirror the corner or fail, and the rectangle would come out
        // too small.
        if (clip.w <= 0) return {{}, pixelSize};
        // Maps [-1, 1] to [0, 1]: an x of 0.5 after the division becomes 0.75, or pixel 600 of
        // 800.
        covered.Include(Vec3(clip) / clip.w / 2.0f + 0.5f);
    }
    return {Vec2(covered.min) * pixelSize, Vec2(covered.max) * pixelSize};
}

// Without `onlyOn` every object qualifies; `notOn` wins where an object lies within both.
bool Receives(const DecalProjector& projector, const SceneObject& object) {
    return (!projector.onlyOn || object.IsWithin(*projector.onlyOn)) &&
           !(projector.notOn && object.IsWithin(*projector.notOn));
}

}  // namespace

void SurfacePass::DrawOpaque(std::span<const Surface> surfaces) const {
    SetDrawState(DepthUse::Write, false);
    for (const Surface& surface : surfaces) {
        Prepare(surface, *surface.material, 0);
        Submit(surface, static_cast<float>(surface.material->depthBias));
    }
}

void SurfacePass::DrawBlended(std::span<const Surface> surfaces) const {
    // One state serves every blend mode here. The shader has already multiplied colour by alpha,
    // and it sends an alpha of 0 for additive materials. Surfaces are drawn in the order given,
    // which shows in the result wherever they overlap.
    SetDrawState(DepthUse::Test, true);
    for (const Surface& surface : surfaces) {
        Prepare(surface, *surface.material, 0);
        Submit(surface, static_cast<float>(surface.material->depthBias));
    }
}

void SurfacePass::DrawDecals(std::span<const Surface> receivers) const {
    SetDrawState(DepthUse::Test, true);
    for (const DecalProjector* projector : EnabledList<DecalProjector>::All()) {
        // These tests need no matrices, so they come before the costlier ones in Project().
        if (!projector->material || projector->material->color.a <= 0) continue;
        if (!view.camera.cullingMask.Contains(projector->Owner().GetLayer())) continue;
        if (glm::distance(projector->Owner().Position(), view.eye.position) > projector->drawDistance) continue;
        Project(*projector, receivers);
    }
}

void SurfacePass::Project(const DecalProjector& projector, std::span<const Surface> receivers) const {
    // The offset and the size are in the owner's own space, so they turn and scale with it.
    const Mat4 boxToWorld =
        glm::scale(glm::translate(projector.Owner().DrawnMatrix(), projector.offset), projector.size);
    const Bounds reach = kUnitBox.Transformed(boxToWorld);
    // A box that is flat on some axis has no inverse, which is needed below.
    if (glm::determinant(boxToWorld) == 0 || !view.frustum.Touches(reach)) return;

    const Mat4 boxToOffset = RelativeTo(view.eye.position, boxToWorld);
    const Mat4 offsetToBox = glm::inverse(boxToOffset);
    // A receiver is drawn whole, however small the decal on it. The scissor spares the pixels that
    // the shader would only make transparent.
    Scissor(PixelsOfBox(view.offsetToClip * boxToOffset, view.pixelSize));
    for (const Surface& receiver : receivers) {
        if (!Overlap(reach, *receiver.bounds) || !Receives(projector, receiver.renderer->Owner())) continue;
        // kBlended is forced even for an opaque material, or the shader would set alpha to 1 and
        // paint outside the box. The matrix is set after Prepare(), which puts the right variant
        // in use.
        Prepare(receiver, *projector.material, kDecal | kBlended).Set(Uniform::Decal, offsetToBox);
        // Less than a whole step, or the picture on a road would also show through its markings.
        Submit(receiver, static_cast<float>(receiver.material->depthBias) + 0.5f);
    }
}

// `features` holds the bits the caller insists on; the material, the lights and the view add
// theirs. The geometry and bounds come from the surface, while the look comes from `material`,
// which for a decal is the projector's.
const Program& SurfacePass::Prepare(const Surface& surface, const Material& material, uint32_t features) const {
    const Appearance appearance = AppearanceIn(view.environment, material);
    features |= MaterialFeatures(material, appearance, view.camera.orthographic);
    if (features & kDecal) features &= ~(kGlossy | kWater);  // A reflection would show outside the picture too.
    const NearLights::Choice near = lights.For(*surface.bounds);
    if (features & kLit) features |= LightingFeatures(surface, near.count);
    if (Overlap(view.seeThrough, *surface.bounds)) features |= kSeeThrough;

    // Uniforms go to the program in use, so this has to come before every Set().
    const Program& program = shader.Use(features);
    program.Set(Uniform::Model, RelativeTo(view.eye.position, *surface.matrix));
    program.Set(Uniform::NormalScale, NormalScale(*surface.matrix));
    program.Set(Uniform::Color, appearance.color.ToVec4());
    program.Set(Uniform::Emission, Vec4(appearance.emission, material.tintEmission));
    program.Set(Uniform::Finish,
                Vec4(appearance.gloss, material.metallic, material.doubleSided, material.blend != Blend::Additive));
    if (features & (kTwoLights | kFourLights)) {
        constexpr int kVectorsPerLight = sizeof(ShaderLight) / sizeof(Vec4);
        // The shader reads three vectors for each light: place, colour and cone. The number sent
        // follows the variant, not the choice, so a single light still sends two entries and three
        // lights send four; the spare ones must therefore add no light.
        program.SetVectors(Uniform::Lights, &near.lights[0].offset.x,
                           kVectorsPerLight * (features & kTwoLights ? 2 : 4));
    }
    if (features & kTextured) GpuTexture::Bind(TextureUnit::Base, *material.texture);
    if (features & kEmissionMap) GpuTexture::Bind(TextureUnit::Emission, *material.emissionMap);
    return program;
}

uint32_t SurfacePass::LightingFeatures(const Surface& surface, int lightCount) const {
    uint32_t features = 0;
    if (shadowVolume && surface.renderer->receiveShadows && shadowVolume->Touches(*surface.bounds)) {
        // Soft shadows are never set alone, as the shader looks at that bit only within its shadow
        // code.
        features |= Quality::Current().softShadows ? kShadows | kSoftShadows : kShadows;
    }
    if (!view.camera.orthographic && pools.IsLit() && Overlap(pools.Area(), *surface.bounds)) features |= kPools;
    // One or two lights share a variant, and three or more take the one for four, which keeps the
    // number of variants down.
    if (lightCount > 0) features |= lightCount > 2 ? kFourLights : kTwoLights;
    return features;
}

void SurfacePass::Submit(const Surface& surface, float depthBias) const {
    SetFaceCulling(surface, view.flipped);
    // Switched off explicitly for a bias of 0, since the shadow pass leaves it on.
    SetCapability(GL_POLYGON_OFFSET_FILL, depthBias != 0);
    // Negative values pull the surface towards the eye. A bias of 1 gives -0.5 and -4; a decal on
    // that surface has 1.5, so -0.75 and -6, which is still behind a marking with a bias of 2 at
    // -1 and -8.
    glPolygonOffset(-0.5f * depthBias, -4 * depthBias);
    statistics.triangles += GpuMesh::Of(*surface.renderer->mesh).Draw(surface.submesh);
    ++statistics.drawCalls;
}
