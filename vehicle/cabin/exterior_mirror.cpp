/*
 * Folds and unfolds the mirror with a tween between two rotations that are worked out on creation,
 * so SetState must not come before OnCreate.
 */
#include "vehicle/cabin/exterior_mirror.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"

namespace {

constexpr float kFoldSeconds = 1;

}  // namespace

void Zolt_ExteriorMirror::SetState(bool isOpen) {
    // A change of mind halfway replaces the running tween, so two never turn the mirror at once,
    // and the new one sets off from the present angle.
    Tweens::Kill(tween_);
    tween_ = Tweens::LocalRotation(Owner(), isOpen ? openedStateRotation_ : closedStateRotation_, kFoldSeconds);
    isOpened_ = isOpen;
    if (const Ref<AudioSource> motor = Owner().Get<AudioSource>()) motor->Play();
}

void Zolt_ExteriorMirror::OnCreate() {
    openedStateRotation_ = Owner().LocalRotation();
    // Counted from the unfolded rotation, so the default angleLimit of 0 gives a mirror that does
    // not turn.
    closedStateRotation_ = RotateAroundExtensions::Rotated(openedStateRotation_, angleLimit, rotateAround);
}

void Zolt_ExteriorMirror::Describe(TypeBuilder<Zolt_ExteriorMirror>& type) {
    type.Field("rotateAround", &Zolt_ExteriorMirror::rotateAround)
        .Field("angleLimit", &Zolt_ExteriorMirror::angleLimit)
        .State("openedStateRotation", &Zolt_ExteriorMirror::openedStateRotation_)
        .State("closedStateRotation", &Zolt_ExteriorMirror::closedStateRotation_)
        .State("tween", &Zolt_ExteriorMirror::tween_)
        .Property("IsOpened", &Zolt_ExteriorMirror::IsOpened)
        .Method("SetState", &Zolt_ExteriorMirror::SetState)
        .Method("Open", &Zolt_ExteriorMirror::Open)
        .Method("Close", &Zolt_ExteriorMirror::Close);
}
