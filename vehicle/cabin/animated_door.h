#pragma once

#include "engine/scene/component.h"

class Animator;

/// A door, such as a boot lid, that the animator on its object moves by the boolean parameter "Open".
class Zolt_AnimatedDoor final : public Component {
public:
    static constexpr const char* kOpenParameter = "Open";

    bool IsOpened() const;
    void Open();
    void Close();
    void Toggle() { IsOpened() ? Close() : Open(); }

    static void Describe(TypeBuilder<Zolt_AnimatedDoor>& type);

private:
    void OnCreate() override;

    Ref<Animator> animator_;
};
