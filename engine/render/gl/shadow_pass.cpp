#include "engine/render/gl/shadow_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/quality.h"

namespace {

constexpr ShaderSource kDepthShader{"shadow", {}, R"(
#ifdef VERTEX
uniform mat4 uModel;
in vec3 aPosition;
void main() { gl_Position = uModel * vec4(aPosition, 1.0); }
#else
void main() {}
#endif
)"};

/// How far a disc's centre lies ahead of the eye, as a share of its radius.
constexpr float kLead = 0.65f;
/// The near disc's share of the shadow distance.
constexpr float kNearShare = 0.22f;
/// How far from a disc's centre a caster can be towards the sun, and a receiver away from it, in metres.
constexpr float kCasterReach = 200;
constexpr float kReceiverReach = 120;
constexpr float kFaintestSun = 0.02f;

/// A lower sun would stretch texels over metres of ground.
Vec3 RaisedAboveHorizon(Vec3 sun) { return glm::normalize(Vec3(sun.x, std::max(sun.y, 0.2f), sun.z)); }

}  // namespace

ShadowPass::ShadowPass() : shader_(kDepthShader) {}

void ShadowPass::Aim(const View& view) {
    const QualityLevel& quality = Quality::Current();
    volume_.reset();
    if (quality.shadowMapSize == 0 || view.camera.targetTexture || view.camera.orthographic) return;
    if (Luminance(view.environment.sunColor) < kFaintestSun) return;
    if (quality.shadowMapSize != size_) Allocate(quality.shadowMapSize);
    Place(kNear, quality.shadowDistance * kNearShare, view);
    Place(kFar, quality.shadowDistance, view);
    volume_.emplace(discs_[kFar].worldToClip);
}

void ShadowPass::Place(Range range, float reach, const View& view) {
    auto& [radius, center, worldToClip] = discs_[range];
    radius = reach / (1 + kLead);

    // Moving by whole texels from where it was keeps edges still, even while the sun turns the map about its centre.
    const Quat toWorld = LookRotation(-RaisedAboveHorizon(view.environment.sunDirection));
    const Quat toSun = glm::conjugate(toWorld);
    const Vec3 move = toSun * (view.eye.position + view.Forward() * (radius * kLead) - center);
    if (IsFinite(move)) center += toWorld * (glm::round(move / TexelMetres(range)) * TexelMetres(range));

    const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, -kCasterReach, kReceiverReach);
    worldToClip = glm::translate(projection * glm::mat4_cast(toSun), -center);
}

void ShadowPass::Allocate(int size) {
    size_ = size;
    BindTexture(TextureUnit::Shadow, map_.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, 2 * size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    SetSampling({TextureWrap::Clamp, TextureFilter::Linear});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map_.Name(), 0);
}

void ShadowPass::Draw(std::span<const Surface> casters, FrameStatistics& statistics) {
    if (!volume_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    SetDrawState(DepthUse::Write, false);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);

    const Program& program = shader_.Use();
    for (const Range range : {kNear, kFar}) {
        const Mat4& worldToClip = discs_[range].worldToClip;
        const Frustum volume(worldToClip);
        glViewport(range * size_, 0, size_, size_);
        for (const Surface& caster : casters) {
            if (!volume.Touches(*caster.bounds)) continue;
            SetFaceCulling(caster, false);
            // Up close, the sun would be seen to shine through a car's windows and out through the back of its doors.
            if (range == kNear) glDisable(GL_CULL_FACE);
            program.Set(Uniform::Model, worldToClip * *caster.matrix);
            statistics.shadowTriangles += GpuMesh::Of(*caster.renderer->mesh).Draw(caster.submesh);
            ++statistics.drawCalls;
        }
    }
    BindTexture(TextureUnit::Shadow, map_.Name());
}

Mat4 ShadowPass::OffsetToSquare(Range range, Vec3 eye) const {
    const Mat4 clipToSquare = glm::scale(glm::translate(Mat4(1), {0, 0, 0.5f}), {1, 1, 0.5f});
    return clipToSquare * glm::translate(discs_[range].worldToClip, eye);
}

void SetFaceCulling(const Surface& surface, bool flipped) {
    const bool mirrored = glm::determinant(glm::mat3(*surface.matrix)) < 0;
    SetCapability(GL_CULL_FACE, !surface.material->doubleSided);
    glFrontFace(mirrored == flipped ? GL_CW : GL_CCW);
}
