/*
 * Turns device input into actions that start, perform and cancel. When devices change, or a map's
 * device filter or binding mask is set, an enabled map reads the input of each of its actions and
 * hands it to `InputAction::Update`, which moves the phase on and raises the events. An asset
 * groups maps, forwards settings to them and searches them by name. Listeners run in the middle of
 * these steps and may disable what is being updated, so phase and flags are set before an event is
 * raised and read again after it.
 */
#include "engine/input/actions.h"

#include <fmt/format.h>

namespace {

/// Below the press point, so that a trigger that trembles there does not chatter.
constexpr float kReleasePoint = 0.75f * kPressPoint;

[[noreturn]] void ThrowNotFound(std::string_view owner, std::string_view kind, std::string_view name) {
    throw std::invalid_argument(fmt::format("{} has no {} named {}", owner, kind, name));
}

}  // namespace

void ActionDefinition::Describe(TypeBuilder<ActionDefinition>& type) {
    using Self = ActionDefinition;
    type.Field("name", &Self::name).Field("type", &Self::type).Field("controlType", &Self::controlType);
    type.Field("interaction", &Self::interaction).Field("processors", &Self::processors);
    type.Field("bindings", &Self::bindings);
}

void ActionMapDefinition::Describe(TypeBuilder<ActionMapDefinition>& type) {
    type.Field("name", &ActionMapDefinition::name).Field("actions", &ActionMapDefinition::actions);
}

void InputControlScheme::Describe(TypeBuilder<InputControlScheme>& type) {
    type.Field("name", &InputControlScheme::name).Field("bindingGroup", &InputControlScheme::bindingGroup);
    type.Field("requiredDevices", &InputControlScheme::requiredDevices);
}

void ActionAssetDefinition::Describe(TypeBuilder<ActionAssetDefinition>& type) {
    type.Field("name", &ActionAssetDefinition::name).Field("controlSchemes", &ActionAssetDefinition::controlSchemes);
    type.Field("maps", &ActionAssetDefinition::maps);
}

void InputAction::Enable(Vec2 input) {
    // Must come first: `Update` ignores a disabled action, and `IsActuatedBy` depends on the
    // phase.
    phase_ = Phase::Waiting;
    // A button that is already held when it is enabled does nothing until it has been let go and
    // pressed again. Other types start at once from the input they find.
    awaitsRelease_ = definition_.type == ActionDefinition::Type::Button && IsActuatedBy(input);
    Update(input);
}

void InputAction::Disable() {
    // Cleared before the event, so that listeners to `canceled` read zero.
    value_ = {};
    if (phase_ == Phase::Started || phase_ == Phase::Performed) Notify(Phase::Canceled, canceled);
    phase_ = Phase::Disabled;
}

void InputAction::Update(Vec2 input) {
    if (phase_ == Phase::Disabled) return;
    const bool actuated = IsActuatedBy(input);
    // Stays set only while the input remains actuated; the first update without it ends the wait.
    awaitsRelease_ &= actuated;
    if (awaitsRelease_) return;

    // The value is stored processed, whereas `actuated` was judged from the raw input.
    const Vec2 before = std::exchange(value_, Process(input, definition_.processors));
    // A listener may disable the action, so each step looks at the phase afresh.
    if (actuated && phase_ == Phase::Waiting) Notify(Phase::Started, started);
    // Taken before the line below can perform, so it concerns an action performed in an earlier
    // update. Holding a button raises `performed` once; a stick raises it again for each new
    // value.
    const bool changed = phase_ == Phase::Performed && !ActsAsButton() && value_ != before;
    // A press goes from waiting through started to performed within one call, unless a listener to
    // `started` disabled the action.
    if (actuated && (phase_ == Phase::Started || changed)) Notify(Phase::Performed, performed);
    if (!actuated && phase_ == Phase::Performed) Notify(Phase::Canceled, canceled);
    // Canceled lasts only while its listeners run. If one of them disabled the action, the phase
    // is no longer `Canceled` and stays as it is.
    if (phase_ == Phase::Canceled) phase_ = Phase::Waiting;
}

bool InputAction::IsActuatedBy(Vec2 input) const {
    if (!ActsAsButton()) return input != Vec2();
    // Once performed, a button holds until the input falls below three quarters of the press
    // point, so an input at 0.8 of that point keeps a press going but cannot begin one.
    return glm::length(input) >= (phase_ == Phase::Performed ? kReleasePoint : kPressPoint);
}

bool InputAction::ActsAsButton() const {
    return definition_.type == ActionDefinition::Type::Button ||
           definition_.interaction == ActionDefinition::Interaction::Press;
}

// The phase is set first so that listeners see the new one. They may change it, so callers must
// not assume it is still `phase` afterwards.
void InputAction::Notify(Phase phase, Event<const InputAction&>& event) {
    phase_ = phase;
    event.Raise(*this);
}

