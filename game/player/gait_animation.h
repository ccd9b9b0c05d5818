#pragma once

#include "engine/scene/component.h"

class Animator;
class CharacterController;

/// Tells the animator on its object how fast the character above it really moves.
class GaitAnimation final : public Component {
public:
    static constexpr const char* kSpeedParameter = "Speed";  ///< m/s.

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<Animator> animator_;
    Ref<CharacterController> character_;
    float speed_ = 0;
};
