/*
 * Builds the interface's two sounds from decaying sines and fixes the peak of each as its last
 * step.
 */
#include "content/sounds/recipes.h"

Signal Recipes::ButtonClick() {
    return Signal::OneShot(0.07f).Ring(0, 1320, 0.006f, 1).Ring(0, 660, 0.01f, 0.7f).SetPeak(0.3f);
}

Signal Recipes::PurchaseChime() {
    constexpr std::array kRisingMajorChord{784.0f, 987.8f, 1174.7f, 1568.0f};
    Signal sound = Signal::OneShot(1.1f);
    float at = 0;
    for (const float note : kRisingMajorChord) {
        sound.Ring(at, note, 0.17f, 1).Ring(at, 2 * note, 0.08f, 0.3f).Ring(at, 4.1f * note, 0.025f, 0.12f);
        // The notes start at 0, 0.07, 0.14 and 0.21 s and ring on over one another.
        at += 0.07f;
    }
    return sound.SetPeak(0.5f);
}
