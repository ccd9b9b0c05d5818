/*
 * Tunes a car's suspension, cambers, headlight colour and smoke colour, and keeps the values so
 * that they can be stored and put back. Apply starts a routine that waits, measures the car into
 * customizationDataDefault, then copies the loadout's record and pushes it through the setters. A
 * setter changes the car, then customizationData, then records. Restore pushes the factory record
 * through the same setters, so that record has to be measured before the first change.
 */
#include "vehicle/customization/customization_manager.h"

#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/ground_materials.h"
#include "vehicle/effects/damage.h"
#include "vehicle/effects/particles.h"
#include "vehicle/lights/lights.h"

namespace {

using Manager = Zolt_VehicleUpgrade_CustomizationManager;
using Data = Zolt_CustomizationData;

constexpr float kSmokeAlpha = 0.35f;
constexpr float kNoTravel = 0.01f;
constexpr float kFallbackTravel = 0.05f;

/// The beams and halos of the low and high beams.
std::vector<Ref<Light>> Headlights(const Zolt_Lights& switches) {
    using enum Zolt_Light::LightType;
    std::vector<Ref<Light>> found;
    for (const Ref<Zolt_Light> lamp : switches.lights) {
        if (!lamp || (lamp->lightType != LowBeam && lamp->lightType != HighBeam)) continue;
        found.push_back(lamp->beam);
        found.insert(found.end(), lamp->halos.begin(), lamp->halos.end());
    }
    // A lamp may lack a beam, and the callers use the entries without a check, so empty ones are
    // dropped here.
    std::erase(found, Ref<Light>());
    return found;
}

/// Those that raise what the first ground, the road, does. Dust keeps the colour of its own ground.
std::vector<Ref<ParticleEmitter>> TyreSmoke(Zolt_Particles& particles) {
    std::vector<Ref<ParticleEmitter>> found;
    for (const Zolt_Particles::WheelEmitters& wheel : particles.WheelParticles()) {
        const auto& grounds = Zolt_GroundMaterials::Instance()->frictions;
        for (size_t i = 0; i < wheel.byGround.size(); ++i) {
            // Both lists share their index. If grounds 0 and 2 have the same groundParticles and
            // ground 1 has another, slots 0 and 2 are returned and slot 1 is left out.
            if (wheel.byGround[i] && grounds[i].groundParticles == grounds[0].groundParticles)
                found.push_back(wheel.byGround[i]);
        }
    }
    return found;
}

}  // namespace

// Without a car controller the axle is empty, and Set ignores the change. The five pointers have
// one type, so a swap would compile: their order must follow End's fields.
Manager::End Manager::Front() {
    return {CarController() ? CarController()->FrontAxle() : nullptr,
            &Data::cambersFront,
            &Data::suspensionTargetFront,
            &Data::suspensionDistanceFront,
            &Data::suspensionSpringForceFront,
            &Data::suspensionDamperFront};
}

Manager::End Manager::Rear() {
    return {CarController() ? CarController()->RearAxle() : nullptr,
            &Data::cambersRear,
            &Data::suspensionTargetRear,
            &Data::suspensionDistanceRear,
            &Data::suspensionSpringForceRear,
            &Data::suspensionDamperRear};
}

// A refused value is neither applied nor stored, which keeps customizationData in step with the
// wheels.
template <class Change>
void Manager::Set(const End& end, Setting setting, float value, Change change) {
    if (!end.axle || !std::isfinite(value)) return;
    end.axle->ForEachWheel(change);
    customizationData.*setting = value;
    Record();
}

void Manager::SetCambers(const End& end, float angle) {
    Set(end, end.camber, angle, [angle](Zolt_WheelCollider& wheel) { wheel.camber = angle; });
}

void Manager::SetTarget(const End& end, float value) {
    // Has to precede the clamp, which would turn infinity into 1 and so get it past the check in
    // Set.
    if (!std::isfinite(value)) return;
    const float height = Clamp01(value);
    // The collider counts the other way: a height of 0.3 becomes a targetPosition of 0.7. The
    // height is what is stored, and MeasureOnce converts back with the same subtraction.
    Set(end, end.target, height,
        [height](Zolt_WheelCollider& wheel) { wheel.WheelCollider()->suspensionSpring.targetPosition = 1 - height; });
}

void Manager::SetAllSuspensionsTargetPos(float value) {
    SetFrontSuspensionsTargetPos(value);
    SetRearSuspensionsTargetPos(value);
}

void Manager::SetDistance(const End& end, float distance) {
    // The replacement is stored as well: -1 is applied and recorded as 0.05, while 0.2 goes
    // through unchanged. NaN fails the comparison and is stopped in Set.
    const float travel = distance <= kNoTravel ? kFallbackTravel : distance;
    Set(end, end.distance, travel,
        [travel](Zolt_WheelCollider& wheel) { wheel.WheelCollider()->suspensionDistance = travel; });
}

