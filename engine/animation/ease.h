#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack
};

/// Maps progress in [0, 1] to the share of the way covered.
float Eased(Ease ease, float progress);
