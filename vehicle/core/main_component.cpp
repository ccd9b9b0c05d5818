/*
 * Sets up a car's parts at creation and answers their questions about its body and axles. Axle
 * queries go through `AxleSet`, which finds the axle manager and remembers its interface, and then
 * to that manager, which picks the axles by role or position. A car without a manager yields empty
 * results instead of failing. The type description exposes the same lookups to scripts and the
 * inspector.
 */
#include "vehicle/core/main_component.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/core/car_controller.h"

namespace {

/// A part as scripts and the inspector see it, which this file need not know.
template <class T>
Ref<Component> Registered(const Zolt_MainComponent& car) {
    // Also finds a part that has not registered but sits directly below the root.
    return car.FindPart<T>();
}

}  // namespace

Ref<Zolt_CarController> Zolt_MainComponent::CarController() { return Ref(this).As<Zolt_CarController>(); }

Ref<Rigidbody> Zolt_MainComponent::Rigid() {
    // Only a body that was found is remembered, so one added later is still picked up by the next
    // call.
    if (!rigid_) rigid_ = Owner().Get<Rigidbody>();
    return rigid_;
}

IZolt_AxleSet* Zolt_MainComponent::AxleSet() const {
    const ObjectId registered = parts_.RegisteredId<Zolt_Axles>();
    // The remembered pointer holds only while the same manager is registered and still exists.
    // `Find` rules out a destroyed one, whose pointer would dangle, and the comparison rules out a
    // replaced one. While none is registered, every call searches again.
    if (registered.Find() && registered == axleSetOwner_) return axleSet_;
    axleSet_ = dynamic_cast<IZolt_AxleSet*>(FindPart<Zolt_Axles>());
    axleSetOwner_ = registered;
    return axleSet_;
}

Ref<Zolt_Axle> Zolt_MainComponent::FrontAxle() {
    IZolt_AxleSet* axles = AxleSet();
    return axles ? axles->Outermost(1) : nullptr;
}

Ref<Zolt_Axle> Zolt_MainComponent::RearAxle() {
    IZolt_AxleSet* axles = AxleSet();
    // The factor -1 turns the search for the farthest forward into one for the farthest back: left
    // wheels at z 1.4 and -1.3 count as -1.4 and 1.3, so the second axle is chosen.
    return axles ? axles->Outermost(-1) : nullptr;
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::PoweredAxles() {
    return Refill(poweredAxles_, IZolt_AxleSet::Role::Power);
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::BrakedAxles() {
    return Refill(brakedAxles_, IZolt_AxleSet::Role::Brake);
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::SteeredAxles() {
    return Refill(steeredAxles_, IZolt_AxleSet::Role::Steer);
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::HandbrakedAxles() {
    return Refill(handbrakedAxles_, IZolt_AxleSet::Role::Handbrake);
}

const Zolt_MainComponent::AxleList& Zolt_MainComponent::Refill(AxleList& list, IZolt_AxleSet::Role role) {
    // The list is a member that is reused, so a reference from an earlier call for the same role
    // sees the new contents. Do not ask for a role again while looping over its list. Different
    // roles have separate lists.
    list.clear();
    if (IZolt_AxleSet* axles = AxleSet()) axles->Collect(role, list);
    return list;
}

void Zolt_MainComponent::OnCreate() {
    components = Owner().GetAllInChildren<IZolt_Component>(Include::Inactive);
    upgradeComponents = Owner().GetAllInChildren<IZolt_UpgradeComponent>(Include::Inactive);
    const Ref<Zolt_CarController> car = CarController();
    // Parts come before upgrades, so an upgrade's `Initialize` runs when every part has had its
    // own. Neither may add to the list being looped over, since growth would invalidate the
    // iteration.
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
        .Property("AllWheelColliders",
                  [](const Self& car) {
                      // Unlike `AllWheelColliders`, this getter sees a const car: if the list is
                      // still empty it searches by class name and does not store what it finds.
                      if (!car.allWheelColliders_.empty()) return Untyped(car.allWheelColliders_);
                      return Zolt_TryGetComponentInChildren::AllNamed(car.Owner(), DeclaredName<Zolt_WheelCollider>());
                  })
        .Property("FrontAxle", [](Self& car) { return Untyped(car.FrontAxle()); })
        .Property("RearAxle", [](Self& car) { return Untyped(car.RearAxle()); })
        .Property("PoweredAxles", [](Self& car) { return Untyped(car.PoweredAxles()); })
        .Property("BrakedAxles", [](Self& car) { return Untyped(car.BrakedAxles()); })
        .Property("SteeredAxles", [](Self& car) { return Untyped(car.SteeredAxles()); })
        .Property("HandbrakedAxles", [](Self& car) { return Untyped(car.HandbrakedAxles()); });
}