InputActionMap::InputActionMap(const ActionMapDefinition& definition) : name_(definition.name) {
    for (const ActionDefinition& action : definition.actions) actions_.emplace_back(action);
    InputDevices::OnChanged().Add(this, &InputActionMap::Update);
}

void InputActionMap::Enable() {
    if (std::exchange(enabled_, true)) return;
    for (InputAction& action : actions_) {
        // A listener to an action just enabled may disable the map; the remaining actions must
        // then stay off.
        if (enabled_) action.Enable(InputOf(action));
    }
}

void InputActionMap::Disable() {
    // Set before the loop, so that an `Enable` still running further up the stack stops as well.
    enabled_ = false;
    for (InputAction& action : actions_) action.Disable();
}

// Reads the input again at once, so an action held through a device that is now excluded need not
// wait for the next device change to cancel.
void InputActionMap::SetDevices(const DeviceFilter& devices) {
    devices_ = devices;
    Update();
}

void InputActionMap::SetBindingMask(const BindingMask& mask) {
    mask_ = mask;
    Update();
}

InputAction& InputActionMap::Action(std::string_view name) {
    const auto found = std::ranges::find(actions_, name, &InputAction::Name);
    if (found == actions_.end()) ThrowNotFound(name_, "action", name);
    return *found;
}

Vec2 InputActionMap::InputOf(const InputAction& action) const {
    return ReadStrongest(action.Definition().bindings, mask_, devices_);
}

void InputActionMap::Update() {
    if (!enabled_) return;
    for (InputAction& action : actions_) action.Update(InputOf(action));
}

InputActionAsset::InputActionAsset(const ActionAssetDefinition& definition)
    : name_(definition.name), schemes_(definition.controlSchemes) {
    for (const ActionMapDefinition& map : definition.maps) maps_.emplace_back(map);
}

void InputActionAsset::Enable() { std::ranges::for_each(maps_, &InputActionMap::Enable); }

void InputActionAsset::Disable() { std::ranges::for_each(maps_, &InputActionMap::Disable); }

void InputActionAsset::SetDevices(const DeviceFilter& devices) {
    devices_ = devices;
    // Each map updates, and may raise events, before the next one has the new filter.
    for (InputActionMap& map : maps_) map.SetDevices(devices);
}

void InputActionAsset::SetBindingMask(const BindingMask& mask) {
    mask_ = mask;
    for (InputActionMap& map : maps_) map.SetBindingMask(mask);
}

const InputControlScheme& InputActionAsset::Scheme(std::string_view name) const {
    const auto found = std::ranges::find(schemes_, name, &InputControlScheme::name);
    if (found == schemes_.end()) ThrowNotFound(name_, "control scheme", name);
    return *found;
}

InputActionMap& InputActionAsset::Map(std::string_view name) {
    const auto found = std::ranges::find(maps_, name, &InputActionMap::Name);
    if (found == maps_.end()) ThrowNotFound(name_, "action map", name);
    return *found;
}

// The pointers lead into the maps' own actions, so they must not be kept longer than the asset.
std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> actions;
    for (InputActionMap& map : maps_) {
        for (InputAction& action : map.Actions()) actions.push_back(&action);
    }
    return actions;
}

// Compares addresses, so an action of the same name in another asset does not count.
bool InputActionAsset::Contains(const InputAction& action) { return std::ranges::count(Actions(), &action) > 0; }

InputAction* InputActionAsset::FindAction(std::string_view name, bool throwIfNotFound) {
    for (InputActionMap& map : maps_) {
        for (InputAction& action : map.Actions()) {
            // Accepts "Jump" as well as "Player/Jump". If two maps have an action of that name,
            // the short form finds the one in the earlier map.
            if (name == action.Name() || name == map.Name() + '/' + action.Name()) return &action;
        }
    }
    if (throwIfNotFound) ThrowNotFound(name_, "action", name);
    return nullptr;
}

// Flattens the bindings in order, each one followed directly by its parts.
std::vector<InputActionAsset::BoundControl> InputActionAsset::Bindings() {
    std::vector<BoundControl> bindings;
    for (InputAction* action : Actions()) {
        for (const InputBinding& binding : action->Definition().bindings) {
            bindings.push_back({action, &binding});
            for (const ControlBinding& part : binding.parts) bindings.push_back({action, &part});
        }
    }
    return bindings;
}

// The first match in that order wins, so a binding is preferred to its own parts.
std::optional<InputActionAsset::BoundControl> InputActionAsset::FindBinding(const BindingMask& mask) {
    for (const BoundControl& bound : Bindings()) {
        if (bound.binding->Matches(mask)) return bound;
    }
    return std::nullopt;
}
