/*
 * Drives a car's physics step as a fixed sequence of stages and keeps the summary that its parts
 * share. Parts enter through `JoinStage`; each step sorts them if anything changed, and then `Run`
 * does the car's own share of a stage in `Own` before calling the parts. Later stages read what
 * earlier ones wrote into the summary, so the order of `kZoltStep` matters. The class also raises
 * the car's spawn, destroy and collision events and applies the selected driving preset through a
 * routine.
 */
#include "vehicle/core/car_controller.h"

#include <unordered_map>

#include "engine/core/guard.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/core/events.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/settings.h"
#include "vehicle/core/units.h"

namespace {

// Turns per minute times the tread's circumference in metres, times 60 minutes, over 1000 gives
// km/h. A wheel of radius 0.3 covers about 1.885 m a turn, so 1000 rpm is about 113 km/h.
float KmhAt(const IZolt_AxleSet::Wheel& wheel, float wheelRPM) { return wheelRPM * wheel.radius * 2 * kPi * 60 / 1000; }

}  // namespace

bool Zolt_CarController::IsGrounded() {
    IZolt_AxleSet* axles = AxleSet();
    return axles && axles->AnyGrounded();
}

bool Zolt_CarController::HasAI() {
    const Ref<Zolt_OtherAddons> addons = OtherAddonsManager();
    return addons && addons->HasRegistered<Zolt_AI>();
}

bool Zolt_CarController::IsParked() {
    const Zolt_Component* gearbox = RegisteredPartAsIs<Zolt_Gearbox>();
    return gearbox && gearbox->HoldsBrakesOn();
}

void Zolt_CarController::SetEngine(bool state) {
    if (Zolt_Component* engine = FindPart<Zolt_Engine>()) engine->SetRunning(state);
}

void Zolt_CarController::CheckBehavior() {
    const Ref<Zolt_Settings> settings = ZoltSettings();
    // With no preset selected nothing is undone: the parts keep what an earlier preset gave them.
    if (!ineffectiveBehavior && settings && settings->SelectedBehaviorType()) StartRoutine(ApplyBehaviorAfterStep());
}

Routine Zolt_CarController::ApplyBehaviorAfterStep() {
    co_await PhysicsStep();  // By then every part has started.
    // The selection is looked up again after the wait, so a preset chosen in the meantime is the
    // one applied.
    if (const Zolt_BehaviorType* preset = ZoltSettings()->SelectedBehaviorType()) preset->ApplyTo(*this);
}

void Zolt_CarController::OnEnable() {
    Zolt_SceneManager::Instance();  // A scene with a car has one, whether or not it was placed.
    if (!HasAI()) Zolt_Events::OnZoltSpawned->Raise(this);
    Zolt_Events::OnBehaviorChanged->Add(this, &Zolt_CarController::CheckBehavior);
    // The car doesn't listen while disabled, so this catches up with a preset selected during that
    // time.
    CheckBehavior();
    // Resets the whole summary except the two rev limits: members not named here return to their
    // defaults, such as 1 for the ratios and the direction. The new summary is built in full
    // before it is assigned, so the old limits are still there to be read.
    static_cast<Zolt_CarSummary&>(*this) = {.minEngineRPM = minEngineRPM, .maxEngineRPM = maxEngineRPM};
}

void Zolt_CarController::OnStart() {
    if (Rigid() && ZoltSettings()) Rigid()->SetMaxAngularVelocity(ZoltSettings()->maxAngularVelocity);
}

void Zolt_CarController::OnDisable() {
    if (!HasAI()) Zolt_Events::OnZoltDestroyed->Raise(this);
    Zolt_Events::OnBehaviorChanged->Remove(this);
}

void Zolt_CarController::OnCollisionEnter(const Collision& collision) {
    Zolt_Events::OnZoltCollision->Raise(this, collision);
}

void Zolt_CarController::OnCollisionStay(const Collision& collision) {
    // Raises the same event as a first contact, so listeners hear it repeatedly for as long as the
    // contact lasts.
    Zolt_Events::OnZoltCollision->Raise(this, collision);
}

