#pragma once

#include <deque>

#include "engine/input/binding.h"

// What an action file in assets/ holds.

struct ActionDefinition {
    /// A `Value` notices controls that are already in use when it is enabled; a `Button` waits for a fresh press.
    enum class Type { Button, Value };
    /// With `Press`, a `Value` notifies as a button does, and still reads as the whole range.
    enum class Interaction { Default, Press };

    std::string name;
    Type type = Type::Button;
    std::string controlType = "Button";
    Interaction interaction = Interaction::Default;
    std::vector<InputProcessor> processors;
    std::vector<InputBinding> bindings;

    static void Describe(TypeBuilder<ActionDefinition>& type);
};

struct ActionMapDefinition {
    std::string name;
    std::vector<ActionDefinition> actions;

    static void Describe(TypeBuilder<ActionMapDefinition>& type);
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> requiredDevices;  ///< Layout names.

    static void Describe(TypeBuilder<InputControlScheme>& type);
};

struct ActionAssetDefinition {
    std::string name;
    std::vector<InputControlScheme> controlSchemes;
    std::vector<ActionMapDefinition> maps;

    static void Describe(TypeBuilder<ActionAssetDefinition>& type);
};

/// Something the player can do, whichever device does it. It notifies during the frame's input phase: `started` and
/// `performed` on a press or on leaving rest, `performed` again as a value changes, and `canceled` on release.
class InputAction {
public:
    enum class Phase { Disabled, Waiting, Started, Performed, Canceled };

    explicit InputAction(ActionDefinition definition) : definition_(std::move(definition)) {}

    const std::string& Name() const { return definition_.name; }
    const ActionDefinition& Definition() const { return definition_; }
    /// In a listener, which of the three notifications this is.
    Phase CurrentPhase() const { return phase_; }

    /// Zero while disabled.
    float ReadFloat() const { return value_.x; }
    Vec2 ReadVec2() const { return value_; }

    Event<const InputAction&> started;
    Event<const InputAction&> performed;
    Event<const InputAction&> canceled;

private:
    friend class InputActionMap;

    void Enable(Vec2 input);
    void Disable();
    void Update(Vec2 input);
    bool IsActuatedBy(Vec2 input) const;
    bool ActsAsButton() const;
    void Notify(Phase phase, Event<const InputAction&>& event);

    ActionDefinition definition_;
    Phase phase_ = Phase::Disabled;
    Vec2 value_;
    bool awaitsRelease_ = false;
};

/// A set of actions: one map, or a whole asset.
class InputActionCollection : public Object {
public:
    virtual void Enable() = 0;
    /// Cancels whatever is in progress.
    virtual void Disable() = 0;
    virtual const DeviceFilter& Devices() const = 0;
    virtual void SetDevices(const DeviceFilter& devices) = 0;
};

class InputActionMap final : public InputActionCollection {
public:
    explicit InputActionMap(const ActionMapDefinition& definition);

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    void Enable() override;
    void Disable() override;
    const DeviceFilter& Devices() const override { return devices_; }
    void SetDevices(const DeviceFilter& devices) override;
    void SetBindingMask(const BindingMask& mask);

    std::deque<InputAction>& Actions() { return actions_; }
    /// Throws if there is none of that name.
    InputAction& Action(std::string_view name);

private:
    Vec2 InputOf(const InputAction& action) const;
    void Update();

    std::string name_;
    std::deque<InputAction> actions_;
    DeviceFilter devices_;
    BindingMask mask_;
    bool enabled_ = false;
};

/// Action maps with their control schemes. It starts disabled.
class InputActionAsset : public InputActionCollection {
public:
    explicit InputActionAsset(const ActionAssetDefinition& definition);

    const std::string& Name() const { return name_; }
    void Enable() override;
    void Disable() override;
    const DeviceFilter& Devices() const override { return devices_; }
    void SetDevices(const DeviceFilter& devices) override;
    const BindingMask& GetBindingMask() const { return mask_; }
    void SetBindingMask(const BindingMask& mask);

    const std::vector<InputControlScheme>& ControlSchemes() const { return schemes_; }
    /// These two throw if there is none of that name.
    const InputControlScheme& Scheme(std::string_view name) const;
    InputActionMap& Map(std::string_view name);

    std::vector<InputAction*> Actions();
    bool Contains(const InputAction& action);
    /// By "Action" or "Map/Action".
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false);

    struct BoundControl {
        InputAction* action;
        const ControlBinding* binding;
    };
    /// Every binding in order, each composite followed by its parts.
    std::vector<BoundControl> Bindings();
    std::optional<BoundControl> FindBinding(const BindingMask& mask);

private:
    std::string name_;
    std::vector<InputControlScheme> schemes_;
    std::deque<InputActionMap> maps_;
    DeviceFilter devices_;
    BindingMask mask_;
};
