/*
 * Turns the distance between car and main camera into a detail level, and tells the car's parts
 * when to switch. At creation the parts are asked to subscribe; from then on each frame picks a
 * level, raises `OnLevelApplied` if it is new or forced, and then raises `OnSoundFade`. Level and
 * fade are derived from the same scaled distances, so the sound has faded out by the time its
 * level ends.
 */
#include "vehicle/core/lod.h"

#include "engine/render/camera.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/scene_manager.h"

namespace {

/// Where levels 1, 2 and 3 begin, in metres before scaling.
constexpr std::array kLevelDistances{50.0f, 60.0f, 75.0f};
constexpr int kSilentLevel = Zolt_Lod::kSilentLevel;

}  // namespace

void Zolt_Lod::RegisterWith(Zolt_CarController& car) { car.SetPart(*this); }

void Zolt_Lod::OnCreate() {
    Zolt_Component::OnCreate();
    currentLODLevel = currentLODLevel_Old = 0;
    const Ref<Zolt_CarController> car = CarController();
    if (!car) return;
    wheelColliders.clear();
    // Inactive parts are asked too, as they may be activated later and must follow the level then.
    // No level is applied here.
    for (const Ref<Zolt_Component> part : car->Owner().GetAllInChildren<Zolt_Component>(Include::Inactive)) {
        part->HearDetail(*this);
    }
}

void Zolt_Lod::SwitchWithLevel(Component& part, int offFrom) {
    // With `offFrom` 1 the part runs at level 0 only, with 2 also at level 1. Each applied level
    // overwrites an enabled state that was set elsewhere.
    OnLevelApplied.Add(&part, [&part, offFrom](int level) { part.SetEnabled(level < offFrom); });
}

void Zolt_Lod::Reload() {
    // Both are reset so that the next frame sees a change, and applies it, if the distance calls
    // for a level other than 0.
    currentLODLevel = currentLODLevel_Old = 0;
    LODLevelChanged();
}

void Zolt_Lod::OnFrame() {
    const bool forced = forceToFirstLevel || forceToLatestLevel;
    // The first level wins if both flags are set.
    currentLODLevel = forceToFirstLevel ? 0 : forceToLatestLevel ? kSilentLevel : GetLODLevel();
    // A forced level is applied every frame, which also sets back parts that were switched by
    // something else.
    if (forced || currentLODLevel != currentLODLevel_Old) LODLevelChanged();
    currentLODLevel_Old = currentLODLevel;
    OnSoundFade.Raise(forceToFirstLevel ? 1 : forceToLatestLevel ? 0 : SoundFade());
}

std::optional<float> Zolt_Lod::CameraDistance() const {
    const Ref<Camera> camera = Zolt_SceneManager::Instance()->activeMainCamera;
    if (!camera) return std::nullopt;
    return glm::distance(Owner().Position(), camera->Owner().Position());
}

int Zolt_Lod::GetLODLevel() const {
    const std::optional<float> distance = CameraDistance();
    if (!distance) return 0;
    // Counts the thresholds already reached, which works because they ascend. With `lodFactor`
    // 0.55 the scale is 1, so 55 m passes only the 50 m mark and gives level 1.
    return static_cast<int>(
        std::ranges::count_if(kLevelDistances, [&](float start) { return *distance >= start * LODFactor(); }));
}

float Zolt_Lod::SoundFade() const {
    const std::optional<float> distance = CameraDistance();
    if (!distance) return 1;
    const float silentFrom = kLevelDistances[kSilentLevel - 1] * LODFactor();
    const float fullUntil = kLevelDistances[kSilentLevel - 2] * LODFactor();
    // The edges are passed far one first, so the result falls with distance. At scale 1 it is 1 up
    // to 50 m, 0.5 at 55 m and 0 from 60 m.
    return glm::smoothstep(silentFrom, fullUntil, *distance);
}

void Zolt_Lod::LODLevelChanged() {
    // Levels 0 to 3 are valid, one more than there are thresholds. `currentLODLevel` is public, so
    // another value may have been set; it is ignored.
    if (currentLODLevel < 0 || currentLODLevel > std::ssize(kLevelDistances)) return;
    OnLevelApplied.Raise(currentLODLevel);
}

void Zolt_Lod::Describe(TypeBuilder<Zolt_Lod>& type) {
    using Self = Zolt_Lod;
    type.Base<Zolt_Component>()
        .ExecutionOrder(10)
        // The parts are seen as components, whose classes sit in rows below this one.
        .Property("wheelColliders", [](const Self& lod) { return Untyped(lod.wheelColliders); })
        .Property("lights", [](const Self& lod) { return Untyped(lod.lights); })
        .Property("audios", [](const Self& lod) { return Untyped(lod.audios); })
        .Property("aeroDynamics", [](const Self& lod) { return Untyped(lod.aeroDynamics); })
        .Property("stability", [](const Self& lod) { return Untyped(lod.stability); })
        .Property("damage", [](const Self& lod) { return Untyped(lod.damage); })
        .Property("particles", [](const Self& lod) { return Untyped(lod.particles); })
        .Property("wheelBlur", [](const Self& lod) { return Untyped(lod.wheelBlur); })
        .Field("forceToFirstLevel", &Self::forceToFirstLevel)
        .Field("forceToLatestLevel", &Self::forceToLatestLevel)
        .State("currentLODLevel", &Self::currentLODLevel)
        .State("currentLODLevel_Old", &Self::currentLODLevel_Old)
        .Field("lodFactor", &Self::lodFactor)
        .Property("LODFactor", &Self::LODFactor)
        .Property("SoundFade", &Self::SoundFade);
}
