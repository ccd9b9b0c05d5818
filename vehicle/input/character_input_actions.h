/*
 * Loads the on-foot actions from their asset and gives the code typed members for them. Making the
 * object looks up each action by its name, so code elsewhere never has to spell one.
 */
#pragma once

#include "engine/scene/resources.h"
#include "vehicle/input/action_map_view.h"

/// The actions on foot, from assets/Kel_InputActions.json.
class Kel_InputActions final : public InputActionAsset {
public:
    struct ICharacterActions {
        virtual ~ICharacterActions() = default;
        virtual void OnMovement(const InputAction&) {}
        virtual void OnAim(const InputAction&) {}
        virtual void OnInteract(const InputAction&) {}
    };

    struct CharacterActions final : ActionMapView<ICharacterActions> {
        using ActionMapView::ActionMapView;

        InputAction& Movement = Bind("Movement", &ICharacterActions::OnMovement);
        InputAction& Aim = Bind("Aim", &ICharacterActions::OnAim);
        InputAction& Interact = Bind("Interact", &ICharacterActions::OnInteract);
    };

    Kel_InputActions() : InputActionAsset(Resources::Read<ActionAssetDefinition>("Kel_InputActions")) {}

    const InputControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard Mouse"); }

    // Built after the base class, which must hold the definition before `Map` can search it.
    CharacterActions Character{Map("Character")};
};
