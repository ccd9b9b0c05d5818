/*
 * Turns the requests made of a wheel into settings of its physics wheel, and what that wheel
 * reports back into slip, grip, sound and skid marks. During a step the axle and the aids add
 * torques and set cuts; Step then applies and clears them, finds the ground, smooths the slips and
 * sets the friction from both. The smoothed slips are what the traction control and the anti-lock
 * brakes judge by in their next pass. Apart from the step, OnFrame poses the visible model, and
 * punctures change the radius and the grip.
 */
#include "vehicle/chassis/wheel_collider.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/core/behavior_type.h"
#include "vehicle/core/events.h"
#include "vehicle/core/ground_materials.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/settings.h"

namespace {

// Shares of the axle's steer angle, so that the wheel on the inside of a turn steers more than the one outside and both
// roll round one centre, as a steering linkage makes them.
constexpr float kInnerWheelSteering = 1.15299f;
// An axle angle of 20 degrees becomes about 23.1 on the inner wheel and 18.4 on the outer one.
constexpr float kOuterWheelSteering = 0.92107f;
/// With fixed wheels each is given this fraction of its car's mass, about what a wheel, tyre and brake weigh.
constexpr float kWheelsPerCarMass = 25;
// One turn a minute is 360 degrees in 60 seconds.
constexpr float kDegreesPerSecondPerRpm = 6;
constexpr float kPunctureKick = 25;  ///< m/s², at most.

// Takes the middle of all meshes under the model, because the model's own origin need not lie at
// the hub, and a wheel rolled about another point would wobble. Without any meshes the origin has
// to do.
Vec3 VisualCenter(const SceneObject& model) {
    Bounds bounds;
    for (const Ref<MeshRenderer> renderer : model.GetAllInChildren<MeshRenderer>())
        bounds.Include(renderer->WorldBounds());
    return bounds.IsEmpty() ? model.Position() : bounds.Center();
}

/// The ground at that position of the first terrain that is made of the entry's material.
std::optional<int> TerrainGround(const Zolt_SceneManager& scene, const Zolt_GroundMaterials::TerrainFrictions& entry,
                                 Vec3 position) {
    for (const Zolt_SceneManager::Terrains& record : scene.terrains) {
        // Only the first match is asked, even if several terrains share the material. With no
        // match the result is empty, which lets the caller keep the index it has.
        if (!record.terrain || record.terrainCollider != entry.groundMaterial) continue;
        const int layer = record.LayerAt(position);
        // A layer beyond the entry's list falls back to ground 0: with three indexes, layer 3
        // gives 0.
        return layer < std::ssize(entry.splatmapIndexes) ? entry.splatmapIndexes[layer].index : 0;
    }
    return std::nullopt;
}

}  // namespace

// A wheel without a model is reported and switched off rather than left to run half set up.
void Zolt_WheelCollider::OnCreate() {
    Zolt_Component::OnCreate();
    if (wheelModel) return;
    Log::Error("Wheel model is not selected for {}. Disabling this wheelcollider.", Owner().Name());
    SetEnabled(false);
}

void Zolt_WheelCollider::OnStart() {
    ::WheelCollider& wheel = *WheelCollider();
    const Ref<Rigidbody> body = CarController()->Rigid();
    if (body && ZoltSettings() && ZoltSettings()->useFixedWheelColliders) {
        // A car of 1500 kg gets wheels of 60 kg. This needs the body's mass to be final by now, as
        // it is read only once.
        wheel.mass = body->Mass() / kWheelsPerCarMass;
        wheel.ConfigureVehicleSubsteps(5, 9, 6);
    }
    // Both copies start from the physics wheel's own curves and overwrite what was in the fields,
    // so a preset has to be applied after this to last.
    forwardFrictionCurve = forwardFrictionCurve_Def = wheel.forwardFriction;
    sidewaysFrictionCurve = sidewaysFrictionCurve_Def = wheel.sidewaysFriction;
    CreateGroundSound(*CarController());
    if (wheelModel) PutModelOnPivot();
}

