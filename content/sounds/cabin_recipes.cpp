/*
 * Synthesises the sounds of doors, small motors, wipers, switches and the siren from tones, noise,
 * puffs and rings. One-shots place short events at given seconds and end by setting their peak,
 * while loops are steady layers brought to a set level. Steps act in order on what the signal
 * holds so far, so a part added after a filter keeps its full brightness.
 */
#include "content/sounds/recipes.h"

namespace {

/// Two small hard parts snapping together.
void AddClick(Signal& sound, float at, float frequency, float gain) {
    // The upper ring is no whole multiple of the lower, so the pair sounds like a knock and not a
    // note: 1000 Hz is joined by 2300 Hz, at half the gain and half the duration.
    sound.Puff(at, 0.0015f, gain * 0.6f).Ring(at, frequency, 0.004f, gain).Ring(at, frequency * 2.3f, 0.002f, gain / 2);
}

/// A small geared electric motor behind a panel.
Signal Motor(Signal sound, const Contour& frequency, float muffledAbove) {
    sound.Tone(frequency, {0.7f, 1, 0.5f, 0.6f, 0.25f, 0.35f, 0.12f, 0.2f}).Shape(sound.Wander(1, 0.15f, 35));
    sound.Mix(sound.Layer().Noise().Filter(Biquad::BandPass(muffledAbove, 1)), 0.5f);
    // The noise is centred on the same frequency as this cutoff, so one number dulls the whole
    // motor.
    return sound.Filter(Biquad::LowPass(muffledAbove));
}

Signal SteadyMotor(float frequency, float muffledAbove) {
    Signal sound = Signal::Loop(1);
    const Contour speed = sound.Wander(frequency, frequency * 0.015f, 8);
    return Motor(sound, speed, muffledAbove);
}

}  // namespace

Signal Recipes::DoorOpening() {
    Signal sound = Signal::OneShot(0.35f);
    sound.Puff(0.07f, 0.04f, 1).Filter(Biquad::LowPass(600)).Ring(0.07f, 150, 0.03f, 0.6f);
    // Clicks come after the low-pass, which would otherwise take off their edge.
    AddClick(sound, 0, 1250, 0.4f);
    AddClick(sound, 0.065f, 820, 0.8f);
    return sound.SetPeak(0.55f);
}

Signal Recipes::DoorClosing() {
    Signal sound = Signal::OneShot(0.4f);
    sound.Puff(0, 0.035f, 2.5f).Filter(Biquad::LowPass(750));
    sound.Ring(0, 66, 0.06f, 1).Ring(0, 128, 0.04f, 0.7f).Ring(0.004f, 245, 0.025f, 0.4f);
    AddClick(sound, 0.012f, 1100, 0.45f);
    AddClick(sound, 0.04f, 1450, 0.25f);
    // The peak is set last, so the loudness does not depend on how hard the saturation works.
    return sound.Saturate(1.5f).SetPeak(0.9f);
}

Signal Recipes::WindowMotor() { return SteadyMotor(145, 1100).SetLevel(0.1f); }

Signal Recipes::MirrorMotor() { return SteadyMotor(330, 2400).SetLevel(0.06f); }

Signal Recipes::Wipers() {
    constexpr float kStrokeSeconds = 0.75f;
    Signal sound = Signal::Loop(2 * kStrokeSeconds);
    // Falls to zero at 0, 0.75 and 1.5 s, when the blades turn round. The loop holds two whole
    // strokes, so its end meets its start.
    const Contour bladeSpeed = [](float t) { return std::abs(std::sin(kPi * t / kStrokeSeconds)); };
    sound.Noise().Filter(Biquad::BandPass(1300, 1.2f)).Shape(bladeSpeed).SetLevel(0.05f);
    // The motor slows as the blades move fastest: 105 Hz at each turn, 91 Hz in the middle of a
    // stroke.
    const Contour motorSpeed = [&](float t) { return 105 - 14 * bladeSpeed(t); };
    sound.Mix(Motor(sound.Layer(), motorSpeed, 700), 0.04f);
    // The blades flip over at each end.
    return sound.Ring(0.02f, 125, 0.025f, 0.3f).Ring(kStrokeSeconds, 150, 0.02f, 0.22f);
}

Signal Recipes::StalkClick() {
    Signal sound = Signal::OneShot(0.1f);
    AddClick(sound, 0.002f, 1500, 0.5f);
    AddClick(sound, 0.028f, 950, 1);
    return sound.Ring(0.028f, 260, 0.009f, 0.5f).SetPeak(0.45f);
}

Signal Recipes::IndicatorRelay() {
    Signal sound = Signal::OneShot(0.07f);
    AddClick(sound, 0.002f, 1850, 1);
    return sound.Ring(0.002f, 640, 0.008f, 0.5f).SetPeak(0.35f);
}

Signal Recipes::Siren() {
    Signal sound = Signal::Loop(3);
    // Rises from 650 Hz to 1350 Hz halfway and back. Using the signal's own length makes exactly
    // one sweep fit the loop, so the pitch does not jump at the seam.
    const auto wail = [length = sound.Length()](float t) { return 1000 - 350 * std::cos(2 * kPi * t / length); };
    return sound.Tone(wail, {1, 0.15f, 0.35f, 0.06f, 0.12f}).Pipe(0.011f, 0.2f).SetLevel(0.16f);
}

Signal Recipes::Hydraulics() {
    // The level is set before the hiss is mixed in, so it applies to the motor alone.
    Signal sound = SteadyMotor(92, 900).SetLevel(0.11f);
    return sound.Mix(sound.Layer().Noise().Filter(Biquad::BandPass(3200, 2)).Shape(sound.Wander(1, 0.6f, 5)), 0.025f);
}
