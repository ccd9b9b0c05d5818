/*
 * Holds the connected devices and the state of their controls. A report stores the value, notes
 * the frame if it crossed the press point, marks the device as current if the control is well away
 * from rest, and then tells the listeners. Adding or removing a device changes the version, by
 * which holders of cached lookups know to search again.
 */
#include "engine/input/device.h"

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/input/layouts.h"
#include "engine/scene/frame_phase.h"

namespace {

constexpr float kDeadZoneInner = 0.125f;
constexpr float kDeadZoneOuter = 0.925f;

// The devices are held by pointer, so references to them survive growth of the vector.
struct DeviceList {
    DeviceList() {
        Add(Layouts::Keyboard());
        Add(Layouts::Mouse());
        OnFramePhase(FramePhase::Input).Add([this] { Current(DeviceKind::Mouse)->ClearMotion(); });
    }

    InputDevice& Add(const DeviceLayout& layout) {
        // Adding raises no event. The new version is the only sign of it until a control changes.
        ++version;
        InputDevice& device = *devices.emplace_back(std::make_unique<InputDevice>(layout));
        Current(layout.kind) = device;
        return device;
    }

    Ref<InputDevice>& Current(DeviceKind kind) { return current[static_cast<size_t>(kind)]; }

    std::vector<std::unique_ptr<InputDevice>> devices;
    // Indexed by DeviceKind, so the array's size depends on VrController staying the last
    // enumerator.
    std::array<Ref<InputDevice>, static_cast<size_t>(DeviceKind::VrController) + 1> current;
    int version = 0;
    Event<InputDevice&> onUsed;
    Event<> onChanged;
};

PerRun<DeviceList> list;

}  // namespace

bool DeviceLayout::Matches(std::string_view layoutName) const {
    return layoutName == name || layoutName == Value::Of(kind).ToString();
}

std::optional<size_t> DeviceLayout::Find(std::string_view controlName) const {
    const auto found = std::ranges::find(controls, controlName, &ControlLayout::name);
    return found == controls.end() ? std::nullopt : std::optional<size_t>(found - controls.begin());
}

// The states lie in the order of the layout's controls, so one index serves both.
InputDevice::InputDevice(const DeviceLayout& layout) : layout_(layout) {
    for (const ControlLayout& control : layout.controls) controls_.push_back({.value = control.rest});
}

// A quick tap can be pressed and released in one frame, and then this and WasReleased are both
// true.
bool InputDevice::WasPressed(size_t control) const { return controls_[control].pressedFrame == Time::FrameCount(); }

bool InputDevice::WasReleased(size_t control) const { return controls_[control].releasedFrame == Time::FrameCount(); }

// An unchanged value ends here without any event. Motion adds up: reports of 3 and 4 in one frame
// leave 7. An index out of range throws.
void InputDevice::Report(size_t control, float value) {
    const ControlLayout& layout = layout_.controls.at(control);
    if (!Store(control, layout.kind == ControlLayout::Kind::Motion ? Read(control) + value : value)) return;
    // Measured from rest, so a drifting stick or a return to rest does not make its device the
    // current one.
    if (std::abs(value - layout.rest) > kDeadZoneInner) {
        list->Current(Kind()) = this;
        list->onUsed.Raise(*this);
    }
    list->onChanged.Raise();
}

void InputDevice::Report(std::string_view control, float value) {
    const std::optional<size_t> index = layout_.Find(control);
    if (!index) throw std::invalid_argument(fmt::format("{} has no control {}", layout_.name, control));
    Report(*index, value);
}

void InputDevice::ReleaseAll() { PutAtRest(false); }

void InputDevice::ClearMotion() { PutAtRest(true); }

void InputDevice::PutAtRest(bool motionOnly) {
    bool changed = false;
    for (size_t i = 0; i < controls_.size(); ++i) {
        const ControlLayout& control = layout_.controls[i];
        // Store must run for each control, which `|=` ensures; `||` would stop storing after the
        // first change. Listeners hear of the whole reset once.
        if (!motionOnly || control.kind == ControlLayout::Kind::Motion) changed |= Store(i, control.rest);
    }
    if (changed) list->onChanged.Raise();
}

// Only crossing kPressPoint counts: 0.4 to 0.6 is a press, 0.6 to 0.9 is neither press nor
// release.
bool InputDevice::Store(size_t control, float value) {
    ControlState& state = controls_[control];
    const float before = std::exchange(state.value, value);
    if (before < kPressPoint && value >= kPressPoint) state.pressedFrame = Time::FrameCount();
    if (before >= kPressPoint && value < kPressPoint) state.releasedFrame = Time::FrameCount();
    return before != value;
}

InputDevice& InputDevices::Add(const DeviceLayout& layout) { return list->Add(layout); }

void InputDevices::Remove(InputDevice& device) {
    // Read first, because the erase below destroys the device.
    const DeviceKind kind = device.Kind();
    std::erase_if(list->devices, [&device](const auto& entry) { return entry.get() == &device; });
    // Has to precede onChanged, so that listeners who read controls do not use sources from before
    // the removal.
    ++list->version;
    for (const auto& other : list->devices) {
        // Fills the place only if it is now vacant. The earliest remaining device of that kind
        // takes it.
        if (other->Kind() == kind && !list->Current(kind)) list->Current(kind) = *other;
    }
    list->onChanged.Raise();
}

std::span<const std::unique_ptr<InputDevice>> InputDevices::All() { return list->devices; }
int InputDevices::Version() { return list->version; }
Ref<InputDevice> InputDevices::Current(DeviceKind kind) { return list->Current(kind); }
Event<InputDevice&>& InputDevices::OnUsed() { return list->onUsed; }
Event<>& InputDevices::OnChanged() { return list->onChanged; }

InputUser::InputUser() {
    InputDevices::OnUsed().Add(this, [this](InputDevice& device) {
        if (!IsPaired(device)) onUnpairedDeviceUsed.Raise(device);
    });
}

// Pairing a device twice has no further effect.
void InputUser::Pair(InputDevice& device) {
    if (!IsPaired(device)) paired_.emplace_back(device);
}

bool InputUser::IsPaired(const InputDevice& device) const {
    return std::ranges::any_of(paired_, [&device](Ref<InputDevice> entry) { return entry == &device; });
}

// The size is rescaled and the sign put back: -0.525 becomes -(0.525 - 0.125) / 0.8 = -0.5.
float WithoutDeadZone(float value) {
    return std::copysign(InverseLerp(kDeadZoneInner, kDeadZoneOuter, std::abs(value)), value);
}

Vec2 WithoutDeadZone(Vec2 stick) {
    const float length = glm::length(stick);
    // Scales both axes alike to keep the direction: (0.3, 0.4) has length 0.5, which becomes about
    // 0.47. A centred stick has no length to divide by.
    return length > 0 ? stick * (WithoutDeadZone(length) / length) : Vec2();
}