// Puts a new parent at the wheel's visual centre, so that OnFrame can roll and lean the model
// about its hub. The order matters: the pivot takes over the model's parent before the model moves
// under it, since afterwards that parent would be the pivot itself. The reference is switched
// last, and from then on wheelModel means the pivot.
void Zolt_WheelCollider::PutModelOnPivot() {
    SceneObject& pivot = SceneObject::Create("Pivot_" + wheelModel->Name());
    pivot.SetWorldPose({VisualCenter(*wheelModel), Owner().Rotation()});
    pivot.SetParent(wheelModel->Parent());
    wheelModel->SetParent(pivot);
    wheelModel = pivot;
}

// Drops pending requests and the slip history, and ends the skid strip, so that the next mark does
// not join on to an old one. A puncture and the friction curves are kept.
void Zolt_WheelCollider::Reload() {
    cutTractionTCS = cutBrakeABS = motorTorque = brakeTorque = handbrakeInput = 0;
    bumpForce = oldForce = wheelRotation = 0;
    totalSlip = wheelSlipAmountSideways = wheelSlipAmountForward = 0;
    lastSkidmark = -1;
    StopGroundSound();
}

// Requests add up until the wheel's step, so several callers can contribute to one wheel. The same
// holds for the brakes.
void Zolt_WheelCollider::AddMotorTorque(float torque) {
    if (IsWorking()) motorTorque += torque;
}

void Zolt_WheelCollider::AddBrakeTorque(float torque) {
    if (IsWorking()) brakeTorque += torque;
}

void Zolt_WheelCollider::AddHandbrakeTorque(float torque) {
    if (!IsWorking()) return;
    brakeTorque += torque;
    // This is summed apart from the torque, because ApplyFriction uses it later to loosen the
    // grip. A request of 400 N·m adds 0.4; two of 1000 N·m add 2, which takes two fifths of the
    // sideways grip.
    handbrakeInput += Clamp01(torque / 1000);
}

void Zolt_WheelCollider::ApplySteering(float steering) {
    if (!IsWorking()) return;
    // Negative steering is to the left, which makes the left wheel the inner one. At 0 the choice
    // does not matter, as both products are 0. The angle goes straight to the physics wheel and
    // holds until the next call, unlike the torques.
    const bool inner = IsLeft() == (steering < 0);
    wheelCollider_->steerAngle = steering * (inner ? kInnerWheelSteering : kOuterWheelSteering);
}

void Zolt_WheelCollider::CutTractionTCS(float intensity) {
    // Set and not summed: the last call before the wheel's step wins, and asking twice does not
    // cut twice.
    if (IsWorking()) cutTractionTCS = intensity;
}

void Zolt_WheelCollider::CutBrakeABS(float intensity) {
    if (IsWorking()) cutBrakeABS = intensity;
}

void Zolt_WheelCollider::SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip,
                                                  float asymptoteValue) {
    // Both copies are set, so drifting departs from the new curve too. The stiffness of 0 is only
    // a placeholder: ApplyFriction writes the real one before the curve reaches the physics wheel.
    forwardFrictionCurve = forwardFrictionCurve_Def = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0};
}

void Zolt_WheelCollider::SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip,
                                                   float asymptoteValue) {
    sidewaysFrictionCurve = sidewaysFrictionCurve_Def = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0};
}

void Zolt_WheelCollider::Deflate() {
    // The order of the tests matters: a wheel that is not working returns before it is marked as
    // deflated. A second call finds the mark already set and does nothing, so there is no second
    // kick.
    if (!IsWorking() || std::exchange(deflated, true)) return;
    // The full radius is kept once, before it is changed. A wheel of 0.35 m drops to 0.35 * 0.8 =
    // 0.28 m, and Inflate returns it to exactly 0.35.
    if (defRadius == -1) defRadius = wheelCollider_->radius;
    wheelCollider_->radius = defRadius * deflatedRadiusMultiplier;
    // The kick goes to a random side with a random strength. It acts at the wheel and not at the
    // centre of mass, so it can also turn the car, and as an acceleration it does not depend on
    // the car's mass.
    const Vec3 kick = Owner().Right() * Random::Range(-1.0f, 1.0f) * kPunctureKick;
    CarController()->Rigid()->AddForceAtPosition(kick, Owner().Position(), ForceMode::Acceleration);
    CarController()->OnWheelDeflated();
}

