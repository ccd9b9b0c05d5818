#include "vehicle/core/car_controller.h"

#include "engine/core/guard.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/addons/nos.h"
#include "vehicle/audio/audio.h"
#include "vehicle/chassis/aero_dynamics.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/events.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/settings.h"
#include "vehicle/core/units.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/car_input.h"
#include "vehicle/lights/lights.h"

namespace {

using AxleList = Zolt_MainComponent::AxleList;

/// Calls `visit` with each axle that has that role, as the car's lists of them hold them, and returns their number.
template <class Visit>
size_t ForEachAxleThat(const AxleList& axles, bool Zolt_Axle::*role, const Visit& visit) {
    size_t count = 0;
    for (const Ref<Zolt_Axle>& handle : axles) {
        const Zolt_Axle* axle = handle.Get();
        if (!axle || !(axle->*role)) continue;
        visit(*axle);
        ++count;
    }
    return count;
}

float Average(const AxleList& axles, bool Zolt_Axle::*role, float Zolt_Axle::*input) {
    float sum = 0;
    const size_t count = ForEachAxleThat(axles, role, [&](const Zolt_Axle& axle) { sum += axle.*input; });
    return sum / static_cast<float>(std::clamp<size_t>(count, 1, 20));
}

struct AverageWheel {
    float rpm = 0;  ///< Without sign, so that the engine is pulled up and not down in reverse.
    float radius = 0;

    float KmhAt(float wheelRPM) const { return wheelRPM * radius * 2 * kPi * 60 / 1000; }
};

AverageWheel AverageDrivenWheel(const AxleList& axles) {
    AverageWheel sum;
    const size_t driven = ForEachAxleThat(axles, &Zolt_Axle::isPower, [&sum](const Zolt_Axle& axle) {
        axle.ForEachWheel([&sum](Zolt_WheelCollider& wheel) {
            if (!wheel.IsWorking()) return;
            sum.rpm += std::abs(wheel.WheelCollider()->Rpm());
            sum.radius += wheel.WheelCollider()->radius;
        });
    });
    const auto count = static_cast<float>(std::clamp<size_t>(driven * 2, 1, 40));
    return {sum.rpm > 0.1f ? sum.rpm / count : sum.rpm, sum.radius >= 0.1f ? sum.radius / count : sum.radius};
}

/// A part that is switched off, or has yet to start, sits the step out.
template <class Part, class Run>
void RunPart(const Ref<Part>& handle, const Run& run) {
    Part* part = handle.Get();
    if (part && part->IsActiveAndEnabled() && part->HasStarted()) Guarded(part->Id(), [&] { run(*part); });
}

template <class Part, class Run>
void RunParts(const std::vector<Ref<Part>>& handles, const Run& run) {
    for (const Ref<Part>& handle : handles) RunPart(handle, run);
}

}  // namespace

bool Zolt_CarController::IsGrounded() {
    const Ref<Zolt_Axles> manager = AxleManager();
    return manager && std::ranges::any_of(manager->Axles(), [](Ref<Zolt_Axle> axle) { return axle->isGrounded; });
}

bool Zolt_CarController::HasAI() {
    const Ref<Zolt_OtherAddons> addons = OtherAddonsManager();
    return addons && addons->HasRegistered<Zolt_AI>();
}

bool Zolt_CarController::IsParked() {
    const Zolt_Gearbox* gearbox = Gearbox().Get();
    return gearbox && gearbox->HoldsBrakesOn();
}

void Zolt_CarController::SetEngine(bool state) {
    if (const Ref<Zolt_Engine> engine = Engine()) engine->engineRunning = state;
}

void Zolt_CarController::CheckBehavior() {
    const Ref<Zolt_Settings> settings = ZoltSettings();
    if (!ineffectiveBehavior && settings && settings->SelectedBehaviorType()) StartRoutine(ApplyBehaviorAfterStep());
}

void Zolt_CarController::OnWheelDeflated() {
    if (const Ref<Zolt_Audio> audio = Audio()) audio->DeflateWheel();
}

void Zolt_CarController::OnWheelInflated() {
    if (const Ref<Zolt_Audio> audio = Audio()) audio->InflateWheel();
}

Routine Zolt_CarController::ApplyBehaviorAfterStep() {
    co_await PhysicsStep();  // By then every part has started.
    if (const Zolt_BehaviorType* preset = ZoltSettings()->SelectedBehaviorType()) preset->ApplyTo(*this);
}

void Zolt_CarController::OnEnable() {
    Zolt_SceneManager::Instance();  // A scene with a car has one, whether or not it was placed.
    if (!HasAI()) Zolt_Events::OnZoltSpawned->Raise(this);
    Zolt_Events::OnBehaviorChanged->Add(this, &Zolt_CarController::CheckBehavior);
    CheckBehavior();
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
    Zolt_Events::OnZoltCollision->Raise(this, collision);
}

void Zolt_CarController::GatherStepOrder() {
    stepOrderStale_ = false;
    Zolt_StepOrder& order = stepOrder_;
    order.input = Inputs();
    order.engine = Engine();
    order.clutch = Clutch();
    order.gearbox = Gearbox();
    order.differentials = Owner().GetAllInChildren<Zolt_Differential>(Include::Inactive);
    order.axles.clear();
    if (const Ref<Zolt_Axles> manager = AxleManager()) order.axles = manager->Axles();
    order.stability = Stability();
    order.wheels = Owner().GetAllInChildren<Zolt_WheelCollider>(Include::Inactive);
    order.aero = AeroDynamics();
}

