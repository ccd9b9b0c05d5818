/*
 * Works out the engine's rpm and torque once per step. Fuel comes first, from the throttle and the
 * idle; fuel and the coupling to the wheels then move the rpm, and the turbo and the torque follow
 * from the new rpm. Clutch, gear and throttle inputs are read from the car, and the two Note
 * stages copy the results back to it. The torque goes to the next link through outputEvent.
 */
#include "vehicle/drivetrain/engine.h"

#include "vehicle/core/car_controller.h"

namespace {

constexpr float kCrankTime = 1;
constexpr float kRevLimit = 0.975f;  ///< Of the maximum rpm.
constexpr float kWheelPullRate = 5;  ///< Per second, with the clutch engaged.

}  // namespace

void Zolt_Engine::RegisterWith(Zolt_CarController& car) {
    car.SetPart(*this);
    for (const Zolt_Stage stage : {Zolt_Stage::NoteDrivetrain, Zolt_Stage::NoteVehicleInputs, Zolt_Stage::Engine}) {
        car.JoinStage(stage, *this);
    }
}

void Zolt_Engine::StepIn(Zolt_Stage stage, Zolt_CarController& car) {
    switch (stage) {
        case Zolt_Stage::Engine: return Step(car);
        case Zolt_Stage::NoteDrivetrain:
            car.engineStarting = engineStarting;
            car.engineRunning = engineRunning;
            car.engineRPM = engineRPM;
            car.minEngineRPM = minEngineRPM;
            car.maxEngineRPM = maxEngineRPM;
            car.producedEngineTorque = producedTorqueAsNM;
            return;
        case Zolt_Stage::NoteVehicleInputs: car.fuelInput_V = fuelInput; return;
        default: return;
    }
}

void Zolt_Engine::OnCreate() {
    Zolt_Component::OnCreate();
    // Unless the three speeds rise strictly in this order, the curve stays as it is, since its
    // keys are laid out by rising rpm.
    if (autoCreateNMCurve && minEngineRPM < maxTorqueAtRPM && maxTorqueAtRPM < maxEngineRPM) {
        NMCurve = Curve::Linear({{minEngineRPM, 0.8f}, {maxTorqueAtRPM, 1}, {maxEngineRPM, 0.85f}});
    }
}

void Zolt_Engine::Reload() {
    ResetPlainState(*this);
    engineRPM = wantedEngineRPMRaw = engineRunning ? minEngineRPM : 0;  // A running engine idles on.
}

void Zolt_Engine::StartEngine() {
    if (!engineRunning && !engineStarting) StartRoutine(Crank());
}

// engineStarting stays set during the wait, which keeps StartEngine from beginning a second crank.
// Fuel flows only once engineRunning is true.
Routine Zolt_Engine::Crank() {
    engineStarting = true;
    co_await StepSeconds(kCrankTime);
    engineStarting = false;
    engineRunning = true;
}

void Zolt_Engine::TakeFuel(const Zolt_CarController& car) {
    const float idleThreshold = minEngineRPM + minEngineRPM / 3;
    // The idle share falls from 1 at a standstill to 0 at a third above minEngineRPM. With the
    // default values it is 0.25 at 750 rpm and 0.2 at 800, where it just offsets engineFriction
    // out of gear, so the engine idles there.
    idleInput = engineRunning ? 1 - InverseLerp(0, idleThreshold, engineRPM) : 0;
    // cutFuel is the limiter's verdict from the previous step, since StepRPM runs after this.
    const bool fuelFlows = engineRunning && !cutFuel && engineRPM < maxEngineRPM;
    fuelInput = fuelFlows ? Clamp01(car.throttleInput_P + idleInput) : 0;
}

void Zolt_Engine::Step(const Zolt_CarController& car) {
    if (!overrideEngineRPM) {
        TakeFuel(car);
        StepRPM(car);
    }
    StepTurbo();
    const float crankTorque = NMCurve.Evaluate(engineRPM) * maximumTorqueAsNM * fuelInput * multiplier;
    multiplier = 1;
    output.NM = producedTorqueAsNM = crankTorque * BoostFactor() * OverrunFactor(car);
    outputEvent.Raise(output);
}

