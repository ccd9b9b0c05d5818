#include "game/player/saved_pose.h"

#include "engine/character/character_controller.h"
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

/// Not a car or the character, which may not be at their own saved poses yet.
bool IsScenery(Ref<Collider> collider) { return !collider->AttachedBody() && !collider.As<CharacterController>(); }

Ref<Collider> NearestScenery(Ray ray) {
    constexpr float kSkin = 0.01f;
    for (float left = kLongestFall; left > 0;) {
        const auto hit = Physics::Raycast(ray, left);
        if (!hit) break;
        if (IsScenery(hit->collider)) return hit->collider;
        ray.origin = ray.At(hit->distance + kSkin);
        left -= hit->distance + kSkin;
    }
    return nullptr;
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
    return usable ? Pose{*position, FromEuler(*angles)} : object.WorldPose();
}
