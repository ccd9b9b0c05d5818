#include "game/player/saved_pose.h"

#include "engine/character/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "vehicle/core/keystash_x.h"

namespace {

constexpr const char* kPositionKey = "_last_position";
constexpr const char* kRotationKey = "_last_rotation";

/// Above the origin of what was saved, which may have sunk into the ground a little.
constexpr float kProbeHeight = 0.6f;
constexpr float kProbeRadius = 0.1f;
constexpr float kLongestFall = 50;
/// How far along its heading a car may be moved from where it was saved, to stand clear of what is there now.
constexpr float kLongestShift = 8;

/// Not a car or the character, which may not be at their own saved poses yet.
bool IsScenery(Ref<Collider> collider) { return !collider->AttachedBody() && !collider.As<CharacterController>(); }

std::optional<RaycastHit> NearestSceneryHit(Ray ray) {
    constexpr float kSkin = 0.01f;
    for (float left = kLongestFall; left > 0;) {
        auto hit = Physics::Raycast(ray, left);
        if (!hit) break;
        if (IsScenery(hit->collider)) return hit;
        ray.origin = ray.At(hit->distance + kSkin);
        left -= hit->distance + kSkin;
    }
    return std::nullopt;
}

Ref<Collider> NearestScenery(Ray ray) {
    const auto hit = NearestSceneryHit(ray);
    return hit ? hit->collider : nullptr;
}

bool IsInsideScenery(Vec3 point) {
    std::array<Ref<Collider>, 8> found;
    const int count = Physics::OverlapSphere(point, kProbeRadius, found);
    return std::any_of(found.begin(), found.begin() + count, IsScenery);
}

bool IsOnOpenGround(Vec3 position) {
    const Ref<PlayableArea> world = Scenes::Find<PlayableArea>();
    if (!IsFinite(position) || (world && !world->Contains(position))) return false;
    const Vec3 probe = position + kUp * kProbeHeight;
    const bool isUnderTerrain = static_cast<bool>(NearestScenery({probe, kUp}).As<TerrainCollider>());
    return NearestScenery({probe, -kUp}) && !isUnderTerrain && !IsInsideScenery(probe);
}

/// Whether one of the solid boxes of a car, moved from where it is to `pose`, would stand in the scenery there, as a
/// car left against a stall would. A character has none, and is always clear.
bool IsBlockedAt(const SceneObject& car, const Pose& pose) {
    return Physics::BoxesOverlap(car, pose * car.WorldPose().Inverse(), 0, {}, IsScenery);
}

/// The saved pose if the object stands clear there, else the nearest clear one a metre at a time ahead or behind it
/// on the ground, else none.
std::optional<Pose> ClearPoseNear(const SceneObject& object, const Pose& saved) {
    const Vec3 ahead = saved.rotation * kForward;
    for (float shift = 0; std::abs(shift) <= kLongestShift; shift = shift > 0 ? -shift : 1 - shift) {
        const Vec3 spot = saved.position + ahead * shift;
        if (!IsOnOpenGround(spot)) continue;
        const Vec3 ground = shift == 0 ? spot : NearestSceneryHit({spot + kUp * kProbeHeight, -kUp})->point;
        const Pose pose{ground, saved.rotation};
        if (!IsBlockedAt(object, pose)) return pose;
    }
    return std::nullopt;
}

/// The vector under the key, or `fallback` if there is none. Nothing if the block is damaged, short or not finite,
/// which the keystash reads as zeros: that would put a car and the character together at the origin.
std::optional<Vec3> StoredVector(const std::string& key, Vec3 fallback) {
    if (!Store::HasKey(key)) return fallback;
    const std::vector<float> values = Zolt_KeystashX::GetFloatArray(key);
    if (values.size() < 3) return std::nullopt;
    const Vec3 vector(values[0], values[1], values[2]);
    return IsFinite(vector) ? std::optional(vector) : std::nullopt;
}

/// As the game reads them back, and so as it saves them.
bool AreEulerAngles(Vec3 angles) {
    return glm::all(glm::greaterThanEqual(angles, Vec3(0))) && glm::all(glm::lessThanEqual(angles, Vec3(360)));
}

}  // namespace

void PlayableArea::Describe(TypeBuilder<PlayableArea>& type) {
    type.Field("area", &PlayableArea::area).Field("lowestGround", &PlayableArea::lowestGround);
}

void SavedPose::Save(const std::string& prefix, const SceneObject& object) {
    Zolt_KeystashX::SetVector3(prefix + kPositionKey, object.Position());
    Zolt_KeystashX::SetVector3(prefix + kRotationKey, object.EulerAngles());
}

Pose SavedPose::Load(const std::string& prefix, const SceneObject& object) {
    const std::optional<Vec3> position = StoredVector(prefix + kPositionKey, object.Position());
    const std::optional<Vec3> angles = StoredVector(prefix + kRotationKey, object.EulerAngles());
    const bool usable = position && angles && AreEulerAngles(*angles) && IsOnOpenGround(*position);
    const std::optional<Pose> clear = usable ? ClearPoseNear(object, {*position, FromEuler(*angles)}) : std::nullopt;
    return clear.value_or(object.WorldPose());
}