void Zolt_WheelCollider::Inflate() {
    // Does nothing unless the wheel was deflated, so the car is told only of real changes.
    if (!IsWorking() || !std::exchange(deflated, false)) return;
    if (defRadius != -1) wheelCollider_->radius = defRadius;
    CarController()->OnWheelInflated();
}

void Zolt_WheelCollider::OnFrame() {
    if (!alignWheels || !wheelModel) return;
    const bool working = IsWorking();
    if (wheelModel->ActiveSelf() != working) wheelModel->SetActive(working);
    if (!working) return;

    // Kept within one turn, so that the angle does not grow and lose precision on a long drive. At
    // 600 rpm a frame of 0.02 s adds 600 * 6 * 0.02 = 72 degrees.
    wheelRotation = Repeat(wheelRotation + wheelCollider_->Rpm() * kDegreesPerSecondPerRpm * Time::Delta(), 360);
    Pose pose = wheelCollider_->WorldPose();
    // The roll is multiplied on the right, about the wheel's own axle. The leans below are
    // multiplied on the left, about the axes of the wheel's object, so they stay put while the
    // wheel rolls.
    pose.rotation *= AngleAxis(wheelRotation, kRight);

    const float side = IsLeft() ? -1 : 1;
    // On the left the side is -1, so a positive offset moves the model right, and on the right it
    // moves left: both towards the middle.
    if (offset != 0) pose.position -= Owner().Right() * (offset * side);
    if (camber != 0) pose.rotation = AngleAxis(camber * side, Owner().Forward()) * pose.rotation;
    if (caster != 0) pose.rotation = AngleAxis(caster * side, Owner().Right()) * pose.rotation;
    wheelModel->SetWorldPose(pose);
}

void Zolt_WheelCollider::RegisterWith(Zolt_CarController& car) { car.JoinStage(Zolt_Stage::Wheels, *this); }

void Zolt_WheelCollider::HearDetail(Zolt_Lod& lod) {
    lod.wheelColliders.emplace_back(*this);
    // Only level 0 keeps the model moving and the skid marks coming. The physics step does not
    // look at the level. The callback holds a bare pointer to this wheel, so it must not be called
    // after the wheel is gone.
    lod.OnLevelApplied.Add(this, [this](int level) { alignWheels = drawSkid = level == 0; });
}

void Zolt_WheelCollider::StepIn(Zolt_Stage /*stage*/, Zolt_CarController& car) { Step(car); }

void Zolt_WheelCollider::Step(Zolt_CarController& car) {
    // Nothing piles up meanwhile, as the request methods ignore a wheel that is not working.
    if (!IsWorking()) return StopGroundSound();
    ::WheelCollider& wheel = *wheelCollider_;
    // The order matters from here on. The torques are cut by the slip of the step before; the
    // ground is looked up from the fresh contact; friction, marks and sound then need both the
    // ground index and the smoothed slip.
    ApplyTorques(wheel);
    isGrounded = wheel.IsGrounded();
    wheelHit = wheel.GroundHit();
    FindGround();
    SmoothSlips();
    ApplyFriction(wheel);
    if (drawSkid) MarkGround();
    UpdateGroundSound(car, groundIndex, totalSlip);
    // The exchange stores the new load and returns the old one: from 4000 N to 4600 N gives a bump
    // of 600. Landing after a jump therefore counts the whole load as a bump.
    bumpForce = wheelHit.force - std::exchange(oldForce, wheelHit.force);
}

