#include "vehicle/core/main_component.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/audio/audio.h"
#include "vehicle/chassis/aero_dynamics.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/effects/damage.h"
#include "vehicle/effects/particles.h"
#include "vehicle/input/car_input.h"
#include "vehicle/lights/lights.h"

Ref<Zolt_CarController> Zolt_MainComponent::CarController() { return Ref(this).As<Zolt_CarController>(); }

Ref<Rigidbody> Zolt_MainComponent::Rigid() {
    if (!rigid_) rigid_ = Owner().Get<Rigidbody>();
    return rigid_;
}

const std::vector<Ref<Zolt_WheelCollider>>& Zolt_MainComponent::AllWheelColliders() {
    if (allWheelColliders_.empty()) {
        allWheelColliders_ = Owner().GetAllInChildren<Zolt_WheelCollider>(Include::Inactive);
    }
    return allWheelColliders_;
}

Ref<Zolt_Axle> Zolt_MainComponent::FrontAxle() { return OutermostAxle(1); }
Ref<Zolt_Axle> Zolt_MainComponent::RearAxle() { return OutermostAxle(-1); }

Ref<Zolt_Axle> Zolt_MainComponent::OutermostAxle(float towardsZ) {
    const Ref<Zolt_Axles> manager = AxleManager();
    if (!manager || manager->Axles().size() < 2) return nullptr;

    Ref<Zolt_Axle> outermost;
    float farthest = -INFINITY;
    for (const Ref<Zolt_Axle> axle : manager->Axles()) {
        if (!axle->leftWheelCollider) continue;
        const float reach = axle->leftWheelCollider->Owner().LocalPosition().z * towardsZ;
        if (reach < farthest) continue;
        farthest = reach;
        outermost = axle;
    }
    return outermost;
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::PoweredAxles() {
    return Refill(poweredAxles_, &Zolt_Axle::isPower);
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::BrakedAxles() {
    return Refill(brakedAxles_, &Zolt_Axle::isBrake);
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::SteeredAxles() {
    return Refill(steeredAxles_, &Zolt_Axle::isSteer);
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::HandbrakedAxles() {
    return Refill(handbrakedAxles_, &Zolt_Axle::isHandbrake);
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::Refill(AxleList& list, bool Zolt_Axle::*role) {
    list.clear();
    if (const Ref<Zolt_Axles> manager = AxleManager()) {
        for (const Ref<Zolt_Axle> axle : manager->Axles()) {
            if (*axle.*role) list.push_back(axle);
        }
    }
    return list;
}

void Zolt_MainComponent::OnCreate() {
    components = Owner().GetAllInChildren<IZolt_Component>(Include::Inactive);
    upgradeComponents = Owner().GetAllInChildren<IZolt_UpgradeComponent>(Include::Inactive);
    const Ref<Zolt_CarController> car = CarController();
    for (const Ref<IZolt_Component> part : components) part->Initialize(car);
    for (const Ref<IZolt_UpgradeComponent> upgrade : upgradeComponents) upgrade->Initialize(car);
}

void Zolt_MainComponent::Describe(TypeBuilder<Zolt_MainComponent>& type) {
    using Self = Zolt_MainComponent;
    type.State("components", &Self::components)
        .State("upgradeComponents", &Self::upgradeComponents)
        .Property("Rigid", &Self::Rigid)
        .Property("Inputs", &Self::Inputs<>)
        .Property("Engine", &Self::Engine<>)
        .Property("Clutch", &Self::Clutch<>)
        .Property("Gearbox", &Self::Gearbox<>)
        .Property("Differential", &Self::Differential<>)
        .Property("AxleManager", &Self::AxleManager<>)
        .Property("AeroDynamics", &Self::AeroDynamics<>)
        .Property("Audio", &Self::Audio<>)
        .Property("Lights", &Self::Lights<>)
        .Property("Stability", &Self::Stability<>)
        .Property("Damage", &Self::Damage<>)
        .Property("Particles", &Self::Particles<>)
        .Property("Customizer", &Self::Customizer<>)
        .Property("LOD", &Self::LOD<>)
        .Property("OtherAddonsManager", &Self::OtherAddonsManager<>)
        .Property("AllWheelColliders", &Self::AllWheelColliders)
        .Property("FrontAxle", &Self::FrontAxle)
        .Property("RearAxle", &Self::RearAxle)
        .Property("PoweredAxles", &Self::PoweredAxles)
        .Property("BrakedAxles", &Self::BrakedAxles)
        .Property("SteeredAxles", &Self::SteeredAxles)
        .Property("HandbrakedAxles", &Self::HandbrakedAxles);
}