void Zolt_CarController::JoinStage(Zolt_Stage stage, Zolt_Component& part) {
    std::vector<Ref<Zolt_Component>>& parts = stages_[static_cast<size_t>(stage)];
    // Appending keeps the indices of earlier parts valid, which `Run` relies on when a part joins
    // the stage being run.
    if (std::ranges::find(parts, Ref(part)) == parts.end()) parts.emplace_back(part);
    stagesUnsorted_ = true;
}

void Zolt_CarController::SortStages() {
    stagesUnsorted_ = false;
    std::unordered_map<const Zolt_Component*, size_t> place;
    for (const Ref<Zolt_Component>& part : Owner().GetAllInChildren<Zolt_Component>(Include::Inactive)) {
        // The size is read before the insertion, so the parts are numbered 0, 1, 2 in the order
        // the hierarchy lists them.
        place.emplace(part.Get(), place.size());
    }
    const auto placeOf = [&place](const Ref<Zolt_Component>& part) {
        const auto found = place.find(part.Get());
        // A part no longer below the car sorts last: with three parts found, it gets place 3. The
        // stable sort leaves several such parts in the order they joined.
        return found == place.end() ? place.size() : found->second;
    };
    for (std::vector<Ref<Zolt_Component>>& parts : stages_) {
        // Drops the parts that no longer exist. This happens only when sorting, so `Run` still has
        // to check each one.
        std::erase_if(parts, [](const Ref<Zolt_Component>& part) { return !part.Get(); });
        std::ranges::stable_sort(parts, {}, placeOf);
    }
}

void Zolt_CarController::OnPhysicsStep() {
    // Sorting comes before the first stage, never between stages, because moving or erasing
    // entries during a run would make its loop skip or repeat parts. A part that joins during the
    // step leaves the flag set for the next one.
    if (stagesUnsorted_) SortStages();
    for (const Zolt_Stage stage : kZoltStep) Run(stage);
}

void Zolt_CarController::OnFrame() { Run(Zolt_Stage::NoteLights); }

void Zolt_CarController::Run(Zolt_Stage stage) {
    // The car goes first so that the parts can write over the values it has just cleared.
    Own(stage);
    const bool note = IsNote(stage);
    const std::vector<Ref<Zolt_Component>>& parts = stages_[static_cast<size_t>(stage)];
    // By index, since a part may join a stage while it runs; it then works from the next step on.
    for (size_t i = 0, count = parts.size(); i < count; ++i) {
        Zolt_Component* part = parts[i].Get();
        if (!part) continue;
        if (note) {
            // Parts that are switched off must report too, or the summary would go on showing
            // their last values.
            part->StepIn(stage, *this);
        } else if (part->IsActiveAndEnabled() && part->HasStarted()) {
            // A part that is switched off, or has yet to start, sits the step out.
            Guarded(part->Id(), [&] { part->StepIn(stage, *this); });
        }
    }
}

void Zolt_CarController::Own(Zolt_Stage stage) {
    switch (stage) {
        case Zolt_Stage::NoteSpeed:
            // Only the motion along the nose counts: 20 m/s straight backwards gives -72 km/h, and
            // a pure sideways slide gives 0. Without a body the last speed stays.
            if (const Ref<Rigidbody> body = Rigid()) speed = glm::dot(body->Velocity(), Owner().Forward()) * kMpsToKmh;
            break;
        case Zolt_Stage::NoteVehicleInputs: {
            // What a missing part would apply.
            fuelInput_V = clutchInput_V = gearInput_V = nosInput_V = 0;
            IZolt_AxleSet* axles = AxleSet();
            const IZolt_AxleSet::Inputs applied = axles ? axles->AverageInputs() : IZolt_AxleSet::Inputs{};
            throttleInput_V = applied.throttle;
            brakeInput_V = applied.brake;
            steerInput_V = applied.steer;
            handbrakeInput_V = applied.handbrake;
            // Without a front axle the angle keeps its previous value.
            if (applied.hasFront) steerAngle = applied.frontSteerAngle;
            break;
        }
        case Zolt_Stage::NoteWheelSpeeds: {
            IZolt_AxleSet* axles = AxleSet();
            const IZolt_AxleSet::Wheel wheel = axles ? axles->AverageDrivenWheel() : IZolt_AxleSet::Wheel{};
            // Needs this step's inputs and ratios, so those notes run earlier. At 500 wheel rpm, a
            // differential ratio of 4 and a gear ratio of 2, the engine is pulled to 4000 rpm; a
            // half-pressed clutch makes that 2000, and a gear input of 0 makes it 0.
            tractionWheelRPM2EngineRPM =
                wheel.rpm * differentialRatio * currentGearRatio * (1 - clutchInput_V) * gearInput_V;
            wheelRPM2Speed = KmhAt(wheel, wheel.rpm);
            // The same gearing backwards, leaving out clutch and gear input: 4000 engine rpm
            // through ratios 2 and 4 is 500 at the wheel, about 57 km/h at radius 0.3. The ratios
            // are divisors, so they must not be 0; they default to 1.
            targetWheelSpeedForCurrentGear = KmhAt(wheel, engineRPM / currentGearRatio / differentialRatio);
            maximumSpeed = KmhAt(wheel, maxEngineRPM / lastGearRatio / differentialRatio);
            break;
        }
        default: break;
    }
}

