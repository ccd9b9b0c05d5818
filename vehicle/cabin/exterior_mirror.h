#pragma once

#include "engine/scene/component.h"
#include "vehicle/cabin/rotate_around.h"

class Tween;

/// A folding mirror, placed unfolded. The audio source on its object, if there is one, plays as it starts to move.
class Zolt_ExteriorMirror final : public Component {
public:
    RotateAround rotateAround = RotateAround::X;
    float angleLimit = 0;  ///< Degrees from unfolded to folded.

    /// True from the moment that it starts to unfold.
    bool IsOpened() const { return isOpened_; }
    void SetState(bool isOpen);
    void Open() { SetState(true); }
    void Close() { SetState(false); }

    static void Describe(TypeBuilder<Zolt_ExteriorMirror>& type);

private:
    void OnCreate() override;

    Ref<Tween> tween_;
    Quat openedStateRotation_;
    Quat closedStateRotation_;
    bool isOpened_ = true;
};
