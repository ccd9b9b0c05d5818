#pragma once

#include "engine/scene/component.h"

/// Puts the character back where it was left on foot. If it was left in a car, that car takes it back in.
class PlayerSaveLoad final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};
