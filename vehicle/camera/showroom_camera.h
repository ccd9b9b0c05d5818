#pragma once

#include "vehicle/core/component.h"

struct UiPointerEvent;

/// Circles a car on display. It moves its own object, on or below which the scene puts a camera and a listener.
class Zolt_ShowroomCamera final : public Zolt_GenericComponent {
public:
    /// What it looks at, about level with the car's waist.
    Ref<SceneObject> target;
    float distance = 6.5f;
    /// Turns by itself while the player leaves it alone.
    bool orbitingNow = true;
    float orbitSpeed = 5;  ///< Degrees a second.
    float dragSpeed = 10;
    /// The view's direction, in degrees right of the target's forward and down from level.
    float orbitX = 145;
    float orbitY = 12;
    float minY = 3;
    float maxY = 35;

    void OnDrag(const UiPointerEvent& event);
    /// Swings to that `orbitX` the short way round.
    void TurnTo(float degrees);

    static void Describe(TypeBuilder<Zolt_ShowroomCamera>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Vec2 shown_;
    float idleSeconds_ = 0;
};