void Manager::SetSpring(const End& end, float value) {
    if (value < 0) return;
    Set(end, end.spring, value,
        [value](Zolt_WheelCollider& wheel) { wheel.WheelCollider()->suspensionSpring.spring = value; });
}

void Manager::SetDamper(const End& end, float value) {
    if (value < 0) return;
    Set(end, end.damper, value,
        [value](Zolt_WheelCollider& wheel) { wheel.WheelCollider()->suspensionSpring.damper = value; });
}

void Manager::SetHeadlightsColor(Color color) {
    if (!CarController() || !CarController()->Lights()) return;
    for (const Ref<Light> light : Headlights(*CarController()->Lights())) light->color = color;
    customizationData.headlightColor = color;
    Record();
}

void Manager::SetSmokeColor(Color color) {
    if (!CarController() || !CarController()->Particles()) return;
    for (const Ref<ParticleEmitter> smoke : TyreSmoke(*CarController()->Particles())) {
        // Replaces the caller's alpha, so once an emitter has been painted the recorded colour
        // carries 0.35 too.
        color.a = kSmokeAlpha;
        smoke->startColor = color;
    }
    customizationData.wheelSmokeColor = color;
    Record();
}

void Manager::Repair() {
    if (CarController() && CarController()->Damage()) CarController()->Damage()->repairNow = true;
}

// The argument is not used: the routine asks Loadout() after its wait, and so sees the loadout as
// it is then.
void Manager::Apply(const Zolt_CustomizationLoadout&) { StartRoutine(InitializeDelayed()); }

Routine Manager::InitializeDelayed() {
    co_await EndOfFrame();  // Every part has started by then.
    // Must come before ApplyAll, or tuned values would be taken for factory ones. It also precedes
    // the loadout check, so Restore has its record even without a loadout.
    MeasureOnce(customizationDataDefault);
    Zolt_CustomizationLoadout* loadout = Loadout();
    if (!loadout) co_return;
    // A loadout that was never measured takes the car's own values, so applying it does not force
    // the record's defaults onto the car.
    MeasureOnce(loadout->customizationData);
    customizationData = loadout->customizationData;
    ApplyAll(customizationData);
}

void Manager::MeasureOnce(Data& data) {
    // Without a car the exchange is not reached, so the flag stays false and a later call can
    // still measure.
    if (!CarController() || std::exchange(data.initialized, true)) return;
    for (const End& end : {Front(), Rear()}) {
        if (!end.axle) continue;
        // The left wheel speaks for the axle, since the setters give each wheel the same value.
        const WheelCollider& wheel = *end.axle->leftWheelCollider->WheelCollider();
        data.*end.camber = end.axle->leftWheelCollider->camber;
        data.*end.target = 1 - wheel.suspensionSpring.targetPosition;
        data.*end.distance = wheel.suspensionDistance;
        data.*end.spring = wheel.suspensionSpring.spring;
        data.*end.damper = wheel.suspensionSpring.damper;
    }
    if (const Ref<Zolt_Lights> switches = CarController()->Lights()) {
        const std::vector<Ref<Light>> headlights = Headlights(*switches);
        if (!headlights.empty()) data.headlightColor = headlights.front()->color;
    }
    if (const Ref<Zolt_Particles> particles = CarController()->Particles()) {
        for (const Ref<ParticleEmitter> smoke : TyreSmoke(*particles)) data.wheelSmokeColor = smoke->startColor;
    }
}

// Takes a copy because the setters write to customizationData, which InitializeDelayed passes in.
// With all parts present, Record runs twelve times: two colours, and five settings for each of two
// ends.
void Manager::ApplyAll(Data data) {
    SetHeadlightsColor(data.headlightColor);
    SetSmokeColor(data.wheelSmokeColor);
    // Setting by setting, the front before the rear.
    const std::array ends{Front(), Rear()};
    for (const End& end : ends) SetCambers(end, data.*end.camber);
    for (const End& end : ends) SetTarget(end, data.*end.target);
    for (const End& end : ends) SetDistance(end, data.*end.distance);
    for (const End& end : ends) SetSpring(end, data.*end.spring);
    for (const End& end : ends) SetDamper(end, data.*end.damper);
}

void Manager::Restore() {
    MeasureOnce(customizationDataDefault);
    ApplyAll(customizationDataDefault);
    // The setters fill in values but not the initialized flag. This sets it if need be, after
    // ApplyAll so that the factory values are read.
    MeasureOnce(customizationData);
    Refresh(this);
}

void Manager::Describe(TypeBuilder<Manager>& type) {
    type.Base<Zolt_UpgradeComponent>()
        .State("customizationData", &Manager::customizationData)
        .State("customizationDataDefault", &Manager::customizationDataDefault);
}
