/*
 * Turns upgrade levels into numbers on the car's engine, brakes, stability helper and
 * differentials. Each upgrade supplies pointers to the values it governs, and the shared base
 * class remembers the factory setting and writes a blend between that and the best value. The
 * manager creates the upgrades on demand and moves levels between them and the loadout. A level
 * takes effect only when the stats are updated after it is set, which is why the two steps are
 * joined in one helper.
 */
#include "vehicle/customization/upgrades.h"

#include "engine/core/log.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"

namespace {

/// The share of the final drive ratio that is left at the top level and full efficiency.
constexpr float kTallestGearing = 0.6f;

// If SetLevel ignores the level as too high, this applies the current one again.
void Fit(Zolt_PerformanceUpgrade& upgrade, int level) {
    upgrade.SetLevel(level);
    upgrade.UpdateStats();
}

}  // namespace

void Zolt_PerformanceUpgrade::SetLevel(int level) {
    // Only the upper end is checked; a negative level is stored, and WriteLevel then treats it
    // like 0.
    if (level <= kTopLevel) level_ = level;
}

bool Zolt_PerformanceUpgrade::WriteLevel() {
    const std::vector<float*> values = CarController() ? ValuesOf(*CarController()) : std::vector<float*>();
    if (values.empty()) return false;
    // Read once, before the first write. Later the car holds an upgraded value, and taking that as
    // the factory setting would make each upgrade build on the last.
    if (factory_ <= 0) factory_ = *values.front();
    // The cast prevents an integer division, which would give 0 for every level from 0 to 4.
    const float progress = Clamp01(static_cast<float>(level_) / kTopLevel);
    // Always starts from the factory setting, so applying a level twice changes nothing. With a
    // factory torque of 300 and an efficiency of 1.2 the best is 360, and level 2 gives 300 + 0.4
    // * 60 = 324. Every place receives the same number, even if its own factory setting differed
    // from the first.
    for (float* value : values) *value = factory_ + progress * (BestValue(factory_) - factory_);
    return true;
}

void Zolt_PerformanceUpgrade::UpdateStats() {
    if (!WriteLevel()) GiveUp();
}

void Zolt_PerformanceUpgrade::Restore() {
    level_ = 0;
    // The result is ignored: a car without the part has nothing to restore, so there is no error
    // and the upgrade stays enabled.
    WriteLevel();
}

void Zolt_PerformanceUpgrade::GiveUp() {
    // Logged only while still enabled, so repeated failures do not repeat the message.
    if (Enabled()) Log::Error("{}", MissingPartMessage());
    SetEnabled(false);
}

void Zolt_PerformanceUpgrade::Describe(TypeBuilder<Zolt_PerformanceUpgrade>& type) {
    type.Base<Zolt_Component>().Field("efficiency", &Zolt_PerformanceUpgrade::efficiency);
}

// The pointers lead into the car's live parts, so they are fetched for each write and not kept.
std::vector<float*> Zolt_VehicleUpgrade_Engine::ValuesOf(Zolt_CarController& car) {
    if (!car.Engine()) return {};
    return {&car.Engine()->maximumTorqueAsNM};
}

const char* Zolt_VehicleUpgrade_Engine::MissingPartMessage() const {
    return "Engine couldn't found in the vehicle. Zolt_VehicleUpgrade_Engine needs it to upgrade the engine level";
}

// Notices an engine that goes missing after the upgrade was applied.
void Zolt_VehicleUpgrade_Engine::OnFrame() {
    if (!CarController()->Engine()) GiveUp();
}

std::vector<float*> Zolt_VehicleUpgrade_Brake::ValuesOf(Zolt_CarController& car) {
    std::vector<float*> torques;
    if (!car.AxleManager()) return torques;
    // The front axle goes first because the factory setting is read from the first entry. Meeting
    // it again among all the axles does no harm, as both writes store the same number.
    if (const Ref<Zolt_Axle> front = car.FrontAxle()) torques.push_back(&front->maxBrakeTorque);
    for (const Ref<Zolt_Axle> axle : car.AxleManager()->Axles()) {
        if (axle) torques.push_back(&axle->maxBrakeTorque);
    }
    return torques;
}

const char* Zolt_VehicleUpgrade_Brake::MissingPartMessage() const {
    return "Axles couldn't found in your vehicle. Zolt_VehicleUpgrade_Brake needs it to upgrade the brake level.";
}

std::vector<float*> Zolt_VehicleUpgrade_Handling::ValuesOf(Zolt_CarController& car) {
    if (!car.Stability()) return {};
    return {&car.Stability()->tractionHelperStrength};
}

const char* Zolt_VehicleUpgrade_Handling::MissingPartMessage() const {
    return "Stability component couldn't found in the vehicle. Zolt_VehicleUpgrade_Handling needs it to upgrade "
           "handling.";
}

void Zolt_VehicleUpgrade_Handling::OnFrame() {
    if (!CarController()->Stability()) GiveUp();
}

