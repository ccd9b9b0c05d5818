#pragma once

#include "engine/scene/component.h"

/// Marks a collider's object as the player's, for detection areas.
class PlayerCollider : public Component {
protected:
    PlayerCollider() = default;
};

class PlayerCharacterCollider final : public PlayerCollider {};

class PlayerVehicleCollider final : public PlayerCollider {};
