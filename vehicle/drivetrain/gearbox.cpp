/*
 * Picks the gear and turns the received torque into geared torque for the links after it. Most
 * shift methods check whether a shift is allowed and start the Shift routine, which settles the
 * new gear after shiftingTime. Step, run in the Gearbox stage, counts down the pause, takes over
 * the selector's position, may shift by itself and then sends the torque on. The routine and Step
 * share shiftingNow, the engaged flags and lastTimeShifted, and the Note stages copy the state to
 * the car.
 */
#include "vehicle/drivetrain/gearbox.h"

#include "vehicle/core/behavior_type.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/drivetrain/engine.h"

namespace {

using Selector = Zolt_Gearbox::SemiAutomaticDNRPGear;

constexpr float kPauseAfterShift = 1;
constexpr float kFastestIntoReverse = 20;  ///< km/h.

}  // namespace

void Zolt_Gearbox::RegisterWith(Zolt_CarController& car) {
    car.SetPart(*this);
    for (const Zolt_Stage stage : {Zolt_Stage::NoteDrivetrain, Zolt_Stage::NoteVehicleInputs, Zolt_Stage::Gearbox}) {
        car.JoinStage(stage, *this);
    }
}

void Zolt_Gearbox::StepIn(Zolt_Stage stage, Zolt_CarController& car) {
    switch (stage) {
        case Zolt_Stage::Gearbox: return Step(car);
        case Zolt_Stage::NoteDrivetrain:
            car.currentGear = currentGear;
            if (HasGear(currentGear)) car.currentGearRatio = gearRatios[currentGear];
            if (!gearRatios.empty()) car.lastGearRatio = gearRatios.back();
            car.reversingNow = reverseGearEngaged;
            car.direction = reverseGearEngaged ? -1 : 1;
            car.shiftingNow = shiftingNow;
            car.producedGearboxTorque = producedTorqueAsNM;
            return;
        case Zolt_Stage::NoteVehicleInputs: car.gearInput_V = gearInput; return;
        default: return;
    }
}

void Zolt_Gearbox::Reload() { ResetPlainState(*this); }

void Zolt_Gearbox::ApplyBehavior(const Zolt_BehaviorType& preset) {
    shiftThreshold = preset.gearShiftingThreshold;
    Zolt_BehaviorType::PullInto(shiftingTime, preset.gearShiftingDelayMinimum, preset.gearShiftingDelayMaximum);
}

bool Zolt_Gearbox::IsInPark() const {
    return transmissionType == TransmissionType::Automatic_DNRP && automaticGearSelector == Selector::P;
}

// Only a D/N/R/P gearbox needs its selector at the given position; the other types may shift
// whenever no shift is running.
bool Zolt_Gearbox::CanShiftIn(Selector position) const {
    return !shiftingNow && (transmissionType != TransmissionType::Automatic_DNRP || automaticGearSelector == position);
}

void Zolt_Gearbox::ShiftUp() {
    if (!CanShiftIn(Selector::D)) return;
    if (reverseGearEngaged) {
        StartRoutine(Shift(0));
    } else if (currentGear < TopGear()) {
        StartRoutine(Shift(currentGear + 1));
    }
    reverseGearEngaged = neutralGearEngaged = false;
}

void Zolt_Gearbox::ShiftDown() {
    if (!CanShiftIn(Selector::D)) return;
    if (currentGear > 0) return ShiftToGear(currentGear - 1);
    reverseGearEngaged = neutralGearEngaged = false;
    // ShiftReverse asks for the selector at R, so a D/N/R/P gearbox, which got here with D, does
    // not enter reverse this way.
    ShiftReverse();
}

void Zolt_Gearbox::ShiftReverse() {
    if (!CanShiftIn(Selector::R) || CarController()->speed > kFastestIntoReverse) return;
    reverseGearEngaged = true;
    currentGear = 0;
    StartRoutine(Shift(kReverse));
}

void Zolt_Gearbox::ShiftToGear(int gear) {
    if (shiftingNow) return;
    reverseGearEngaged = false;
    StartRoutine(Shift(gear));
}

// Takes effect at once, without the Shift routine or the pause after it. With a selector at D, the
// next step leaves neutral again.
void Zolt_Gearbox::ShiftToN() {
    if (shiftingNow) return;
    currentGear = 0;
    reverseGearEngaged = false;
    neutralGearEngaged = true;
}

Routine Zolt_Gearbox::Shift(int gear) {
    shiftingNow = neutralGearEngaged = true;
    co_await StepSeconds(shiftingTime);
    // With dontShiftTimer on, this holds off the automatic shifts for about a second, so that one
    // shift does not set off the next.
    lastTimeShifted = kPauseAfterShift;
    reverseGearEngaged = gear == kReverse;
    neutralGearEngaged = gear == kNeutral;
    // kReverse and kNeutral are negative and end up as 0; a gear beyond the top becomes the top
    // one.
    currentGear = std::clamp(gear, 0, TopGear());
    shiftingNow = false;
}

// The index is taken as it is. One outside gearRatios makes Step work with a ratio of 0, so no
// torque goes out.
void Zolt_Gearbox::OverrideGear(int targetGear, bool targetReverseGear) {
    currentGear = targetGear;
    reverseGearEngaged = targetReverseGear;
}

// Rebuilt on each call, so a reference kept from before shows the newest values. A maximum of 7000
// rpm gives about 1609 for the ratio 4.35. Without a car or an engine the list is empty.
const std::vector<float>& Zolt_Gearbox::GearRPMs() {
    gearRPMs.clear();
    if (const Ref<Zolt_Engine> engine = CarController() ? CarController()->Engine() : nullptr) {
        for (const float ratio : gearRatios) gearRPMs.push_back(engine->maxEngineRPM / ratio);
    }
    return gearRPMs;
}

