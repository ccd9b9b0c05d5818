/*
 * Builds the controls for the parts of the player's car and turns clicks and held buttons into
 * changes on those parts. Each panel calls Initialize every frame, which lists the parts again
 * only when the player has got into another car. The door and window panels then refill their grid
 * by copying a hidden template and binding each copy to one part. Windows and the seat are worked
 * by writing their settings, and the part moves itself to match, while doors are toggled.
 */
#include "vehicle/cabin/control_panels.h"

#include <fmt/format.h>

#include "engine/ui/layout_groups.h"
#include "engine/ui/localization.h"
#include "vehicle/cabin/animated_door.h"
#include "vehicle/cabin/door.h"
#include "vehicle/cabin/door_window.h"
#include "vehicle/cabin/driver_seat.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/ui/hold_button.h"

namespace {

/// Of a window's or a seat's whole travel.
constexpr float kSharePerSecond = 0.5f;

// Puts the component that knows whether it is pressed on the button's own object. The callers do
// this once, in OnCreate, and keep the result to poll each frame.
Ref<Zolt_Button> MakeHoldable(Ref<Button> button) { return button->Owner().Add<Zolt_Button>(); }

/// Moves a setting between 0 and 1 while its button is held.
void Adjust(float& setting, Ref<Zolt_Button> button, float direction) {
    // At half the travel per second, a full run takes two seconds and a frame of 0.02 s moves the
    // setting by 0.01. The clamp cuts off the last step at either end.
    if (button->IsPressed) setting = Clamp01(setting + direction * kSharePerSecond * Time::Delta());
}

// Up lowers the value because 0 is closed. With both buttons held, down undoes the step that up
// has just made, except from fully closed, where up has nothing to take and the glass ends one
// step open.
void Wind(Ref<Zolt_DoorWindow> window, Ref<Zolt_Button> up, Ref<Zolt_Button> down) {
    if (!window) return;
    Adjust(window->openPercent, up, -1);
    Adjust(window->openPercent, down, 1);
}

/// Only the front doors carry mirrors.
LocalizedString NameOf(const Zolt_Door& door) {
    // The door's Mirror is filled in by its OnCreate, so a door named before that would count as a
    // rear one. A left door without a mirror gives cabin.door.rear_left.
    return fmt::format("cabin.door.{}_{}", door.Mirror ? "front" : "rear",
                       door.Side == Zolt_Door::DoorSide::Left ? "left" : "right");
}

// Spares the template, which is itself a child of the grid and is needed for the next car.
void ClearAllBut(const Component& original, const GridLayout& content) {
    for (const Ref<SceneObject> child : content.Owner().Children()) {
        if (&*child == &original.Owner()) continue;
        child->SetActive(false);  // Or it would keep its cell for one more frame.
        child->Destroy();
    }
}

template <class Entry, class Part>
void AddEntries(Ref<Entry> original, const GridLayout& content, const std::vector<Ref<Part>>& parts) {
    for (const Ref<Part> part : parts) {
        Entry& entry = CopyOf(original, Ref<SceneObject>(content.Owner()));
        // The entry is bound before it is shown, so its first frame already has its part and
        // caption.
        entry.Initialize(part);
        entry.Owner().SetActive(true);
    }
}

}  // namespace

void Zolt_ControlPanel::Initialize() {
    const Ref<Zolt_CarController> car = Zolt_SceneManager::Instance()->activePlayerVehicle;
    // The exchange stores the new car and yields the old one. Leaving a car stores null and lists
    // nothing, so the old entries stay. Getting back into the same car then counts as a change and
    // lists its parts again.
    if (std::exchange(car_, car) != car && car) ListPartsOf(car->Owner());
}

void Zolt_ControlPanel::Describe(TypeBuilder<Zolt_ControlPanel>& type) {
    type.State("car", &Zolt_ControlPanel::car_).Method("Initialize", &Zolt_ControlPanel::Initialize);
}

void Zolt_DoorButton::Initialize(Ref<Zolt_Door> door) {
    door_ = door;
    for (const Ref<LocalizedText> caption : captions) caption->SetReference(NameOf(*door));
}

// The caption is fixed, so every animated door is named as the boot.
void Zolt_DoorButton::Initialize(Ref<Zolt_AnimatedDoor> door) {
    animatedDoor_ = door;
    for (const Ref<LocalizedText> caption : captions) caption->SetReference("cabin.door.boot");
}

void Zolt_DoorButton::OnCreate() {
    // The handler reads the two references when clicked, so it does not matter whether a door is
    // bound before or after it is added. The panel binds one of them per button.
    Owner().Get<Button>()->onClick.Add(this, [this] {
        if (door_) door_->Toggle();
        if (animatedDoor_) animatedDoor_->Toggle();
    });
}

void Zolt_DoorButton::OnFrame() {
    using enum Zolt_Door::DoorStates;
    if (!door_ && !animatedDoor_) return;
    // A door that is still swinging open shows as open, which matches Toggle: a click would close
    // it.
    const bool open = animatedDoor_ ? animatedDoor_->IsOpened() : door_->State() == Opened || door_->State() == Opening;
    openedStatePanel->SetActive(open);
    closedStatePanel->SetActive(!open);
}

