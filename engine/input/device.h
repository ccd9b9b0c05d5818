#pragma once

#include <optional>
#include <span>

#include "engine/core/event.h"
#include "engine/core/math.h"

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad, Joystick, VrController };

/// A control counts as pressed from this value on.
inline constexpr float kPressPoint = 0.5f;

/// One number that a device reports. A stick is two of them, such as "leftStick/x" and "leftStick/y".
struct ControlLayout {
    enum class Kind {
        Plain,
        Stick,   ///< Never quite centred, so it is read through a dead zone.
        Motion,  ///< Adds up during a frame and starts the next at zero.
    };

    std::string name;
    Kind kind = Kind::Plain;
    float rest = 0;
};

struct DeviceLayout {
    std::string name;
    DeviceKind kind = DeviceKind::Joystick;
    std::vector<ControlLayout> controls;

    /// Whether a binding to that layout applies: this one's own name, or that of its kind.
    bool Matches(std::string_view layoutName) const;
    std::optional<size_t> Find(std::string_view controlName) const;
};

class InputDevice final : public Object {
public:
    explicit InputDevice(const DeviceLayout& layout);

    const DeviceLayout& Layout() const { return layout_; }
    DeviceKind Kind() const { return layout_.kind; }
    std::string ToString() const override { return layout_.name; }

    float Read(size_t control) const { return controls_[control].value; }
    bool WasPressed(size_t control) const;
    bool WasReleased(size_t control) const;

    /// Reports a control's new value, or more motion. Actions react before this returns.
    void Report(size_t control, float value);
    /// Throws on a wrong name.
    void Report(std::string_view control, float value);
    void ReleaseAll();
    void ClearMotion();

private:
    struct ControlState {
        float value = 0;
        int64_t pressedFrame = -1;
        int64_t releasedFrame = -1;
    };

    /// False if it had that value already.
    bool Store(size_t control, float value);
    void PutAtRest(bool motionOnly);

    const DeviceLayout& layout_;
    std::vector<ControlState> controls_;
};

/// The devices that are plugged in. A keyboard and a mouse always are.
namespace InputDevices {

/// The layout must outlive the device.
InputDevice& Add(const DeviceLayout& layout);
void Remove(InputDevice& device);
std::span<const std::unique_ptr<InputDevice>> All();
/// Changes whenever a device comes or goes.
int Version();

/// The one of that kind that was used or plugged in last, if there is any.
Ref<InputDevice> Current(DeviceKind kind);

/// Raised when the player moves a control well away from rest, just before `OnChanged`.
Event<InputDevice&>& OnUsed();
/// Raised after any control's value has changed, and after a device has gone.
Event<>& OnChanged();

}  // namespace InputDevices

/// A player, to whom devices can be paired.
class InputUser final : public Object {
public:
    InputUser();

    void Pair(InputDevice& device);
    void UnpairAll() { paired_.clear(); }
    const std::vector<Ref<InputDevice>>& PairedDevices() const { return paired_; }

    Event<InputDevice&> onUnpairedDeviceUsed;

private:
    bool IsPaired(const InputDevice& device) const;

    std::vector<Ref<InputDevice>> paired_;
};

/// Zero within a stick's slack, rising to 1 just short of its rim.
float WithoutDeadZone(float value);
Vec2 WithoutDeadZone(Vec2 stick);
