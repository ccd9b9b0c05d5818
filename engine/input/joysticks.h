#pragma once

#include <map>

#include <SDL.h>

#include "engine/input/device.h"

/// Keeps a device for each gamepad, wheel and joystick that is plugged in.
class Joysticks {
public:
    /// The index is that of SDL's "added" event, and holds only until the events are next polled.
    void Connect(int deviceIndex);
    void Disconnect(SDL_JoystickID id);
    /// Takes the events of axes, buttons and hats, and ignores the rest.
    void Handle(const SDL_Event& event);

private:
    struct Connection {
        std::shared_ptr<void> handle;
        Ref<InputDevice> device;
    };

    /// SDL reports a gamepad twice, also as a raw joystick: the kind picks one of the two streams.
    InputDevice* Find(SDL_JoystickID id, DeviceKind kind) const;

    std::map<SDL_JoystickID, Connection> connections_;
};
