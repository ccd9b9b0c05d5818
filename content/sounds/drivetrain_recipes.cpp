/*
 * Synthesises the sounds of starting, shifting, reversing, boost, nitrous and the exhaust. Each
 * recipe draws its layers separately where they need different filters, mixes them and sets the
 * loudness last. Where there is a `variant`, it goes to the signal and mostly also moves pitches
 * or timings, so that repeats differ.
 */
#include "content/sounds/recipes.h"

Signal Recipes::EngineStart() {
    constexpr float kCompressionGap = 0.125f;
    Signal sound = Signal::OneShot(1.4f);
    // The starter labours against each compression stroke, and spins free as the engine catches.
    const Contour speed = Ramps({{0, 60}, {0.12f, 190}, {0.85f, 215}, {1, 330}, {1.15f, 240}});
    // Peaks at every multiple of 0.125 s. There the starter's pitch drops by 13 percent and its
    // loudness rises by half; midway between, both swing the other way.
    const auto labour = [](float t) { return std::cos(2 * kPi * t / kCompressionGap); };
    Signal starter = sound.Layer();
    starter.Tone([&](float t) { return speed(t) * (1 - 0.13f * labour(t)); }, {0.5f, 0.6f, 1, 0.5f, 0.7f, 0.3f, 0.3f});
    starter.Mix(sound.Layer().Noise().Filter(Biquad::BandPass(1900, 1.5f)), 0.55f);
    // The reversed bounds make a fade-out: full at 0.95 s, half at 1.05 s and silent at 1.15 s.
    starter.Shape([&](float t) { return (1 + 0.5f * labour(t)) * InverseLerp(1.15f, 0.95f, t); });

    Signal cylinders = sound.Layer();
    // Six slow puffs, from 0.125 to 0.75 s, fall on the peaks of `labour`.
    for (int i = 1; i <= 6; ++i) cylinders.Puff(kCompressionGap * i, 0.025f, 0.6f, 0.5f);
    // The engine has caught: sixteen short puffs, 0.033 s apart, run from 0.85 to 1.345 s, just
    // before the closing fade reaches zero.
    for (int i = 0; i < 16; ++i) cylinders.Puff(0.85f + 0.033f * i, 0.009f, 1, 0.35f);
    cylinders.Filter(Biquad::HighPass(55)).Filter(Biquad::LowPass(520, 1.5f));

    sound.Mix(starter, 0.1f).Mix(cylinders, 0.12f).Shape(Ramps({{0, 0}, {0.08f, 1}, {1.1f, 1}, {1.4f, 0}}));
    // Added after the fade-in, which starts from zero and would swallow a ring at time 0.
    return sound.Ring(0, 900, 0.008f, 0.3f).SetPeak(0.6f);
}

Signal Recipes::GearChange(int variant) {
    Signal sound = Signal::OneShot(0.22f, variant);
    // Variant 0 gives a tuning of 0.8 and engages at 0.05 s; variant 2 gives 1.04 and 0.074 s, so
    // its 140 Hz thump rings at about 146 Hz.
    const float tuning = 0.8f + 0.12f * variant;
    const float engaged = 0.05f + 0.012f * variant;
    sound.Puff(0, 0.004f, 0.3f).Ring(0, 620 * tuning, 0.008f, 0.3f);
    sound.Puff(engaged, 0.006f, 0.6f).Ring(engaged, 140 * tuning, 0.022f, 1).Ring(engaged, 410 * tuning, 0.012f, 0.5f);
    return sound.Filter(Biquad::LowPass(3000)).SetPeak(0.6f);
}

Signal Recipes::ReverseWhine() {
    Signal sound = Signal::Loop(1);
    sound.Tone(sound.Wander(640, 5, 14), {1, 0.5f, 0.2f, 0.08f}).Shape(sound.Wander(1, 0.25f, 40));
    return sound.Mix(sound.Layer().Noise().Filter(Biquad::BandPass(1300, 3)), 0.2f).SetLevel(0.09f);
}

Signal Recipes::TurboWhistle() {
    Signal sound = Signal::Loop(1);
    sound.Tone(sound.Wander(3400, 35, 25), {1, 0.1f});
    // The breath is mixed in more strongly than the whistle itself; the final level then scales
    // both together.
    return sound.Mix(sound.Layer().Noise().Filter(Biquad::BandPass(3000, 2)), 1.1f).SetLevel(0.018f);
}

Signal Recipes::BlowOff(int variant) {
    Signal sound = Signal::OneShot(0.55f, variant);
    const float flutterRate = 14.0f + 6 * variant;
    sound.Puff(0, 0.13f, 1).Filter(Biquad::BandPass(2400.0f + 700 * variant, 1.4f));
    // Opens over 15 ms to avoid a hard edge, while the loudness flutters between 0.4 and 1.6
    // times, at 14 Hz for variant 0 and 20 Hz for variant 1.
    sound.Shape([=](float t) { return Clamp01(t / 0.015f) * (1 + 0.6f * std::cos(2 * kPi * flutterRate * t)); });
    return sound.SetPeak(0.9f);
}

Signal Recipes::NitrousHiss() {
    Signal sound = Signal::Loop(1);
    // Brings the hiss to a known level first, so that the 0.9 of low rumble is a fixed proportion
    // of it.
    sound.Noise().Filter(Biquad::BandPass(4200, 0.8f)).SetLevel(1);
    return sound.Mix(sound.Layer().Noise().Filter(Biquad::BandPass(260, 1)), 0.9f).SetLevel(0.11f);
}

Signal Recipes::ExhaustPops(int variant) {
    Signal sound = Signal::Loop(0.9f, variant);
    RandomStream& random = sound.Random();
    // Pops come at uneven gaps and stop 0.05 s before the end, which leaves the last one room to
    // die away before the loop repeats.
    for (float at = 0.01f; at < sound.Length() - 0.05f; at += random.Range(0.04f, 0.17f)) {
        const float gain = random.Range(0.35f, 1.0f);
        sound.Puff(at, 0.009f, gain, 0.7f).Ring(at, random.Range(95.0f, 150.0f), 0.018f, gain * 0.6f);
    }
    // The pipe comes before the saturation, so the echoes are distorted together with the pops.
    return sound.Pipe(0.009f, -0.4f)
        .Saturate(3)
        .Filter(Biquad::HighPass(60))
        .Filter(Biquad::LowPass(3200))
        .SetPeak(0.7f);
}
