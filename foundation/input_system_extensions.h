#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"

class InputActionCollection;
class InputUser;
template <class T>
class TypeBuilder;

namespace Quillfen::Utilities {

enum class ControlDevice { KeyboardMouse, Gamepad };

/// Follows the kind of controller that the player used last, and confines action collections to it.
class InputSystemExtensions {
public:
    /// Raised after every decision, even if the scheme stays the same.
    static inline PerRun<Event<ControlDevice>> OnInputSchemeChanged;

    /// The start-up hook. From then on, each device that the player takes up is paired with the user.
    static void Initialize();

    static ControlDevice CurrentControlDevice();
    static const InputUser& User();

    /// Enables the collection, and has it follow the scheme until it is disabled here.
    static void EnableInput(InputActionCollection& inputAction);
    static void DisableInput(InputActionCollection& inputAction);

    static ControlDevice GetCurrentDevice(const InputActionCollection&) { return CurrentControlDevice(); }
    static bool IsCurrentDevice(const InputActionCollection&, ControlDevice device) {
        return device == CurrentControlDevice();
    }

    static void Describe(TypeBuilder<InputSystemExtensions>& type);
};

}  // namespace Quillfen::Utilities
