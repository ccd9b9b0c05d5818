#pragma once

#include "engine/physics/wheel_collider.h"
#include "vehicle/chassis/ground_sound.h"
#include "vehicle/core/component.h"

class Zolt_Axle;

/// One wheel of a car, on the same object as its physics wheel. The axle and the aids make requests during a step; the
/// wheel applies and clears them in its own. Its local position is measured from the car's centre line and middle.
class Zolt_WheelCollider final : public Zolt_Component, public Zolt_GroundSound {
public:
    Ref<Zolt_Axle> connectedAxle;
    WheelHit wheelHit;
    bool alignWheels = true;  ///< Whether the model follows the physics wheel.
    bool isGrounded = false;
    bool isSkidding = false;
    int groundIndex = 0;  ///< For `Zolt_GroundMaterials::Entry`.

    // This step's requests so far; torques in N·m.
    float motorTorque = 0;  ///< Positive drives forward.
    float brakeTorque = 0;
    float handbrakeInput = 0;  ///< Each N·m of handbrake adds 1/1000, up to 1 a request; 1 takes a fifth of the grip.
    float cutTractionTCS = 0;  ///< 0 to 1: the share of a spinning wheel's drive that the traction control takes away.
    float cutBrakeABS = 0;     ///< 0 to 1: the share of the brake torque that the anti-lock brakes let off.

    Ref<SceneObject> wheelModel;  ///< Replaced at start by a pivot at its centre.
    float width = 0.25f;          ///< m, of the tread: the width of its skid marks.
    float wheelRotation = 0;      ///< Degrees that the model has rolled, forward positive.
    // The model's lean, in degrees; the physics wheel stays upright.
    float camber = 0;  ///< Positive leans the top of the wheel in towards the car's middle.
    float caster = 0;  ///< About the car's right axis, mirrored between the sides.
    float offset = 0;  ///< m, of the model, towards the middle of the car.

    // Smoothed over about a tenth of a second, with the signs of `WheelHit`.
    float totalSlip = 0;
    float wheelSlipAmountSideways = 0;
    float wheelSlipAmountForward = 0;
    float bumpForce = 0;  ///< How much the load grew in the last step, in newtons.
    float oldForce = 0;   ///< N, the load in the step before.

    bool drawSkid = true;
    int lastSkidmark = -1;

    // The curves in use, and those from which drifting departs.
    WheelFrictionCurve forwardFrictionCurve;
    WheelFrictionCurve sidewaysFrictionCurve;
    WheelFrictionCurve forwardFrictionCurve_Def;
    WheelFrictionCurve sidewaysFrictionCurve_Def;

    bool deflated = false;
    float deflatedRadiusMultiplier = 0.8f;
    float deflatedStiffnessMultiplier = 0.5f;
    float defRadius = -1;  ///< The inflated radius; -1 until the first puncture.

    bool driftMode = false;  ///< Grip fades as the wheel slides sideways.
    float minForwardStiffnessForDrift = 0.75f;
    float maxForwardStiffnessForDrift = 1.25f;
    float minSidewaysStiffnessForDrift = 0.45f;
    float maxSidewaysStiffnessForDrift = 1;
    float sqrVel = 0;  ///< How far the wheel slides, as the drift mode loosens its grip by it: 0 while it grips.

    Ref<::WheelCollider> WheelCollider() {
        if (!wheelCollider_) wheelCollider_ = Owner().Get<::WheelCollider>();
        return wheelCollider_;
    }
    /// Whether the physics wheel is there and enabled. While it is not, all requests are ignored.
    bool IsWorking() { return WheelCollider() && wheelCollider_->Enabled(); }

    void AddMotorTorque(float torque);
    void AddBrakeTorque(float torque);
    /// Also loosens the sideways grip.
    void AddHandbrakeTorque(float torque);
    /// Degrees for the axle as a whole: the wheel on the inside of the bend turns further than the outer one.
    void ApplySteering(float steering);
    void CutTractionTCS(float intensity);
    void CutBrakeABS(float intensity);

    /// The drift mode and the friction curves for this end of the car.
    void ApplyBehavior(const Zolt_BehaviorType& preset) override;
    void SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue);
    void SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue);

    void Deflate();
    void Inflate();
    void Reload() override;
    /// Applies this step's requests and takes the ground's grip. The car runs it.
    void Step(Zolt_CarController& car);

    static void Describe(TypeBuilder<Zolt_WheelCollider>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;
    void HearDetail(Zolt_Lod& lod) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool IsLeft() const { return Owner().LocalPosition().x < 0; }
    void PutModelOnPivot();
    void ApplyTorques(::WheelCollider& wheel);
    void FindGround();
    void SmoothSlips();
    void ApplyFriction(::WheelCollider& wheel);
    void LoosenForDrift();
    void MarkGround();

    Ref<::WheelCollider> wheelCollider_;
};
