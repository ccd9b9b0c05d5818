#include "foundation/physics_extensions.h"

#include "foundation/array_extensions.h"

namespace Quillfen::Utilities::PhysicsExtensions {
namespace {

constexpr size_t kSphereColliders = 10;
/// Metres. A view of 180 degrees has no end to its sides, but the physics needs one.
constexpr float kMaxHalfExtent = 10'000;

/// From 90 degrees up the view's own `size` is infinite or negative, so twice the pyramid's real reach stands in.
float HalfExtent(float size, float degrees, float range) {
    const float extent = degrees < 90 ? size : 2 * range * std::abs(std::tan(degrees / 2 * kDegToRad));
    return std::min(extent, kMaxHalfExtent);
}

}  // namespace

int OverlapFOV(Vec3 fovPivotPos, Quat fovRotation, Vec3 position, const FieldOfView& fov,
               std::span<Ref<Collider>> colliders, LayerMask layerMask, QueryTriggerInteraction triggerInteraction) {
    const Vec3 halfExtents(HalfExtent(fov.GetWidth(), fov.HorizontalViewAngle, fov.ViewRange),
                           HalfExtent(fov.GetHeight(), fov.VerticalViewAngle, fov.ViewRange), fov.ViewRange);
    const auto found = colliders.first(
        Physics::OverlapBox(position, halfExtents, fovRotation, colliders, {layerMask, triggerInteraction}));
    const auto end = std::remove_if(found.begin(), found.end(), [&](Ref<Collider> collider) {
        return !fov.IsPositionInView(fovPivotPos, fovRotation, collider->Owner().Position());
    });
    std::fill(end, found.end(), nullptr);
    return static_cast<int>(end - found.begin());
}

bool CheckSphere(Vec3 position, float radius, LayerMask layerMask, std::span<const Ref<Collider>> ignores,
                 QueryTriggerInteraction queryTriggerInteraction) {
    std::array<Ref<Collider>, kSphereColliders> colliders;
    const int count = Physics::OverlapSphere(position, radius, colliders, {layerMask, queryTriggerInteraction});
    return std::any_of(colliders.begin(), colliders.begin() + count,
                       [ignores](Ref<Collider> collider) { return !ArrayExtensions::Contains(ignores, collider); });
}

}  // namespace Quillfen::Utilities::PhysicsExtensions
