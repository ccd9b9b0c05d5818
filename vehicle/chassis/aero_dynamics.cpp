/*
 * Adds speed-dependent forces to the car's body in each physics step and stands the car up after
 * it has lain overturned for long enough. The car reaches Step through the stage joined at
 * registration; the centre of mass is refreshed there before the forces are added, and the
 * overturn timer runs last.
 */
#include "vehicle/chassis/aero_dynamics.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/settings.h"

namespace {

constexpr float kFullDragSpeed = 80;  ///< km/h; the drag grows no further.
constexpr float kResetHeight = 3;

// Roll is read as 0 to 360, so a lean of 50 degrees to either side reads 50 or 310 and does not
// count, while 90 or 270 does.
bool LiesOverturned(Zolt_CarController& car) {
    if (car.absoluteSpeed() >= 5 || car.Rigid()->IsKinematic()) return false;
    const float roll = car.Owner().EulerAngles().z;
    return roll > 60 && roll < 300;
}

}  // namespace

void Zolt_AeroDynamics::RegisterWith(Zolt_CarController& car) {
    car.SetPart(*this);
    car.JoinStage(Zolt_Stage::AeroDynamics, *this);
}

void Zolt_AeroDynamics::StepIn(Zolt_Stage /*stage*/, Zolt_CarController& car) { Step(car); }

Ref<SceneObject> Zolt_AeroDynamics::COM() {
    // The marker is looked up again whenever the handle is empty, and an existing child is
    // preferred to a new one.
    if (!com_) com_ = Owner().FindChild("COM");
    if (!com_) com_ = Owner().AddChild("COM", {0, -0.3f, 0});
    return com_;
}

// Without dynamicCOM, this is the only time that the marker's position is applied.
void Zolt_AeroDynamics::OnStart() { ApplyCenterOfMass(); }

void Zolt_AeroDynamics::ApplyCenterOfMass() { CarController()->Rigid()->SetCenterOfMass(COM()->LocalPosition()); }

void Zolt_AeroDynamics::Step(Zolt_CarController& car) {
    if (dynamicCOM) ApplyCenterOfMass();

    // With the default resistance, 40 km/h gives 10 * 0.5 * 50 = 250 and anything from 80 km/h
    // gives 500. The down force has no such cap. Both act along the car's own axes, and the drag
    // changes sign with car.direction.
    const float drag = airResistance * std::min(car.absoluteSpeed() / kFullDragSpeed, 1.0f) * 50;
    car.Rigid()->AddRelativeForce({0, -downForce * car.absoluteSpeed(), -drag * static_cast<float>(car.direction)});
    if (autoReset) ResetIfOverturned(car);
}

void Zolt_AeroDynamics::ResetIfOverturned(Zolt_CarController& car) {
    // Shared settings can veto the reset, but their absence does not. Returning here leaves the
    // timer as it is.
    if (!LiesOverturned(car) || (ZoltSettings() && !ZoltSettings()->autoReset)) return;
    autoResetTimer += Time::FixedDelta();
    if (autoResetTimer <= autoResetTime) return;
    SceneObject& body = car.Owner();
    // Only the heading survives: roll and pitch become 0, and the lift gives the body room to turn
    // upright.
    body.SetWorldPose({body.Position() + kUp * kResetHeight, FromEuler(0, body.EulerAngles().y, 0)});
    autoResetTimer = 0;
}

void Zolt_AeroDynamics::Describe(TypeBuilder<Zolt_AeroDynamics>& type) {
    using Self = Zolt_AeroDynamics;
    type.Base<Zolt_Component>()
        .Field("downForce", &Self::downForce)
        .Field("airResistance", &Self::airResistance)
        .Field("dynamicCOM", &Self::dynamicCOM)
        .Field("autoReset", &Self::autoReset)
        .Field("autoResetTime", &Self::autoResetTime)
        .State("autoResetTimer", &Self::autoResetTimer)
        .Property("COM", &Self::COM);
}

void Zolt_AeroDynamics::HearDetail(Zolt_Lod& lod) {
    lod.aeroDynamics = *this;
    lod.SwitchWithLevel(*this);
}
