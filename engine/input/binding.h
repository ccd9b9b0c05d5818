#pragma once

#include "engine/core/type_builder.h"
#include "engine/input/device.h"

/// The devices that may be read; without a list, all of them.
using DeviceFilter = std::optional<std::vector<Ref<InputDevice>>>;

/// Reshapes a value on its way from a control to an action. A single number travels as x.
struct InputProcessor {
    enum class Type { Scale, Invert, Normalize, ScaleVector2, InvertVector2, StickDeadzone };

    Type type = Type::Scale;
    float factor = 1;
    float x = 1;
    float y = 1;
    /// `Normalize` takes [min, max] to [0, 1] if `zero` is `min`, and otherwise to [-1, 1].
    float min = 0;
    float max = 1;
    float zero = 0;

    Vec2 Apply(Vec2 value) const;

    static void Describe(TypeBuilder<InputProcessor>& type);
};

Vec2 Process(Vec2 value, std::span<const InputProcessor> processors);

/// Selects bindings. An empty text matches any.
struct BindingMask {
    std::string group;
    std::string path;
};

/// Follows a control on every device that has it, as devices come and go.
class ControlTracker {
public:
    /// `path` is a layout and a control: "Keyboard/w", "Gamepad/leftStick", or half an axis as "Gamepad/leftStick/up".
    /// Yields the processed value that lies furthest from zero.
    Vec2 Read(std::string_view path, std::span<const InputProcessor> processors, const DeviceFilter& devices) const;

private:
    struct Source {
        Ref<InputDevice> device;
        size_t x = 0;
        std::optional<size_t> y;
        float half = 0;  // The sign of the half of the axis that counts; 0 for all of it.

        Vec2 Read() const;
    };

    static std::optional<Source> Locate(InputDevice& device, const std::string& control);
    void Resolve(std::string_view path) const;

    mutable std::vector<Source> sources_;
    mutable int version_ = -1;
};

/// A control that drives an action, or that is one part of a composite.
struct ControlBinding {
    std::string name;  ///< Of a part: "positive", "negative", "up", "down", "left" or "right".
    std::string path;  ///< An empty one never fires.
    std::string group;
    std::vector<InputProcessor> processors;

    bool Matches(const BindingMask& mask) const;
    /// Zero if the mask leaves it out.
    Vec2 ReadControl(const BindingMask& mask, const DeviceFilter& devices) const;

    static void Describe(TypeBuilder<ControlBinding>& type);

    ControlTracker tracker;
};

/// A single control, or a composite that makes an axis or a vector of several.
struct InputBinding : ControlBinding {
    enum class Composite { None, Axis, Vector2 };
    enum class Mode { DigitalNormalized, Digital, Analog };

    Composite composite = Composite::None;
    float minValue = -1;                  ///< Of an axis.
    Mode mode = Mode::DigitalNormalized;  ///< Of a vector.
    std::vector<ControlBinding> parts;

    Vec2 Read(const BindingMask& mask = {}, const DeviceFilter& devices = {}) const;

    static void Describe(TypeBuilder<InputBinding>& type);
};

/// The value that lies furthest from zero, so that an idle device never masks a busy one.
Vec2 ReadStrongest(std::span<const InputBinding> bindings, const BindingMask& mask = {},
                   const DeviceFilter& devices = {});