void Zolt_Gearbox::Step(const Zolt_CarController& car) {
    lastTimeShifted = std::clamp(lastTimeShifted - Time::FixedDelta(), 0.0f, 10.0f);
    gearInput = neutralGearEngaged || parkGearEngaged ? 0 : 1;
    FollowSelector();
    if (transmissionType != TransmissionType::Manual && !overrideGear) ShiftAutomatically(car);

    const float ratio = HasGear(currentGear) && !neutralGearEngaged ? gearRatios[currentGear] : 0;
    // 300 N·m in first gear become 1305, or -1305 in reverse, and two receivers get half each. The
    // divisor is at least 1, which covers a gearbox with no receivers.
    producedTorqueAsNM = receivedTorqueAsNM * (reverseGearEngaged ? -ratio : ratio) * gearInput;
    output.NM = producedTorqueAsNM / static_cast<float>(std::max<size_t>(outputEvent.receivers.size(), 1));
    outputEvent.Raise(output);
}

void Zolt_Gearbox::FollowSelector() {
    const bool hadSelector = std::exchange(hasSelector_, transmissionType == TransmissionType::Automatic_DNRP);
    if (!hasSelector_) {
        // Nothing else would take the gearbox out of the selector's park or neutral.
        if (hadSelector) parkGearEngaged = neutralGearEngaged = false;
        return;
    }
    // The selector rules: flags set elsewhere are overwritten in each step. Park counts as
    // neutral, and driveGearEngaged is true in reverse too.
    reverseGearEngaged = automaticGearSelector == Selector::R;
    parkGearEngaged = automaticGearSelector == Selector::P;
    neutralGearEngaged = automaticGearSelector == Selector::N || parkGearEngaged;
    driveGearEngaged = !neutralGearEngaged;
}

// Splits the car's maximum speed into equal bands, one per gear. With 240 km/h, six gears and a
// threshold of 0.8, first may shift up from 32 km/h, second from 64 and third from 96. At least
// one gear is needed, which ShiftAutomatically checks.
void Zolt_Gearbox::UpdateTargetSpeeds(float maximumSpeed) {
    targetSpeeds.resize(gearRatios.size());
    const float band = maximumSpeed / static_cast<float>(gearRatios.size());
    for (size_t i = 0; i < targetSpeeds.size(); ++i)
        targetSpeeds[i] = band * static_cast<float>(i + 1) * shiftThreshold;
}

// With those speeds, 70 km/h gives 2, the third gear. targetSpeeds has to match gearRatios by
// then.
int Zolt_Gearbox::EligibleGear(float speed) const {
    int gear = 0;
    while (gear < TopGear() && speed >= targetSpeeds[gear]) ++gear;
    return gear;
}

void Zolt_Gearbox::ShiftAutomatically(const Zolt_CarController& car) {
    if (!HasGear(currentGear)) return;
    UpdateTargetSpeeds(car.maximumSpeed);
    if (!dontShiftTimer) lastTimeShifted = 0;
    if (shiftingNow || lastTimeShifted > 0.02f || reverseGearEngaged) return;

    if (currentGear > 0 && car.engineRPM <= shiftDownRPM) {
        // Goes straight to the gear that suits the speed, which may skip some: from fifth at 70
        // km/h to third.
        if (const int eligible = EligibleGear(car.speed); eligible != currentGear) ShiftToGear(eligible);
    }
    // The lower of the two speeds counts, so wheels spinning on a slow car cause no upshift.
    if (car.engineRPM >= shiftUpRPM && std::min(car.speed, car.wheelRPM2Speed) >= targetSpeeds[currentGear]) ShiftUp();
}

void Zolt_Gearbox::Describe(TypeBuilder<Zolt_Gearbox>& type) {
    using Self = Zolt_Gearbox;
    type.Base<Zolt_DrivenLink>()
        .Field("overrideGear", &Self::overrideGear)
        .Field("gearRatios", &Self::gearRatios)
        .Field("shiftingTime", &Self::shiftingTime)
        .Field("dontShiftTimer", &Self::dontShiftTimer)
        .Field("automaticTransmission", &Self::automaticTransmission)
        .Field("transmissionType", &Self::transmissionType)
        .Field("automaticGearSelector", &Self::automaticGearSelector)
        .Field("shiftThreshold", &Self::shiftThreshold)
        .Field("shiftUpRPM", &Self::shiftUpRPM)
        .Field("shiftDownRPM", &Self::shiftDownRPM)
        .Field("outputEvent", &Self::outputEvent)
        .State("gearRPMs", &Self::gearRPMs)
        .State("currentGear", &Self::currentGear)
        .State("gearInput", &Self::gearInput)
        .State("reverseGearEngaged", &Self::reverseGearEngaged)
        .State("neutralGearEngaged", &Self::neutralGearEngaged)
        .State("parkGearEngaged", &Self::parkGearEngaged)
        .State("driveGearEngaged", &Self::driveGearEngaged)
        .State("targetSpeeds", &Self::targetSpeeds)
        .State("shiftingNow", &Self::shiftingNow)
        .State("lastTimeShifted", &Self::lastTimeShifted)
        .State("output", &Self::output)
        .Property("GearRPMs", &Self::GearRPMs)
        .Method("ShiftUp", &Self::ShiftUp)
        .Method("ShiftDown", &Self::ShiftDown)
        .Method("ShiftReverse", &Self::ShiftReverse)
        .Method("ShiftToGear", &Self::ShiftToGear)
        .Method("ShiftToN", &Self::ShiftToN);
}
