#pragma once

#include <array>

#include "engine/core/event.h"
#include "vehicle/core/main_component.h"

/// What a car's parts did, gathered once a frame for everything that watches the car. Speeds are km/h, torques N·m.
struct Zolt_CarSummary {
    float engineRPM = 0;
    float minEngineRPM = 0;
    float maxEngineRPM = 0;
    int currentGear = 0;  ///< 0 is first gear.
    float currentGearRatio = 1;
    float lastGearRatio = 1;
    float differentialRatio = 1;

    float speed = 0;                           ///< Along the car's nose; negative when it moves backwards.
    float wheelRPM2Speed = 0;                  ///< Of the powered wheels' tread; never negative.
    float maximumSpeed = 0;                    ///< At `maxEngineRPM` in top gear.
    float tractionWheelRPM2EngineRPM = 0;      ///< The rpm to which the powered wheels pull the engine.
    float targetWheelSpeedForCurrentGear = 0;  ///< What `engineRPM` amounts to in this gear.

    float producedEngineTorque = 0;
    float producedGearboxTorque = 0;
    float producedDifferentialTorque = 0;

    int direction = 1;  ///< -1 while reverse is engaged.
    bool engineStarting = false;
    bool engineRunning = false;
    bool shiftingNow = false;
    bool reversingNow = false;
    float steerAngle = 0;  ///< Of the front axle, in degrees; positive to the right.

    // The inputs as the vehicle's parts applied them.
    float fuelInput_V = 0;
    float throttleInput_V = 0;
    float brakeInput_V = 0;
    float steerInput_V = 0;
    float handbrakeInput_V = 0;
    float clutchInput_V = 0;
    float gearInput_V = 0;
    float nosInput_V = 0;

    // The inputs as the player gave them.
    float throttleInput_P = 0;
    float brakeInput_P = 0;
    float steerInput_P = 0;
    float handbrakeInput_P = 0;
    float clutchInput_P = 0;
    float nosInput_P = 0;

    bool lowBeamLights = false;
    bool highBeamLights = false;
    bool indicatorsLeftLights = false;
    bool indicatorsRightLights = false;
    bool indicatorsAllLights = false;
};

/// A car. It sits on the object with the rigid body. Each physics step it runs the stages of `kZoltStep` in turn, and
/// in each the parts that joined it, so they run in one order whatever order they were added in: input, engine,
/// clutch, gearbox, differentials, axles, aids, wheels and aerodynamics. Each reads the summary as it stands in that
/// step, so a pedal acts in the first step after it moves.
class Zolt_CarController final : public Zolt_MainComponent, public Zolt_CarSummary {
public:
    /// Without control the pedals are released and the handbrake is pulled.
    bool canControl = true;
    /// The inputs come from something other than the player's devices.
    bool externalControl = false;
    /// The car keeps its own setup whichever driving preset is selected.
    bool ineffectiveBehavior = false;

    float physicalSpeed() const { return speed; }
    float absoluteSpeed() const { return std::abs(speed); }
    /// Whether any axle touches the ground.
    bool IsGrounded();
    /// Whether an AI add-on has registered.
    bool HasAI();
    /// Whether the gearbox holds the brakes on.
    bool IsParked();

    /// These act at once, with no cranking; `engineRunning` follows in the next frame.
    void StartEngine() { SetEngine(true); }
    void KillEngine() { SetEngine(false); }
    void SetEngine(bool state);
    void SetCanControl(bool state) { canControl = state; }

    /// Applies the selected driving preset after the next physics step.
    void CheckBehavior();

    /// Called by the wheels; `OnWheelPressure` tells whoever listens, with true for a deflated wheel.
    void OnWheelDeflated() { OnWheelPressure.Raise(true); }
    void OnWheelInflated() { OnWheelPressure.Raise(false); }
    Event<bool> OnWheelPressure;

    /// Has `part` work in that stage, after the parts that joined it before; joining twice changes nothing. A part
    /// calls it from its `RegisterWith`.
    void JoinStage(Zolt_Stage stage, Zolt_Component& part);
    /// A part has joined the car: the next step puts each stage's parts in the order of the car's hierarchy.
    void NotePartsChanged() { stagesUnsorted_ = true; }

    static void Describe(TypeBuilder<Zolt_CarController>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    /// What the car itself does in a stage, before the parts that joined it.
    void Own(Zolt_Stage stage);
    void Run(Zolt_Stage stage);
    void SortStages();
    Routine ApplyBehaviorAfterStep();

    std::array<std::vector<Ref<Zolt_Component>>, kZoltStageCount> stages_;
    bool stagesUnsorted_ = true;
};
