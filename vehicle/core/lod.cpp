#include "vehicle/core/lod.h"

#include "engine/render/camera.h"
#include "vehicle/audio/audio.h"
#include "vehicle/chassis/aero_dynamics.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/effects/damage.h"
#include "vehicle/effects/particles.h"
#include "vehicle/effects/wheel_blur.h"
#include "vehicle/lights/lights.h"

namespace {

/// Where levels 1, 2 and 3 begin, in metres before scaling.
constexpr std::array kLevelDistances{50.0f, 60.0f, 75.0f};
constexpr int kSilentLevel = 2;

template <class... Parts>
void Switch(bool on, Ref<Parts>... parts) {
    ((parts ? parts->SetEnabled(on) : void()), ...);
}

}  // namespace

void Zolt_Lod::RegisterWith(Zolt_CarController& car) { car.SetPart(*this); }

void Zolt_Lod::OnCreate() {
    Zolt_Component::OnCreate();
    currentLODLevel = currentLODLevel_Old = 0;
    const Ref<Zolt_CarController> car = CarController();
    if (!car) return;
    wheelColliders = car->AllWheelColliders();
    lights = car->Lights();
    audios = car->Audio();
    aeroDynamics = car->AeroDynamics();
    stability = car->Stability();
    damage = car->Damage();
    particles = car->Particles();
    wheelBlur = Zolt_OtherAddons::Of<Zolt_WheelBlur>(*car);
}

void Zolt_Lod::Reload() {
    currentLODLevel = currentLODLevel_Old = 0;
    LODLevelChanged();
}

void Zolt_Lod::OnFrame() {
    const bool forced = forceToFirstLevel || forceToLatestLevel;
    currentLODLevel = forceToFirstLevel ? 0 : forceToLatestLevel ? kSilentLevel : GetLODLevel();
    if (forced || currentLODLevel != currentLODLevel_Old) LODLevelChanged();
    currentLODLevel_Old = currentLODLevel;
    if (audios) audios->SetFade(forceToFirstLevel ? 1 : forceToLatestLevel ? 0 : SoundFade());
}

std::optional<float> Zolt_Lod::CameraDistance() const {
    const Ref<Camera> camera = Zolt_SceneManager::Instance()->activeMainCamera;
    if (!camera) return std::nullopt;
    return glm::distance(Owner().Position(), camera->Owner().Position());
}

int Zolt_Lod::GetLODLevel() const {
    const std::optional<float> distance = CameraDistance();
    if (!distance) return 0;
    return static_cast<int>(
        std::ranges::count_if(kLevelDistances, [&](float start) { return *distance >= start * LODFactor(); }));
}

float Zolt_Lod::SoundFade() const {
    const std::optional<float> distance = CameraDistance();
    if (!distance) return 1;
    const float silentFrom = kLevelDistances[kSilentLevel - 1] * LODFactor();
    const float fullUntil = kLevelDistances[kSilentLevel - 2] * LODFactor();
    return glm::smoothstep(silentFrom, fullUntil, *distance);
}

void Zolt_Lod::LODLevelChanged() {
    if (currentLODLevel < 0 || currentLODLevel > std::ssize(kLevelDistances)) return;
    const bool near = currentLODLevel == 0;
    for (const Ref<Zolt_WheelCollider> wheel : wheelColliders) {
        if (wheel) wheel->alignWheels = wheel->drawSkid = near;
    }
    Switch(near, lights, aeroDynamics, stability, damage, particles, wheelBlur);
    Switch(currentLODLevel < kSilentLevel, audios);
}

void Zolt_Lod::Describe(TypeBuilder<Zolt_Lod>& type) {
    using Self = Zolt_Lod;
    type.Base<Zolt_Component>()
        .ExecutionOrder(10)
        .State("wheelColliders", &Self::wheelColliders)
        .State("lights", &Self::lights)
        .State("audios", &Self::audios)
        .State("aeroDynamics", &Self::aeroDynamics)
        .State("stability", &Self::stability)
        .State("damage", &Self::damage)
        .State("particles", &Self::particles)
        .State("wheelBlur", &Self::wheelBlur)
        .Field("forceToFirstLevel", &Self::forceToFirstLevel)
        .Field("forceToLatestLevel", &Self::forceToLatestLevel)
        .State("currentLODLevel", &Self::currentLODLevel)
        .State("currentLODLevel_Old", &Self::currentLODLevel_Old)
        .Field("lodFactor", &Self::lodFactor)
        .Property("LODFactor", &Self::LODFactor)
        .Property("SoundFade", &Self::SoundFade);
}
