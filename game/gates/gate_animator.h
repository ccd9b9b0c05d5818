#pragma once

#include "engine/animation/tween.h"
#include "game/gates/gate.h"

/// Slides and turns one leaf of a gate. The leaf is placed closed; the amounts are along and about its own axes.
class GateAnimator final : public Component {
public:
    Ref<Gate> gate;
    Ease animationEase = Ease::InOutCubic;
    float moveSpeed = 90;  ///< Metres a second.
    Vec3 moveAmount;
    float rotateSpeed = 90;  ///< Degrees a second.
    Vec3 rotateAmount{90, 0, 0};

    void Open() { MoveTo(opened_); }
    void Close() { MoveTo(closed_); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    static void Describe(TypeBuilder<GateAnimator>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void MoveTo(const Pose& pose);

    Pose opened_;
    Pose closed_;
    Ref<Tween> positionTween_;
    Ref<Tween> rotationTween_;
};