void Zolt_CarController::OnPhysicsStep() {
    if (stepOrderStale_) GatherStepOrder();
    const Zolt_StepOrder& order = stepOrder_;

    // The input is shaped by the car as it stands at the start of the step.
    ReadDrivetrain();
    ReadSpeed();
    RunPart(order.input, [this](Zolt_Input& input) { input.Step(*this); });
    ReadPlayerInputs();
    RunParts(order.axles, [this](Zolt_Axle& axle) { axle.TakeInputs(*this); });
    ReadVehicleInputs();
    ReadDrivetrain();
    ReadSpeeds();

    // Each link hands its torque to the next, and the wheels apply what the axles and the aids asked of them.
    RunPart(order.engine, [this](Zolt_Engine& engine) { engine.Step(*this); });
    RunPart(order.clutch, [this](Zolt_Clutch& clutch) { clutch.Step(*this); });
    RunPart(order.gearbox, [this](Zolt_Gearbox& gearbox) { gearbox.Step(*this); });
    RunParts(order.differentials, [](Zolt_Differential& differential) { differential.Step(); });
    RunParts(order.axles, [this](Zolt_Axle& axle) { axle.Step(*this); });
    RunPart(order.stability, [this](Zolt_Stability& stability) { stability.Step(*this); });
    RunParts(order.wheels, [this](Zolt_WheelCollider& wheel) { wheel.Step(*this); });
    RunPart(order.aero, [this](Zolt_AeroDynamics& aero) { aero.Step(*this); });
    ReadDrivetrain();  // So that between steps the summary shows what this one produced.
}

void Zolt_CarController::OnFrame() { ReadLights(); }

void Zolt_CarController::ReadPlayerInputs() {
    const Zolt_Input* input = Inputs().Get();
    if (!input) return;
    if (!canControl) {
        throttleInput_P = brakeInput_P = steerInput_P = clutchInput_P = nosInput_P = 0;
        handbrakeInput_P = input->applyHandBrakeOnDisable ? 1 : 0;
        return;
    }
    throttleInput_P = input->throttleInput;
    brakeInput_P = input->brakeInput;
    steerInput_P = input->steerInput;
    handbrakeInput_P = input->handbrakeInput;
    clutchInput_P = input->clutchInput;
    nosInput_P = input->nosInput;
}

void Zolt_CarController::ReadVehicleInputs() {
    fuelInput_V = Engine() ? Engine()->fuelInput : 0;
    const AxleList& axles = stepOrder_.axles;
    throttleInput_V = Average(axles, &Zolt_Axle::isPower, &Zolt_Axle::throttleInput);
    brakeInput_V = Average(axles, &Zolt_Axle::isBrake, &Zolt_Axle::brakeInput);
    steerInput_V = Average(axles, &Zolt_Axle::isSteer, &Zolt_Axle::steerInput);
    handbrakeInput_V = Average(axles, &Zolt_Axle::isHandbrake, &Zolt_Axle::handbrakeInput);
    clutchInput_V = Clutch() ? Clutch()->clutchInput : 0;
    gearInput_V = Gearbox() ? Gearbox()->gearInput : 0;
    const Ref<Zolt_Nos> nos = Zolt_OtherAddons::Of<Zolt_Nos>(*this);
    nosInput_V = nos && nos->nosInUse ? 1 : 0;
    if (const Ref<Zolt_Axle> front = FrontAxle()) steerAngle = front->steerAngle;
}

void Zolt_CarController::ReadLights() {
    const Zolt_Lights* lights = Lights().Get();
    if (!lights) return;
    lowBeamLights = lights->lowBeamHeadlights;
    highBeamLights = lights->highBeamHeadlights;
    indicatorsLeftLights = lights->indicatorsLeft;
    indicatorsRightLights = lights->indicatorsRight;
    indicatorsAllLights = lights->indicatorsAll;
}

void Zolt_CarController::ReadDrivetrain() {
    if (const Zolt_Engine* engine = Engine().Get()) {
        engineStarting = engine->engineStarting;
        engineRunning = engine->engineRunning;
        engineRPM = engine->engineRPM;
        minEngineRPM = engine->minEngineRPM;
        maxEngineRPM = engine->maxEngineRPM;
        producedEngineTorque = engine->producedTorqueAsNM;
    }
    if (const Zolt_Gearbox* gearbox = Gearbox().Get()) {
        currentGear = gearbox->currentGear;
        if (gearbox->HasGear(currentGear)) currentGearRatio = gearbox->gearRatios[currentGear];
        if (!gearbox->gearRatios.empty()) lastGearRatio = gearbox->gearRatios.back();
        reversingNow = gearbox->reverseGearEngaged;
        direction = reversingNow ? -1 : 1;
        shiftingNow = gearbox->shiftingNow;
        producedGearboxTorque = gearbox->producedTorqueAsNM;
    }
    if (const Zolt_Differential* differential = Differential().Get()) {
        differentialRatio = differential->finalDriveRatio;
        producedDifferentialTorque = differential->producedTorqueAsNM;
    }
}

void Zolt_CarController::ReadSpeed() {
    if (const Ref<Rigidbody> body = Rigid()) speed = glm::dot(body->Velocity(), Owner().Forward()) * kMpsToKmh;
}

void Zolt_CarController::ReadSpeeds() {
    const AverageWheel wheel = AverageDrivenWheel(stepOrder_.axles);
    tractionWheelRPM2EngineRPM = wheel.rpm * differentialRatio * currentGearRatio * (1 - clutchInput_V) * gearInput_V;
    wheelRPM2Speed = wheel.KmhAt(wheel.rpm);
    targetWheelSpeedForCurrentGear = wheel.KmhAt(engineRPM / currentGearRatio / differentialRatio);
    maximumSpeed = wheel.KmhAt(maxEngineRPM / lastGearRatio / differentialRatio);
}

void Zolt_CarController::Describe(TypeBuilder<Zolt_CarController>& type) {
    using Self = Zolt_CarController;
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