/// With all-wheel drive both differentials change, or the axles would fight each other.
std::vector<float*> Zolt_VehicleUpgrade_Speed::ValuesOf(Zolt_CarController& car) {
    // The first differential found supplies the factory ratio for all of them.
    std::vector<float*> ratios;
    for (const Ref<Zolt_Differential> differential :
         car.Owner().GetAllInChildren<Zolt_Differential>(Include::Inactive)) {
        ratios.push_back(&differential->finalDriveRatio);
    }
    return ratios;
}

float Zolt_VehicleUpgrade_Speed::BestValue(float factory) const {
    // Here the best value is lower than the factory one, since a smaller final drive ratio means a
    // higher top speed. An efficiency of 1 changes nothing and 2 leaves 60 percent. With a factory
    // ratio of 4 and an efficiency of 1.2 the best is 4 + (2.4 - 4) * 0.2 = 3.68.
    return factory + (factory * kTallestGearing - factory) * Clamp01(efficiency - 1);
}

const char* Zolt_VehicleUpgrade_Speed::MissingPartMessage() const {
    return "Differential couldn't found in the vehicle. Zolt_VehicleUpgrade_Speed needs it to upgrade the speed level";
}

void Zolt_VehicleUpgrade_Engine::Describe(TypeBuilder<Zolt_VehicleUpgrade_Engine>& type) {
    using Self = Zolt_VehicleUpgrade_Engine;
    // The level is written through SetLevel, so a value above the top is ignored here too.
    type.Base<Zolt_PerformanceUpgrade>()
        .Field("EngineLevel", &Self::Level, &Self::SetLevel)
        .Field("defEngine", &Self::factory_);
}

void Zolt_VehicleUpgrade_Brake::Describe(TypeBuilder<Zolt_VehicleUpgrade_Brake>& type) {
    using Self = Zolt_VehicleUpgrade_Brake;
    type.Base<Zolt_PerformanceUpgrade>()
        .Field("BrakeLevel", &Self::Level, &Self::SetLevel)
        .Field("defBrake", &Self::factory_);
}

void Zolt_VehicleUpgrade_Handling::Describe(TypeBuilder<Zolt_VehicleUpgrade_Handling>& type) {
    using Self = Zolt_VehicleUpgrade_Handling;
    type.Base<Zolt_PerformanceUpgrade>()
        .Field("HandlingLevel", &Self::Level, &Self::SetLevel)
        .Field("defHandling", &Self::factory_);
}

void Zolt_VehicleUpgrade_Speed::Describe(TypeBuilder<Zolt_VehicleUpgrade_Speed>& type) {
    using Self = Zolt_VehicleUpgrade_Speed;
    type.Base<Zolt_PerformanceUpgrade>()
        .Field("SpeedLevel", &Self::Level, &Self::SetLevel)
        .Field("defRatio", &Self::factory_);
}

// Changes the car without calling Record, so applying a loadout does not write it back or save it.
void Zolt_VehicleUpgrade_UpgradeManager::Apply(const Zolt_CustomizationLoadout& loadout) {
    Fit(*Engine(), loadout.engineLevel);
    Fit(*Brake(), loadout.brakeLevel);
    Fit(*Handling(), loadout.handlingLevel);
    Fit(*Speed(), loadout.speedLevel);
}

void Zolt_VehicleUpgrade_UpgradeManager::WriteInto(Zolt_CustomizationLoadout& loadout) {
    // Asking for a level creates the upgrade if it does not exist yet, and a new one reports 0.
    loadout.engineLevel = EngineLevel();
    loadout.brakeLevel = BrakeLevel();
    loadout.handlingLevel = HandlingLevel();
    loadout.speedLevel = SpeedLevel();
}

void Zolt_VehicleUpgrade_UpgradeManager::Restore() {
    Engine()->Restore();
    Brake()->Restore();
    Handling()->Restore();
    Speed()->Restore();
}

void Zolt_VehicleUpgrade_UpgradeManager::Raise(Zolt_PerformanceUpgrade& upgrade) {
    // Returns before Record, so a press at the top level causes no save.
    if (upgrade.Level() >= Zolt_PerformanceUpgrade::kTopLevel) return;
    Fit(upgrade, upgrade.Level() + 1);
    Record();
}

void Zolt_VehicleUpgrade_UpgradeManager::Preview(Zolt_PerformanceUpgrade& upgrade, int level) {
    // Accepts levels up to 4 and does not call Record. The upgrade itself keeps the previewed
    // level, so a later Raise counts on from it.
    if (level < Zolt_PerformanceUpgrade::kTopLevel) Fit(upgrade, level);
}

void Zolt_VehicleUpgrade_UpgradeManager::Describe(TypeBuilder<Zolt_VehicleUpgrade_UpgradeManager>& type) {
    using Self = Zolt_VehicleUpgrade_UpgradeManager;
    // The levels are exposed here for reading only; they change through the upgrade methods.
    type.Base<Zolt_UpgradeComponent>()
        .Property("Engine", &Self::Engine)
        .Property("EngineLevel", &Self::EngineLevel)
        .Property("Brake", &Self::Brake)
        .Property("BrakeLevel", &Self::BrakeLevel)
        .Property("Handling", &Self::Handling)
        .Property("HandlingLevel", &Self::HandlingLevel)
        .Property("Speed", &Self::Speed)
        .Property("SpeedLevel", &Self::SpeedLevel);
}