void Zolt_DoorButton::Describe(TypeBuilder<Zolt_DoorButton>& type) {
    using Self = Zolt_DoorButton;
    type.Field("openedStatePanel", &Self::openedStatePanel)
        .Field("closedStatePanel", &Self::closedStatePanel)
        .Field("captions", &Self::captions)
        .State("door", &Self::door_)
        .State("animatedDoor", &Self::animatedDoor_);
}

void Zolt_DoorControlPanel::OnCreate() { button->Owner().SetActive(false); }

// Hinged doors come first in the grid and animated ones after. The grid is cleared once, before
// both batches, since clearing between them would remove the first.
void Zolt_DoorControlPanel::ListPartsOf(const SceneObject& car) {
    doors_ = car.GetAllInChildren<Zolt_Door>();
    animatedDoors_ = car.GetAllInChildren<Zolt_AnimatedDoor>();
    ClearAllBut(*button, *buttonContent);
    AddEntries(button, *buttonContent, doors_);
    AddEntries(button, *buttonContent, animatedDoors_);
}

void Zolt_DoorControlPanel::Describe(TypeBuilder<Zolt_DoorControlPanel>& type) {
    using Self = Zolt_DoorControlPanel;
    type.Base<Zolt_ControlPanel>()
        .Field("button", &Self::button)
        .Field("buttonContent", &Self::buttonContent)
        .State("doors", &Self::doors_)
        .State("animatedDoors", &Self::animatedDoors_);
}

void Zolt_WindowButton::Initialize(Ref<Zolt_DoorWindow> window) {
    window_ = window;
    // The window hangs somewhere below its door, so the door is sought upwards. Without one the
    // caption stays as the template had it.
    const Ref<Zolt_Door> door = window->Owner().GetInParent<Zolt_Door>();
    if (caption && door) caption->SetReference(NameOf(*door));
}

void Zolt_WindowButton::OnCreate() {
    up_ = MakeHoldable(upButton);
    down_ = MakeHoldable(downButton);
}

void Zolt_WindowButton::OnFrame() { Wind(window_, up_, down_); }

void Zolt_WindowButton::Describe(TypeBuilder<Zolt_WindowButton>& type) {
    using Self = Zolt_WindowButton;
    type.Field("upButton", &Self::upButton)
        .Field("downButton", &Self::downButton)
        .Field("caption", &Self::caption)
        .State("window", &Self::window_)
        .State("up", &Self::up_)
        .State("down", &Self::down_);
}

void Zolt_WindowControlPanel::OnCreate() {
    button->Owner().SetActive(false);
    up_ = MakeHoldable(allUpButton);
    down_ = MakeHoldable(allDownButton);
}

void Zolt_WindowControlPanel::OnFrame() {
    Initialize();
    // Every window moves by the same step, so windows that start apart stay apart until one
    // reaches an end. From 0.2 and 0.6, holding down for 0.8 s gives 0.6 and 1.
    for (const Ref<Zolt_DoorWindow> window : windows_) Wind(window, up_, down_);
}

void Zolt_WindowControlPanel::ListPartsOf(const SceneObject& car) {
    windows_ = car.GetAllInChildren<Zolt_DoorWindow>();
    ClearAllBut(*button, *buttonContent);
    AddEntries(button, *buttonContent, windows_);
}

void Zolt_WindowControlPanel::Describe(TypeBuilder<Zolt_WindowControlPanel>& type) {
    using Self = Zolt_WindowControlPanel;
    type.Base<Zolt_ControlPanel>()
        .Field("allUpButton", &Self::allUpButton)
        .Field("allDownButton", &Self::allDownButton)
        .Field("button", &Self::button)
        .Field("buttonContent", &Self::buttonContent)
        .State("windows", &Self::windows_)
        .State("up", &Self::up_)
        .State("down", &Self::down_);
}

void Zolt_DriverSeatControlPanel::OnCreate() {
    forward_ = MakeHoldable(forwardButton);
    backward_ = MakeHoldable(backwardButton);
    up_ = MakeHoldable(upButton);
    down_ = MakeHoldable(downButton);
}

void Zolt_DriverSeatControlPanel::OnFrame() {
    Initialize();
    // There is no seat before the first car, or in a car that has none.
    if (!seat_) return;
    // Despite its name, verticalValue slides the seat back and forth, and heightValue is the one
    // that raises it.
    Adjust(seat_->verticalValue, forward_, 1);
    Adjust(seat_->verticalValue, backward_, -1);
    Adjust(seat_->heightValue, up_, 1);
    Adjust(seat_->heightValue, down_, -1);
}

void Zolt_DriverSeatControlPanel::ListPartsOf(const SceneObject& car) { seat_ = car.GetInChildren<Zolt_DriverSeat>(); }

void Zolt_DriverSeatControlPanel::Describe(TypeBuilder<Zolt_DriverSeatControlPanel>& type) {
    using Self = Zolt_DriverSeatControlPanel;
    type.Base<Zolt_ControlPanel>()
        .Field("forwardButton", &Self::forwardButton)
        .Field("backwardButton", &Self::backwardButton)
        .Field("upButton", &Self::upButton)
        .Field("downButton", &Self::downButton)
        .State("seat", &Self::seat_)
        .State("forward", &Self::forward_)
        .State("backward", &Self::backward_)
        .State("up", &Self::up_)
        .State("down", &Self::down_);
}
