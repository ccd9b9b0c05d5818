/*
 * Connects a part to its car, either when the car's root calls `Initialize` or when the part first
 * asks for its car and searches upwards. Both ways end in `Join`, which registers the part and has
 * the car sort its stages again.
 */
#include "vehicle/core/component.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/ground_materials.h"
#include "vehicle/core/settings.h"

Ref<Zolt_Settings> Zolt_SettingsAccess::ZoltSettings() { return Zolt_Settings::Instance(); }

Ref<Zolt_GroundMaterials> Zolt_SettingsAccess::ZoltGroundMaterials() { return Zolt_GroundMaterials::Instance(); }

void Zolt_Component::Initialize(Ref<Zolt_CarController> connectedCarController) {
    carController_ = connectedCarController;
    if (carController_) return Join(*carController_);
    Log::Error(
        "This component named {} is missing Zolt_CarController on parent. Be sure this component is child object of "
        "the Zolt_CarController!",
        ToString());
    SetEnabled(false);
}

void Zolt_Component::FindCar() {
    // Stored before joining, so a `RegisterWith` that asks for the car gets it instead of
    // searching again. A failed search is silent and is repeated at the next request.
    carController_ = Owner().GetInParent<Zolt_CarController>();
    if (carController_) Join(*carController_);
}

void Zolt_Component::Join(Zolt_CarController& car) {
    RegisterWith(car);
    car.NotePartsChanged();
}

void Zolt_Component::ListenToCarCollisions(std::function<void(ContactPhase, const Collision&)> listener) {
    const Ref<Zolt_CarController> car = CarController();
    if (const Ref<Rigidbody> body = car ? car->Rigid() : nullptr) body->OnCollision.Add(this, std::move(listener));
}

void Zolt_Component::OnCreate() {
    // The car is asked for first, so a part that can do without one still registers if it has one.
    if (CarController() || !NeedsCar()) return;
    Log::Error("Couldn't found Zolt_CarController in parent, this component named {} is disabled!", Owner().Name());
    SetEnabled(false);
}

void Zolt_Component::Describe(TypeBuilder<Zolt_Component>& type) {
    type.Property("CarController", &Zolt_Component::CarController);
}
