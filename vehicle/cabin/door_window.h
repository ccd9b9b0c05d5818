#pragma once

#include "engine/scene/component.h"

class AudioSource;

/// A side window, placed closed. The audio source on its object, if there is one, plays while the glass moves.
class Zolt_DoorWindow final : public Component {
public:
    float openPercent = 0;  ///< 0 is closed and 1 fully open.
    Vec3 openOffset;        ///< From closed to fully open, in the parent's space.

    float Percent() const { return openPercent; }
    void SetPercent(float percent) { openPercent = Clamp01(percent); }

    static void Describe(TypeBuilder<Zolt_DoorWindow>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<AudioSource> audioSource_;
    Vec3 closedPosition_;
    Vec3 openedPosition_;
    float lastPercent_ = 0;
};
