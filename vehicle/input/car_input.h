#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/input/inputs.h"

/// Shapes the raw inputs, the player's or another driver's, into those that the car follows, and carries out the
/// player's commands while the player controls the car.
class Zolt_Input final : public Zolt_Component {
public:
    bool overridePlayerInputs = false;    ///< `inputs` stays as it was handed in.
    bool overrideExternalInputs = false;  ///< The inputs are clamped, but not shaped.
    Zolt_Inputs inputs;                   ///< Raw. Cleared whenever control changes hands.

    float throttleInput = 0;
    float steerInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    float clutchInput = 0;
    float nosInput = 0;

    /// Share of full lock by km/h. Without keys, steering does not depend on speed.
    Curve steeringCurve = Curve::Linear({{0, 1}, {100, 0.2f}, {200, 0.15f}});
    bool steeringLimiter = true;  ///< The more the car slides, the less it may steer.
    bool counterSteering = true;  ///< The front wheels turn towards where they slide.
    float counterSteerFactor = 0.5f;
    float steerInputCounter = 0;
    bool autoReverse = true;  ///< Braking at a standstill puts an automatic gearbox into reverse.
    bool inverseThrottleBrakeOnReverse = true;
    bool cutThrottleWhenShifting = true;
    bool applyBrakeOnDisable = true;
    bool applyHandBrakeOnDisable = true;
    bool oldCanControl = false;
    bool oldExternalControl = false;

    /// Drives by a copy of the record, until the next call or `DisableOverrideInputs`.
    void OverrideInputs(const Zolt_Inputs& overridedInputs);
    void DisableOverrideInputs() { overridePlayerInputs = false; }
    void ResetInputs();
    void Reload() override { ResetInputs(); }
    void ApplyBehavior(const Zolt_BehaviorType& preset) override;
    /// Takes the driver's inputs and shapes them. The car runs it first in each of its steps.
    void Step(Zolt_CarController& car);

    /// Has the car's `Part` carry out one of the player's commands while the player drives the car: `act(part,
    /// arguments...)` does it and returns the text that reports it, if any. The parts that the commands work call this
    /// on their car's input when they are created.
    template <class Part, class Act, class... Args>
    void Obey(Event<Args...>& command, Act act) {
        command.Add(this, [this, act](Args... args) {
            const Ref<Part> part = PlayerIsDriving() ? CarController()->template Part<Part>() : nullptr;
            if (part) Report(act(*part, args...));
        });
    }
    /// A command that flips one of the part's switches.
    template <class Part>
    void ObeySwitch(Event<>& command, bool Part::*flag, const char* label) {
        Obey<Part>(command, [flag, label](Part& part) { return Flip(part.*flag, label); });
    }
    /// Flips the switch, and says so.
    static std::string Flip(bool& flag, std::string_view label);

    static void Describe(TypeBuilder<Zolt_Input>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;
    void OnCreate() override;

    bool PlayerIsDriving();
    void FetchInputs(const Zolt_CarController& car);
    void ShapePedals(Zolt_CarController& car);
    void ShapeSteering(Zolt_CarController& car);

    void ListenToCommands();
    /// On the input debugger, when it is wanted.
    void Report(const std::string& report);
};
