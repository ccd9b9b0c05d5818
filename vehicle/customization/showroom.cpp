/*
 * Moves a car between driving and the customization menu. A trigger catches the player's car,
 * hides its marker and, after a short delay, passes the car to the scene's demo object, which
 * places it, takes control away and swaps the views. Leaving the showroom reverses this and drops
 * previewed parts, while the trigger rearms by itself once the car is far enough away. The station
 * is a simpler way in that only opens a panel, and the drag widget forwards its events to the
 * showroom camera.
 */
#include "vehicle/customization/showroom.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "vehicle/camera/showroom_camera.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/zolt.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/customization/wheel_manager.h"
#include "vehicle/ui/ui_manager.h"

namespace {

// The delay between touching the marker and entering the showroom.
constexpr float kHandOverSeconds = 0.2f;
// Measured from the marker's position, in world units.
constexpr float kRearmDistance = 5;

// Searches upwards from the collider, since a car's colliders may sit on its child objects. A car
// without a customizer counts as no car.
Ref<Zolt_CarController> CustomizableCarOf(const Collider& collider) {
    const Ref<Zolt_CarController> car = collider.Owner().GetInParent<Zolt_CarController>();
    return car && car->Customizer() ? car : nullptr;
}

}  // namespace

Ref<Zolt_CustomizationDemo> Zolt_CustomizationDemo::Instance() {
    // The scene is searched only while the cached reference is empty.
    if (!instance_) instance_ = Scenes::Find<Zolt_CustomizationDemo>();
    return instance_;
}

// The driving view and the showroom get opposite states, so one flag switches both. Each reference
// is optional and is skipped when unset.
void Zolt_CustomizationDemo::ShowShowroom(bool shown) const {
    if (TavrinCamera) TavrinCamera->Owner().SetActive(!shown);
    if (showroomCamera) showroomCamera->Owner().SetActive(shown);
    if (modificationCanvas) modificationCanvas->SetActive(shown);
    const Ref<Zolt_UIManager> screen = Zolt_UIManager::Instance();
    if (screen && screen->carGetInButton) screen->carGetInButton->Owner().SetActive(!shown);
}

void Zolt_CustomizationDemo::EnableCustomization(Ref<Zolt_CarController> car) {
    vehicle = car;
    // Without a location the car is customized where it stands.
    if (location) Zolt::Transport(car, location->Position(), location->Rotation());
    Zolt::SetControl(car, false);
    ShowShowroom(true);
}

void Zolt_CustomizationDemo::DisableCustomization() {
    ShowShowroom(false);
    // Empties `vehicle` and keeps the car in a local, which the steps below still need.
    const Ref<Zolt_CarController> car = std::exchange(vehicle, nullptr);
    Zolt::SetControl(car, true);
    const Ref<Zolt_Customizer> customizer = car ? car->Customizer() : nullptr;
    if (!customizer) return;
    // Initializing these managers again is what takes off a spoiler or wheels that were only
    // previewed.
    if (customizer->SpoilerManager()) customizer->SpoilerManager()->Initialize();
    if (customizer->WheelManager()) customizer->WheelManager()->Initialize();
}

void Zolt_CustomizationDemo::Describe(TypeBuilder<Zolt_CustomizationDemo>& type) {
    using Self = Zolt_CustomizationDemo;
    type.Static("Instance", &Self::Instance)
        .State("vehicle", &Self::vehicle)
        .Field("showroomCamera", &Self::showroomCamera)
        .Field("TavrinCamera", &Self::TavrinCamera)
        .Field("modificationCanvas", &Self::modificationCanvas)
        .Field("location", &Self::location);
}

void Zolt_CustomizationTrigger::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Zolt_CarController> car = CustomizableCarOf(*other);
    // A car's colliders enter one by one, some of them only as it leaves.
    if (!car || vehicle || car != Zolt_SceneManager::Instance()->activePlayerVehicle) return;
    if (!Zolt_CustomizationDemo::Instance())
        return Log::Error("Zolt_CustomizationDemo couldn't be found in the scene.");
    trigger->SetActive(false);
    // Set before the delay starts, so that the car's other colliders are turned away by the check
    // above.
    vehicle = car;
    CallAfter(kHandOverSeconds, [this] { EnableCustomization(); });
}

// Looks up both again because time has passed since the trigger fired. If OnFrame has cleared
// `vehicle` meanwhile, as for a car that gets more than 5 units away within the 0.2 seconds,
// nothing happens.
void Zolt_CustomizationTrigger::EnableCustomization() const {
    const Ref<Zolt_CustomizationDemo> demo = Zolt_CustomizationDemo::Instance();
    if (demo && vehicle) demo->EnableCustomization(vehicle);
}

void Zolt_CustomizationTrigger::OnFrame() {
    if (!vehicle || trigger->ActiveSelf()) return;
    // At exactly 5 units the trigger still rests; beyond that it shows the marker and accepts a
    // car again.
    if (glm::distance(vehicle->Owner().Position(), trigger->Position()) <= kRearmDistance) return;
    trigger->SetActive(true);
    vehicle = nullptr;
}

void Zolt_CustomizationTrigger::Describe(TypeBuilder<Zolt_CustomizationTrigger>& type) {
    type.Field("trigger", &Zolt_CustomizationTrigger::trigger).State("vehicle", &Zolt_CustomizationTrigger::vehicle);
}

// Accepts any car with a customizer, not just the player's active one.
void Zolt_CustomizationStation::OnTriggerEnter(Ref<Collider> other) {
    if (!CustomizableCarOf(*other)) return;
    const Ref<Zolt_UIManager> screen = Zolt_UIManager::Instance();
    if (!screen) return Log::Error("Zolt_UIManager couldn't be found in the scene.");
    if (screen->customization) screen->customization->SetActive(true);
}

// Inactive objects are included because the showroom camera is switched off while the player
// drives.
void Zolt_UI_MobileDrag::OnCreate() { showroomCamera = Scenes::Find<Zolt_ShowroomCamera>(Include::Inactive); }

void Zolt_UI_MobileDrag::OnDrag(const UiPointerEvent& event) {
    if (showroomCamera) showroomCamera->OnDrag(event);
}

void Zolt_UI_MobileDrag::Describe(TypeBuilder<Zolt_UI_MobileDrag>& type) {
    type.State("showroomCamera", &Zolt_UI_MobileDrag::showroomCamera);
}
