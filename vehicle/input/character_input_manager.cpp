#include "vehicle/input/character_input_manager.h"

#include "engine/input/input.h"
#include "vehicle/core/enter_exit_settings.h"
#include "vehicle/input/character_input_actions.h"

namespace {

/// The listener belongs to no scene's manager, so it serves all of them.
struct BoundCharacterActions {
    BoundCharacterActions() {
        actions.Enable();
        actions.Character.Interact.performed.Add(Kel_InputManager::Interact);
    }

    Kel_InputActions actions;
};

PerRun<BoundCharacterActions> bound;

}  // namespace

void Kel_Inputs::Describe(TypeBuilder<Kel_Inputs>& type) {
    type.Field("horizonalInput", &Kel_Inputs::horizonalInput)
        .Field("verticalInput", &Kel_Inputs::verticalInput)
        .Field("aim", &Kel_Inputs::aim);
}

void Kel_InputManager::OnFrame() {
    const Kel_InputActions::CharacterActions& actions = bound->actions.Character;
    // The action asset knows no gamepad. This is the one button that driving leaves free.
    if (Input::WasPressed(PadButton::Select)) Interact();

    const Ref<Kel_EnterExitSettings> settings = Kel_EnterExitSettings::Instance();
    if (settings && settings->mobileController) return;
    const Vec2 movement = actions.Movement.ReadVec2();
    inputs = {.horizonalInput = movement.x, .verticalInput = movement.y, .aim = actions.Aim.ReadVec2()};
}

void Kel_InputManager::Describe(TypeBuilder<Kel_InputManager>& type) {
    type.State("inputs", &Kel_InputManager::inputs).Method("Interact", Interact);
}
