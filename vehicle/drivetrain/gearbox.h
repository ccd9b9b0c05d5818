#pragma once

#include "vehicle/core/gear_selector.h"
#include "vehicle/drivetrain/output.h"

/// Multiplies the torque by the gear's ratio and shares it among the differentials. Reverse uses first gear's ratio.
class Zolt_Gearbox final : public Zolt_DrivenLink {
public:
    using TransmissionType = Zolt_TransmissionType;
    using SemiAutomaticDNRPGear = Zolt_SemiAutomaticDNRPGear;

    /// Targets of `ShiftToGear` beside the forward gears, which count from 0.
    static constexpr int kReverse = -1;
    static constexpr int kNeutral = -2;

    bool overrideGear = false;                                              ///< No automatic shifts.
    std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f};  ///< Engine turns to one turn out, by gear.
    std::vector<float> gearRPMs;  ///< What each gear turns out at the engine's maximum rpm.
    int currentGear = 0;          ///< 0 is first gear; reverse also uses first gear's ratio.
    float gearInput = 0;          ///< 0 in neutral and park, else 1.
    bool reverseGearEngaged = false;
    bool neutralGearEngaged = false;
    bool parkGearEngaged = false;
    bool driveGearEngaged = false;
    std::vector<float> targetSpeeds;  ///< The km/h from which each gear may shift up.
    float shiftingTime = 0.2f;        ///< Seconds that each shift takes.
    bool shiftingNow = false;
    bool dontShiftTimer = true;  ///< Automatic shifts wait for `lastTimeShifted` to run out.
    float lastTimeShifted = 0;   ///< Seconds left to wait.
    bool automaticTransmission = true;
    TransmissionType transmissionType = TransmissionType::Automatic;
    SemiAutomaticDNRPGear automaticGearSelector = SemiAutomaticDNRPGear::D;
    float shiftThreshold = 0.8f;  ///< Share of its speed band at which a gear shifts up.
    // Engine rpm at which an automatic gearbox shifts.
    float shiftUpRPM = 5500;
    float shiftDownRPM = 2750;
    Zolt_Event_Output outputEvent;
    Zolt_Output output;

    // None of these does anything during a shift.
    void ShiftUp();
    /// Below first gear comes reverse.
    void ShiftDown();
    /// Refused above 20 km/h.
    void ShiftReverse();
    void ShiftToGear(int gear);
    void ShiftToN();

    void OverrideGear(int targetGear, bool targetReverseGear);
    /// For each gear, the output shaft's rpm with the engine at its maximum.
    const std::vector<float>& GearRPMs();
    /// Whether a D/N/R/P selector stands at P, which holds the brakes on.
    bool IsInPark() const;
    bool HasGear(int gear) const { return gear >= 0 && gear < std::ssize(gearRatios); }
    void Reload() override;
    bool HoldsBrakesOn() const override { return IsInPark(); }
    void ApplyBehavior(const Zolt_BehaviorType& preset) override;
    /// Counts down the pause after a shift, shifts by itself and passes the torque on. The car runs it.
    void Step(const Zolt_CarController& car);

    static void Describe(TypeBuilder<Zolt_Gearbox>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;

    int TopGear() const { return std::max(static_cast<int>(gearRatios.size()) - 1, 0); }
    bool CanShiftIn(SemiAutomaticDNRPGear position) const;
    void FollowSelector();
    void UpdateTargetSpeeds(float maximumSpeed);
    int EligibleGear(float speed) const;
    void ShiftAutomatically(const Zolt_CarController& car);
    Routine Shift(int gear);

    bool hasSelector_ = false;  // As of the last step.
};