void Zolt_WheelCollider::ApplyTorques(::WheelCollider& wheel) {
    float torque = motorTorque;
    // The cut grows with the slip: 400 N·m at a slip of 0.5 and an intensity of 1 loses 200. From
    // a slip of 1 nothing is left. Slips up to 0.05 are let through uncut.
    if (const float slip = std::abs(wheelSlipAmountForward); cutTractionTCS != 0 && slip > 0.05f) {
        // Measured in the direction in which the wheel turns.
        const float spin = Sign(wheel.Rpm());
        const float drive = torque * spin;
        // The outer limit keeps the cut from turning drive into braking. A torque against the
        // wheel's present turning has a negative drive and comes out as 0 while the cut is on.
        torque = spin * std::max(drive - std::max(slip * cutTractionTCS * drive, 0.0f), 0.0f);
    }
    // The sign of the request decides which way the wheel may be driven. A reverse request must be
    // below -1 to count: -0.5 ends up as 0.
    wheel.motorTorque = motorTorque < -1 ? std::min(torque, 0.0f) : std::max(torque, 0.0f);
    // With 2000 N·m and a cut of 0.6, 800 remain. A cut above 1 leaves 0 and a negative one is
    // ignored, so the brake never gains from it.
    wheel.brakeTorque = std::max(brakeTorque - std::max(brakeTorque * cutBrakeABS, 0.0f), 0.0f);
    // Without this the requests would add up from step to step. The handbrake's share is not
    // cleared here, because ApplyFriction still needs it.
    motorTorque = brakeTorque = cutTractionTCS = cutBrakeABS = 0;
}

void Zolt_WheelCollider::FindGround() {
    const Zolt_GroundMaterials* grounds = ZoltGroundMaterials().Get();
    // Ground 0 stands in when there is no table, no contact or no collider.
    if (!grounds || !isGrounded || !wheelHit.collider) {
        groundIndex = 0;
        return;
    }
    const std::shared_ptr<PhysicsMaterial>& material = wheelHit.collider->Material();
    // Goes from the end, so if a material is listed twice the later entry wins. These entries come
    // before the terrains: a match here ends the search.
    for (auto i = static_cast<int>(grounds->frictions.size()); i-- > 0;) {
        if (grounds->frictions[i].groundMaterial != material) continue;
        groundIndex = i;
        return;
    }

    const Zolt_SceneManager& scene = *Zolt_SceneManager::Instance();
    if (!scene.terrainsInitialized) groundIndex = 0;
    for (const Zolt_GroundMaterials::TerrainFrictions& entry : grounds->terrainFrictions) {
        if (entry.groundMaterial != material) continue;
        // Several entries may name the material, and the last one that finds a terrain decides. If
        // none does, the index found so far stays, which on initialized terrains is that of the
        // previous step.
        groundIndex = TerrainGround(scene, entry, Owner().Position()).value_or(groundIndex);
    }
}

/// A wheel in the air reports no slip, so these fade.
void Zolt_WheelCollider::SmoothSlips() {
    // With steps of 0.02 s the blend is 0.2: a slip that jumps from 0 to 1 reads 0.2, then 0.36,
    // then 0.49. This keeps a single rough contact from setting off the aids.
    const float blend = Time::FixedDelta() * 10;
    wheelSlipAmountForward = Lerp(wheelSlipAmountForward, wheelHit.forwardSlip, blend);
    wheelSlipAmountSideways = Lerp(wheelSlipAmountSideways, wheelHit.sidewaysSlip, blend);
    // Built from the sizes of the raw slips, so opposite signs do not cancel: 0.6 forwards and
    // -0.2 sideways aim at 0.4.
    totalSlip = Lerp(totalSlip, (std::abs(wheelHit.forwardSlip) + std::abs(wheelHit.sidewaysSlip)) / 2, blend);
}

void Zolt_WheelCollider::ApplyFriction(::WheelCollider& wheel) {
    const Zolt_GroundMaterials::GroundMaterialFrictions& ground = Zolt_GroundMaterials::Entry(groundIndex);
    isSkidding = totalSlip >= ground.slip;

    const float tyre = deflated ? deflatedStiffnessMultiplier : 1;
    // Reading the handbrake also clears it for the next step.
    const float handbrake = 1 - std::exchange(handbrakeInput, 0.0f) / 5;
    const float helper = connectedAxle ? connectedAxle->tractionHelpedSidewaysStiffness : 1;
    forwardFrictionCurve.stiffness = ground.forwardStiffness * tyre;
    // The factors multiply: on ground of stiffness 1, a full handbrake request (0.8), a helper at
    // 0.8 and a flat tyre at 0.5 leave 0.32. The helper's factor comes from the stability part by
    // way of the axle, and a wheel without an axle takes 1.
    sidewaysFrictionCurve.stiffness = ground.sidewaysStiffness * handbrake * helper * tyre;
    // Has to come before the curves are handed over, since it changes only this wheel's copies.
    if (driftMode) LoosenForDrift();

    wheel.forwardFriction = forwardFrictionCurve;
    wheel.sidewaysFriction = sidewaysFrictionCurve;
    wheel.wheelDampingRate = ground.damp;
}