void Zolt_CarController::Describe(TypeBuilder<Zolt_CarController>& type) {
    using Self = Zolt_CarController;
    // The car's three switches go in as fields and the summary's members as state. A new summary
    // member needs its own line here.
    type.Base<Zolt_MainComponent>()
        .ExecutionOrder(-10)
        .Field("canControl", &Self::canControl)
        .Field("externalControl", &Self::externalControl)
        .Field("ineffectiveBehavior", &Self::ineffectiveBehavior)
        .State("engineRPM", &Self::engineRPM)
        .State("minEngineRPM", &Self::minEngineRPM)
        .State("maxEngineRPM", &Self::maxEngineRPM)
        .State("currentGear", &Self::currentGear)
        .State("currentGearRatio", &Self::currentGearRatio)
        .State("lastGearRatio", &Self::lastGearRatio)
        .State("differentialRatio", &Self::differentialRatio)
        .State("speed", &Self::speed)
        .State("wheelRPM2Speed", &Self::wheelRPM2Speed)
        .State("maximumSpeed", &Self::maximumSpeed)
        .State("tractionWheelRPM2EngineRPM", &Self::tractionWheelRPM2EngineRPM)
        .State("targetWheelSpeedForCurrentGear", &Self::targetWheelSpeedForCurrentGear)
        .State("producedEngineTorque", &Self::producedEngineTorque)
        .State("producedGearboxTorque", &Self::producedGearboxTorque)
        .State("producedDifferentialTorque", &Self::producedDifferentialTorque)
        .State("direction", &Self::direction)
        .State("engineStarting", &Self::engineStarting)
        .State("engineRunning", &Self::engineRunning)
        .State("shiftingNow", &Self::shiftingNow)
        .State("reversingNow", &Self::reversingNow)
        .State("steerAngle", &Self::steerAngle)
        .State("fuelInput_V", &Self::fuelInput_V)
        .State("throttleInput_V", &Self::throttleInput_V)
        .State("brakeInput_V", &Self::brakeInput_V)
        .State("steerInput_V", &Self::steerInput_V)
        .State("handbrakeInput_V", &Self::handbrakeInput_V)
        .State("clutchInput_V", &Self::clutchInput_V)
        .State("gearInput_V", &Self::gearInput_V)
        .State("nosInput_V", &Self::nosInput_V)
        .State("throttleInput_P", &Self::throttleInput_P)
        .State("brakeInput_P", &Self::brakeInput_P)
        .State("steerInput_P", &Self::steerInput_P)
        .State("handbrakeInput_P", &Self::handbrakeInput_P)
        .State("clutchInput_P", &Self::clutchInput_P)
        .State("nosInput_P", &Self::nosInput_P)
        .State("lowBeamLights", &Self::lowBeamLights)
        .State("highBeamLights", &Self::highBeamLights)
        .State("indicatorsLeftLights", &Self::indicatorsLeftLights)
        .State("indicatorsRightLights", &Self::indicatorsRightLights)
        .State("indicatorsAllLights", &Self::indicatorsAllLights)
        .Property("physicalSpeed", &Self::physicalSpeed)
        .Property("absoluteSpeed", &Self::absoluteSpeed)
        .Property("IsGrounded", &Self::IsGrounded)
        .Method("StartEngine", &Self::StartEngine)
        .Method("KillEngine", &Self::KillEngine)
        .Method("SetEngine", &Self::SetEngine)
        .Method("SetCanControl", &Self::SetCanControl);
}
