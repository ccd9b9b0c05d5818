#include "vehicle/core/main_component.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"

namespace {

/// A part as scripts and the inspector see it, which this file need not know.
template <class T>
Ref<Component> Registered(const Zolt_MainComponent& car) {
    return car.FindPart<T>();
}

}  // namespace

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
        .Property("Inputs", &Registered<Zolt_Input>)
        .Property("Engine", &Registered<Zolt_Engine>)
        .Property("Clutch", &Registered<Zolt_Clutch>)
        .Property("Gearbox", &Registered<Zolt_Gearbox>)
        .Property("Differential", &Registered<Zolt_Differential>)
        .Property("AxleManager", &Registered<Zolt_Axles>)
        .Property("AeroDynamics", &Registered<Zolt_AeroDynamics>)
        .Property("Audio", &Registered<Zolt_Audio>)
        .Property("Lights", &Registered<Zolt_Lights>)
        .Property("Stability", &Registered<Zolt_Stability>)
        .Property("Damage", &Registered<Zolt_Damage>)
        .Property("Particles", &Registered<Zolt_Particles>)
        .Property("Customizer", &Registered<Zolt_Customizer>)
        .Property("LOD", &Registered<Zolt_Lod>)
        .Property("OtherAddonsManager", &Registered<Zolt_OtherAddons>)
        .Property("AllWheelColliders", &Self::AllWheelColliders)
        .Property("FrontAxle", &Self::FrontAxle)
        .Property("RearAxle", &Self::RearAxle)
        .Property("PoweredAxles", &Self::PoweredAxles)
        .Property("BrakedAxles", &Self::BrakedAxles)
        .Property("SteeredAxles", &Self::SteeredAxles)
        .Property("HandbrakedAxles", &Self::HandbrakedAxles);
}
