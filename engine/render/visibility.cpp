/*
 * Sorts the enabled mesh renderers into what a view sees, opaque or blended, and what casts
 * shadows into it. A renderer must pass the culling mask and the detail range, then touch the
 * frustum or the shadow volume, before its submeshes are paired with their materials. The two
 * tests are separate because something out of sight can still throw a shadow into view.
 */
#include "engine/render/visibility.h"

#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"
#include "engine/render/quality.h"

namespace {

/// Moves a surface behind all others in the order, however far away those are.
constexpr float kLater = 1e4f;

bool IsInDetailRange(const MeshRenderer& renderer, const Bounds& bounds, const View& view, float scale) {
    // A plan has no meaningful distance, so it shows the level of detail that starts at 0.
    if (view.camera.orthographic) return renderer.minDistance <= 0;
    if (renderer.minDistance <= 0 && renderer.maxDistance >= MeshRenderer::kAnyDistance) return true;
    // With a common anchor, renderers whose bounds differ measure the same distance and so switch
    // together.
    const Vec3 anchor = renderer.distanceAnchor ? renderer.distanceAnchor->Position() : bounds.Center();
    // A larger scale makes things count as nearer: at 2, something 60 m away is taken as 30 m and
    // passes a maximum of 40.
    const float distance = glm::distance(anchor, view.eye.position) / scale;
    // The range leaves out its upper end, so where one level stops at 20 and the next starts
    // there, exactly one is drawn.
    return distance >= renderer.minDistance && distance < renderer.maxDistance;
}

bool CastsShadow(const Material& material) {
    return material.blend == Blend::Opaque && material.depthBias == 0 && material.shading != Shading::Water;
}

/// Near to far, but the ground last: it is near, yet hides nothing.
float OpaqueOrder(const Surface& surface, Vec3 eye) {
    const Vec3 size = surface.bounds->Size();
    // Ground is flatter than a twentieth of its shorter side: 40 x 60 m counts while it is less
    // than 2 m high.
    const bool isGround = size.y * 20 < std::min(size.x, size.z);
    // The small share of the diagonal separates boxes at equal distance, such as those around the
    // eye, which are all at 0: the smaller comes first.
    const float distance = DistanceTo(*surface.bounds, eye) + glm::length(size) / 100;
    // Water goes behind even the ground: at 5 m it sorts just past 20005, and ground just past
    // 10005.
    if (surface.material->shading == Shading::Water) return distance + 2 * kLater;
    return isGround ? distance + kLater : distance;
}

/// Far to near, but marks on other surfaces first.
float BlendedOrder(const Surface& surface, const View& view) {
    const Vec3 offset = surface.bounds->Center() - view.eye.position;
    // In an orthographic view depth runs along the view direction, so a sideways offset must not
    // count.
    const float distance = view.camera.orthographic ? glm::dot(offset, view.Forward()) : glm::length(offset);
    // Distances are negated to put the far ones first. A mark with a bias of 1 gets -9999, ahead
    // of a surface 50 m away at -50, and among marks the higher bias is drawn later.
    return surface.material->depthBias > 0 ? static_cast<float>(surface.material->depthBias) - kLater : -distance;
}

}  // namespace

void Visibility::Collect(const View& view, const Frustum* shadowVolume) {
    for (auto* list : {&opaque, &blended, &casters}) list->clear();
    const float detailScale = Quality::Current().viewDistance;

    for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::All()) {
        if (!view.camera.cullingMask.Contains(renderer->Owner().GetLayer())) continue;
        if (!renderer->mesh || renderer->mesh->LocalBounds().IsEmpty()) continue;
        const auto& placement = renderer->CurrentPlacement();
        if (!IsInDetailRange(*renderer, placement.bounds, view, detailScale)) continue;
        const bool seen = view.frustum.Touches(placement.bounds);
        const bool casts = shadowVolume && renderer->castShadows && shadowVolume->Touches(placement.bounds);
        if (!seen && !casts) continue;

        const Mesh& mesh = *renderer->mesh;
        // A submesh without a material, or a material without a submesh, is passed over.
        for (size_t i = 0; i < std::min(mesh.SubmeshCount(), renderer->materials.size()); ++i) {
            const Surface surface{renderer, renderer->materials[i].get(), i, &placement.matrix, &placement.bounds};
            if (!surface.material || mesh.IsSubmeshEmpty(i)) continue;
            if (seen) AddSeen(surface, view);
            if (casts && CastsShadow(*surface.material)) casters.push_back(surface);
        }
    }
    // Stable, so surfaces of equal order keep the order in which they were collected. Casters are
    // not sorted, and their `order` stays 0.
    std::ranges::stable_sort(opaque, {}, &Surface::order);
    std::ranges::stable_sort(blended, {}, &Surface::order);
}

void Visibility::AddSeen(Surface surface, const View& view) {
    const bool isOpaque = surface.material->blend == Blend::Opaque;
    surface.order = isOpaque ? OpaqueOrder(surface, view.eye.position) : BlendedOrder(surface, view);
    (isOpaque ? opaque : blended).push_back(surface);
}
