#pragma once

#include "vehicle/core/main_component.h"

class Zolt_WheelCollider;

/// A pair of wheels: it turns the driver's inputs and the differential's torque into their commands, and joins them
/// with an anti-roll bar. Torques are N·m for the whole axle unless they name a side; angles are degrees.
class Zolt_Axle final : public Zolt_Component {
public:
    Ref<SceneObject> leftWheelModel;
    Ref<SceneObject> rightWheelModel;
    Ref<Zolt_WheelCollider> leftWheelCollider;
    Ref<Zolt_WheelCollider> rightWheelCollider;
    float antirollForce = 500;  ///< Newtons when the wheels are a whole suspension travel apart.

    bool isPower = false;
    bool isSteer = false;
    bool isBrake = false;
    bool isHandbrake = false;
    // Factors on what this axle passes to its wheels.
    float powerMultiplier = 1;
    float steerMultiplier = 1;
    float brakeMultiplier = 1;
    float handbrakeMultiplier = 1;

    float throttleInput = 0;      ///< 0 to 1.
    float brakeInput = 0;         ///< 0 to 1.
    float steerInput = 0;         ///< -1 (full left) to 1 (full right).
    float handbrakeInput = 0;     ///< 0 to 1.
    float steerAngle = 0;         ///< Positive to the right.
    float steerSpeed = 1;         ///< Factor on the 150 degrees a second at which the wheels turn to the wheel's ask.
    bool isGrounded = false;      ///< Either wheel touched the ground in the last step.
    float maxBrakeTorque = 3500;  ///< Shared evenly by the two wheels.
    float maxSteerAngle = 40;     ///< At full lock.
    float tractionHelpedSidewaysStiffness = 1;  ///< Factor on the wheels' sideways grip, set by the traction helper.
    float producedMotorTorqueNM_Left = 0;
    float producedMotorTorqueNM_Right = 0;
    float producedBrakeTorqueNM = 0;
    float producedHandbrakeTorqueNM = 0;

    void ReceiveOutput(float left, float right);
    void Reload() override;
    // The car runs these in its step: the inputs before the drivetrain, the rest after it.
    void TakeInputs(const Zolt_CarController& car);
    void Step(Zolt_CarController& car);

    /// Calls `visit` with each wheel that the axle has, left first.
    template <class Visit, class Wheel = Zolt_WheelCollider>
    void ForEachWheel(Visit visit) const {
        for (const Ref<Wheel> side : {leftWheelCollider, rightWheelCollider}) {
            if (Wheel* wheel = side.Get()) visit(*wheel);
        }
    }
    /// The wheels' smoothed slips added up; a missing wheel counts as 0.
    float SidewaysSlipSum() const;
    float ForwardSlipSum() const;

    static void Describe(TypeBuilder<Zolt_Axle>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;

    void Steer();
    void Drive();
    void Brake(Zolt_CarController& car);
    void ResistRoll(Zolt_CarController& car);
};

/// Lists a car's axles.
class Zolt_Axles final : public Zolt_Component, public IZolt_AxleSet {
public:
    /// While the list is empty, it is rebuilt from every axle below this object.
    const std::vector<Ref<Zolt_Axle>>& Axles();
    /// Does nothing for an axle that is listed already.
    void Add(Zolt_Axle& axle);
    void Collect(Role role, std::vector<Ref<Zolt_Axle>>& axles) override;
    /// Axles without a left wheel are passed over.
    Ref<Zolt_Axle> Outermost(float towardsZ) override;
    Inputs AverageInputs() override;
    Wheel AverageDrivenWheel() override;
    bool AnyGrounded() override;
    /// The anti-roll floor and steering speed of each axle, and the tyres of its wheels. Not for a single axle.
    void ApplyBehavior(const Zolt_BehaviorType& preset) override;

    static void Describe(TypeBuilder<Zolt_Axles>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;

    std::vector<Ref<Zolt_Axle>> axles_;
};