void Zolt_WheelCollider::LoosenForDrift() {
    const float slide = glm::dot(CarController()->Rigid()->Velocity(), Owner().Right());
    // The first part follows the square of the sideways speed: 5 m/s aims at 0.5. The second is
    // added after the blend and so builds up: with steps of 0.02 s, where a tenth fades each time,
    // a steady forward slip of 0.1 settles 0.5 higher.
    sqrVel = Lerp(sqrVel, slide * slide / 50, Time::FixedDelta() * 5) + std::max(wheelHit.forwardSlip, 0.0f) * 0.5f;

    const bool rear = Owner().LocalPosition().z < 0;
    const auto forward = [&](float value) {
        return glm::clamp(value, minForwardStiffnessForDrift * (rear ? 1 : 0.5f), maxForwardStiffnessForDrift);
    };
    // Every step starts from the _Def curve, so the loosening does not compound. With a sqrVel of
    // 0.2, a peak of 1 falls to 0.8 at the rear and to 0.6 in front, where the floor is also half
    // as high.
    forwardFrictionCurve.extremumValue = forward(forwardFrictionCurve_Def.extremumValue - (rear ? sqrVel : 2 * sqrVel));
    // At the rear this value rises while the peak falls, so wheels spinning far past the peak keep
    // their drive through a drift. In front it falls with the peak.
    forwardFrictionCurve.asymptoteValue =
        forward(forwardFrictionCurve_Def.asymptoteValue + (rear ? sqrVel : -2 * sqrVel));

    const auto sideways = [this](float value) {
        return glm::clamp(value, minSidewaysStiffnessForDrift, maxSidewaysStiffnessForDrift);
    };
    // Sideways both ends of the car loosen alike. The limits hold even at a sqrVel of 0, so a
    // preset's value above the maximum is cut down at once.
    sidewaysFrictionCurve.extremumValue = sideways(sidewaysFrictionCurve_Def.extremumValue - sqrVel);
    sidewaysFrictionCurve.asymptoteValue = sideways(sidewaysFrictionCurve_Def.asymptoteValue - sqrVel);
}

void Zolt_WheelCollider::MarkGround() {
    // The strip is ended before the tests, so each early return leaves a gap and the next mark
    // starts a new strip.
    const int stripEnd = std::exchange(lastSkidmark, Zolt_SkidMark::kNoMark);
    const float intensity = totalSlip - Zolt_GroundMaterials::Entry(groundIndex).slip;
    if (intensity <= 0 || !isGrounded || IsZeroVector(wheelHit.normal) || IsZeroVector(wheelHit.point)) return;

    const Vec3 velocity = CarController()->Rigid()->Velocity();
    // At 20 m/s and steps of 0.02 s the point moves 0.4 m ahead.
    const Vec3 point = wheelHit.point + velocity * Time::FixedDelta();  // Where the tyre is when the mark is drawn.
    if (glm::length(velocity) <= 0.1f || glm::length(point) < 0.1f) return;
    Zolt_SkidMark mark{point, wheelHit.normal, intensity, width, stripEnd, groundIndex};
    Zolt_Events::OnZoltSkidMark->Raise(mark);
    // The mark is read back after the event, because a listener can fill in its place there. The
    // next mark passes that on as the end of the strip to join.
    lastSkidmark = mark.added;
}

