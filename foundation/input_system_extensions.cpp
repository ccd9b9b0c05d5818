/*
 * Switches between control schemes when the player uses a device that is not yet paired.
 * `Initialize` hooks the handler to the user; the handler then changes the pairing and calls
 * `SetInputDevice`, which confines the enabled collections and announces the scheme. All of this
 * shares one state, including the list that `EnableInput` and `DisableInput` maintain.
 */
#include "foundation/input_system_extensions.h"

#include "engine/input/actions.h"

namespace Quillfen::Utilities {
namespace {

struct SchemeState {
    ControlDevice current = ControlDevice::KeyboardMouse;
    InputUser user;
    std::vector<Ref<InputActionCollection>> inputActions;
};

PerRun<SchemeState> state;

std::vector<Ref<InputDevice>> GetInputDevices(ControlDevice device) {
    if (device == ControlDevice::Gamepad) return {InputDevices::Current(DeviceKind::Gamepad)};
    return {InputDevices::Current(DeviceKind::Keyboard), InputDevices::Current(DeviceKind::Mouse)};
}

std::optional<ControlDevice> SchemeOf(DeviceKind kind) {
    if (kind == DeviceKind::Keyboard || kind == DeviceKind::Mouse) return ControlDevice::KeyboardMouse;
    // A touchscreen counts as the gamepad scheme, although `GetInputDevices` then hands the
    // collections the gamepad alone.
    if (kind == DeviceKind::Gamepad || kind == DeviceKind::Touchscreen) return ControlDevice::Gamepad;
    return std::nullopt;
}

// The scheme is stored first and announced last, so listeners read the new value and find the
// collections already confined.
void SetInputDevice(ControlDevice device) {
    state->current = device;
    const DeviceFilter devices = GetInputDevices(device);
    // A copy, because a cancelled action's listener may disable a collection.
    for (const Ref<InputActionCollection> collection : std::vector(state->inputActions)) {
        if (collection) collection->SetDevices(devices);
    }
    InputSystemExtensions::OnInputSchemeChanged->Raise(device);
}

void OnUnpairedDeviceUsed(InputDevice& device) {
    const std::optional<ControlDevice> scheme = SchemeOf(device.Kind());
    if (!scheme) return;

    // Keyboard and mouse belong together, so the second of them joins the pairing. In the other
    // cases the new device replaces all paired ones, and listeners are told before that happens.
    if (scheme == ControlDevice::KeyboardMouse && state->current == ControlDevice::KeyboardMouse) {
        state->user.Pair(device);
        SetInputDevice(*scheme);
    } else {
        SetInputDevice(*scheme);
        state->user.UnpairAll();
        state->user.Pair(device);
    }
}

}  // namespace

void InputSystemExtensions::Initialize() {
    state->inputActions.clear();
    auto& unpairedDeviceUsed = state->user.onUnpairedDeviceUsed;
    // Running the hook again empties the list but does not add the handler twice.
    if (!unpairedDeviceUsed.HasListeners()) unpairedDeviceUsed.Add(OnUnpairedDeviceUsed);
}

ControlDevice InputSystemExtensions::CurrentControlDevice() { return state->current; }

const InputUser& InputSystemExtensions::User() { return state->user; }

void InputSystemExtensions::EnableInput(InputActionCollection& inputAction) {
    // A collection already listed is left as it is, so it is neither listed nor enabled twice.
    if (std::ranges::count(state->inputActions, Ref(inputAction)) > 0) return;
    // Confined before it is enabled, so that it does not start out listening to devices of the
    // other scheme.
    inputAction.SetDevices(GetInputDevices(state->current));
    inputAction.Enable();
    state->inputActions.emplace_back(inputAction);
}

void InputSystemExtensions::DisableInput(InputActionCollection& inputAction) {
    inputAction.Disable();
    std::erase(state->inputActions, Ref(inputAction));
}

void InputSystemExtensions::Describe(TypeBuilder<InputSystemExtensions>& type) {
    type.Static("CurrentControlDevice", CurrentControlDevice);
}

}  // namespace Quillfen::Utilities
