#pragma once

#include "engine/core/event.h"

/// Where the engine's systems take their turn in a frame, in order. A system subscribes when it is first used, so a run
/// pays only for those that it needs. `GameRun::Frame` shows how the components' hooks fall between them.
enum class FramePhase {
    Input,
    UiEvents,
    Tasks,
    BeforeSteps,
    Simulate,  ///< Once for each physics step.
    AfterSteps,
    Tweens,
    Animate,
    Layout,
    Audio,
    Draw,
    Commit,  ///< Also once more after everything has been destroyed on quitting.
};

Event<>& OnFramePhase(FramePhase phase);