void Zolt_Engine::StepRPM(const Zolt_CarController& car) {
    const float dt = Time::FixedDelta();
    // With the clutch engaged in gear, freedom is 0 and coupling 1: fuel no longer raises the rpm
    // directly and the wheels lead it. A half-open clutch in gear gives 0.5 of each; neutral or an
    // open clutch gives 1 and 0.
    const float freedom = Clamp01(car.clutchInput_V + 1 - car.gearInput_V);
    const float coupling = (1 - car.clutchInput_V) * car.gearInput_V;

    wantedEngineRPMRaw += dt * fuelInput * maxEngineRPM * freedom;
    // Fully coupled, this closes a tenth of the gap in a step of 0.02 s. Friction of 1400 rpm per
    // second then holds the wanted rpm 280 below the wheels' figure.
    wantedEngineRPMRaw += dt * coupling * (car.tractionWheelRPM2EngineRPM - wantedEngineRPMRaw) * kWheelPullRate;
    wantedEngineRPMRaw = std::clamp(wantedEngineRPMRaw - dt * engineFriction * maxEngineRPM, 0.0f, maxEngineRPM);
    engineRPM = SmoothDamp(engineRPM, wantedEngineRPMRaw, engineVelocity, engineInertia, dt);
    if (engineRevLimiter) cutFuel = engineRPM >= kRevLimit * maxEngineRPM;
}

void Zolt_Engine::StepTurbo() {
    if (!engineRunning || !turboCharged) {
        turboChargePsi = 0;
        turboBlowOut = false;
        return;
    }
    // There is no boost up to half of maxEngineRPM, then a straight rise. At 5250 of 7000 rpm
    // spool is 0.5, so full fuel gives 6 of 12 psi and a BoostFactor of 1.375.
    const float spool = Clamp01(2 * Clamp01(engineRPM / maxEngineRPM) - 1);
    turboChargePsi = maxTurboChargePsi * Clamp01(fuelInput * spool);
    // Needs the last step's pressure, so turboChargePsi_Old is overwritten only afterwards.
    turboBlowOut = fuelInput == 0 && turboChargePsi < turboChargePsi_Old;
    turboChargePsi_Old = turboChargePsi;
}

float Zolt_Engine::BoostFactor() const {
    return Lerp(1, turboChargerCoEfficient, InverseLerp(0, maxTurboChargePsi, turboChargePsi));
}

/// Wheels that drive the engine beyond its own speed take its torque away.
float Zolt_Engine::OverrunFactor(const Zolt_CarController& car) const {
    // At 3000 rpm with a maximum of 7000, wheels asking for 4750 leave half the torque, and from
    // 6500 on none. Slower wheels leave it whole.
    return 1 - Clamp01((car.tractionWheelRPM2EngineRPM - engineRPM) / (maxEngineRPM * 0.5f));
}

void Zolt_Engine::Describe(TypeBuilder<Zolt_Engine>& type) {
    using Self = Zolt_Engine;
    type.Base<Zolt_Component>()
        .Field("overrideEngineRPM", &Self::overrideEngineRPM)
        .Field("engineRunning", &Self::engineRunning)
        .Field("minEngineRPM", &Self::minEngineRPM)
        .Field("maxEngineRPM", &Self::maxEngineRPM)
        .Field("NMCurve", &Self::NMCurve)
        .Field("autoCreateNMCurve", &Self::autoCreateNMCurve)
        .Field("maxTorqueAtRPM", &Self::maxTorqueAtRPM)
        .Field("engineRevLimiter", &Self::engineRevLimiter)
        .Field("turboCharged", &Self::turboCharged)
        .Field("maxTurboChargePsi", &Self::maxTurboChargePsi)
        .Field("turboChargerCoEfficient", &Self::turboChargerCoEfficient)
        .Field("engineFriction", &Self::engineFriction)
        .Field("engineInertia", &Self::engineInertia)
        .Field("maximumTorqueAsNM", &Self::maximumTorqueAsNM)
        .Field("outputEvent", &Self::outputEvent)
        .State("engineStarting", &Self::engineStarting)
        .State("engineRPM", &Self::engineRPM)
        .State("wantedEngineRPMRaw", &Self::wantedEngineRPMRaw)
        .State("engineVelocity", &Self::engineVelocity)
        .State("cutFuel", &Self::cutFuel)
        .State("turboChargePsi", &Self::turboChargePsi)
        .State("turboChargePsi_Old", &Self::turboChargePsi_Old)
        .State("turboBlowOut", &Self::turboBlowOut)
        .State("multiplier", &Self::multiplier)
        .State("fuelInput", &Self::fuelInput)
        .State("idleInput", &Self::idleInput)
        .State("producedTorqueAsNM", &Self::producedTorqueAsNM)
        .State("output", &Self::output)
        .Method("StartEngine", &Self::StartEngine)
        .Method("StopEngine", &Self::StopEngine);
}