void Zolt_WheelCollider::Describe(TypeBuilder<Zolt_WheelCollider>& type) {
    using Self = Zolt_WheelCollider;
    // The physics wheel is registered through its getter, which looks it up on first use, and not
    // through the private reference, which may still be empty.
    type.Base<Zolt_Component>()
        .Field("alignWheels", &Self::alignWheels)
        .Field("wheelModel", &Self::wheelModel)
        .Field("width", &Self::width)
        .Field("camber", &Self::camber)
        .Field("caster", &Self::caster)
        .Field("offset", &Self::offset)
        .Field("drawSkid", &Self::drawSkid)
        .Field("deflatedRadiusMultiplier", &Self::deflatedRadiusMultiplier)
        .Field("deflatedStiffnessMultiplier", &Self::deflatedStiffnessMultiplier)
        .Field("driftMode", &Self::driftMode)
        .Field("minForwardStiffnessForDrift", &Self::minForwardStiffnessForDrift)
        .Field("minSidewaysStiffnessForDrift", &Self::minSidewaysStiffnessForDrift)
        .Field("maxForwardStiffnessForDrift", &Self::maxForwardStiffnessForDrift)
        .Field("maxSidewaysStiffnessForDrift", &Self::maxSidewaysStiffnessForDrift)
        .State("connectedAxle", &Self::connectedAxle)
        .State("wheelHit", &Self::wheelHit)
        .State("isGrounded", &Self::isGrounded)
        .State("isSkidding", &Self::isSkidding)
        .State("groundIndex", &Self::groundIndex)
        .State("motorTorque", &Self::motorTorque)
        .State("brakeTorque", &Self::brakeTorque)
        .State("handbrakeInput", &Self::handbrakeInput)
        .State("cutTractionTCS", &Self::cutTractionTCS)
        .State("cutBrakeABS", &Self::cutBrakeABS)
        .State("wheelRotation", &Self::wheelRotation)
        .State("totalSlip", &Self::totalSlip)
        .State("wheelSlipAmountSideways", &Self::wheelSlipAmountSideways)
        .State("wheelSlipAmountForward", &Self::wheelSlipAmountForward)
        .State("bumpForce", &Self::bumpForce)
        .State("oldForce", &Self::oldForce)
        .State("skidAudioSource", &Self::skidAudioSource)
        .State("skidClip", &Self::skidClip)
        .State("skidVolume", &Self::skidVolume)
        .State("lastSkidmark", &Self::lastSkidmark)
        .State("forwardFrictionCurve", &Self::forwardFrictionCurve)
        .State("forwardFrictionCurve_Def", &Self::forwardFrictionCurve_Def)
        .State("sidewaysFrictionCurve", &Self::sidewaysFrictionCurve)
        .State("sidewaysFrictionCurve_Def", &Self::sidewaysFrictionCurve_Def)
        .State("deflated", &Self::deflated)
        .State("defRadius", &Self::defRadius)
        .State("sqrVel", &Self::sqrVel)
        .Property("WheelCollider", &Self::WheelCollider)
        .Method("Deflate", &Self::Deflate)
        .Method("Inflate", &Self::Inflate);
}

// The sign of the wheel's local z picks the front or the rear set. Setting the curves anew also
// undoes any loosening left from a drift, which matters when the new preset turns the drift mode
// off, as nothing else would restore the values in use.
void Zolt_WheelCollider::ApplyBehavior(const Zolt_BehaviorType& preset) {
    driftMode = preset.driftMode;
    if (Owner().LocalPosition().z > 0) {
        SetFrictionCurvesForward(preset.forwardExtremumSlip_F, preset.forwardExtremumValue_F,
                                 preset.forwardAsymptoteSlip_F, preset.forwardAsymptoteValue_F);
        SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_F, preset.sidewaysExtremumValue_F,
                                  preset.sidewaysAsymptoteSlip_F, preset.sidewaysAsymptoteValue_F);
    } else {
        SetFrictionCurvesForward(preset.forwardExtremumSlip_R, preset.forwardExtremumValue_R,
                                 preset.forwardAsymptoteSlip_R, preset.forwardAsymptoteValue_R);
        SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_R, preset.sidewaysExtremumValue_R,
                                  preset.sidewaysAsymptoteSlip_R, preset.sidewaysAsymptoteValue_R);
    }
}
