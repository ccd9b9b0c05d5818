/*
 * Synthesises the sounds of wheels, wind and impacts, as loops for what goes on and one-shots for
 * what happens once. A recipe adds noise, tones or decaying strokes to a signal, filters and
 * shapes what has gathered so far, mixes in further layers and sets the loudness last. Whatever is
 * added after a filter or contour escapes it, so the order of calls is part of the sound.
 */
#include "content/sounds/recipes.h"

namespace {

/// A tyre ploughing through something loose.
struct LooseGround {
    float hissFrequency;
    int grainsPerSecond;
    float grainFrequency;
    float grainLevel;  ///< Against the hiss.
    float rumbleLevel;
};

Signal Plough(const LooseGround& ground) {
    // The loop lasts one second, so the number of grains is also their rate. It doubles as the
    // seed, so grounds with different counts get different noise.
    Signal sound = Signal::Loop(1, ground.grainsPerSecond);
    sound.Noise().Filter(Biquad::BandPass(ground.hissFrequency, 0.6f)).Shape(sound.Wander(1, 0.35f, 18)).SetPeak(1);
    Signal grit = sound.Layer().Grains(ground.grainsPerSecond, 0.0015f);
    // The hiss is brought to 0.1 first, which makes the other levels ratios to it: dirt's 1.2 puts
    // the grit at 0.12, above the hiss. The closing SetLevel keeps that balance.
    sound.SetLevel(0.1f).Mix(grit.Filter(Biquad::BandPass(ground.grainFrequency, 1)), 0.1f * ground.grainLevel);
    sound.Mix(sound.Layer().Noise().Filter(Biquad::BandPass(110, 1)), 0.1f * ground.rumbleLevel);
    return sound.Filter(Biquad::LowPass(5000)).SetLevel(0.11f);
}

}  // namespace

Signal Recipes::Wind() {
    Signal sound = Signal::Loop(3);
    sound.Noise().Filter(Biquad::BandPass(420, 0.5f)).Filter(Biquad::LowPass(2200));
    return sound.Shape(sound.Wander(1, 0.25f, 3)).Saturate(2).SetLevel(0.35f);
}

Signal Recipes::BrakeSqueal() {
    Signal sound = Signal::Loop(1);
    sound.Tone(sound.Wander(2900, 14, 20), {1, 0.15f}).Shape(sound.Wander(0.6f, 0.4f, 9));
    return sound.Mix(sound.Layer().Noise().Filter(Biquad::BandPass(1100, 1)), 0.9f).SetLevel(0.06f);
}

Signal Recipes::SkidOnAsphalt() {
    Signal sound = Signal::Loop(2);
    // Tread blocks stick and slip at a few unsteady rates at once.
    for (const auto& [frequency, level] : {std::pair{1020.0f, 1.0f}, {1130.0f, 0.65f}, {1490.0f, 0.35f}}) {
        const Contour drift = sound.Wander(frequency, frequency * 0.04f, 7);
        const Contour judder = sound.Wander(0, frequency * 0.045f, 170);
        // The slow drift and the fast judder add up: 1020 Hz strays between about 933 and 1107.
        // Tone samples the contour before it returns, so references to these locals suffice.
        Signal squeal = sound.Layer().Tone([&](float t) { return drift(t) + judder(t); }, {1, 0.35f, 0.14f, 0.05f});
        sound.Mix(squeal.Shape(sound.Wander(1, 0.55f, 28)), level);
    }
    Signal scrub = sound.Layer().Noise().Filter(Biquad::BandPass(650, 0.6f));
    return sound.Mix(scrub.Filter(Biquad::LowPass(4000)), 0.6f).SetLevel(0.13f);
}

Signal Recipes::SkidOnGrass() {
    return Plough(
        {.hissFrequency = 750, .grainsPerSecond = 130, .grainFrequency = 3000, .grainLevel = 0.3f, .rumbleLevel = 1});
}

Signal Recipes::SkidOnDirt() {
    return Plough(
        {.hissFrequency = 520, .grainsPerSecond = 320, .grainFrequency = 1700, .grainLevel = 1.2f, .rumbleLevel = 1});
}

Signal Recipes::SkidOnSand() {
    return Plough({.hissFrequency = 2100,
                   .grainsPerSecond = 900,
                   .grainFrequency = 4200,
                   .grainLevel = 0.5f,
                   .rumbleLevel = 0.5f});
}

Signal Recipes::TyreDeflating() {
    Signal sound = Signal::OneShot(1.3f);
    sound.Puff(0, 0.3f, 0.55f).Filter(Biquad::BandPass(3600, 1));
    // The thump comes after the band-pass, which would otherwise strip its 105 Hz.
    return sound.Puff(0, 0.014f, 1).Ring(0, 105, 0.04f, 1).Saturate(2).SetPeak(0.9f);
}

Signal Recipes::TyreInflating() {
    Signal sound = Signal::OneShot(0.8f);
    sound.Noise().Filter(Biquad::BandPass(2800, 1.5f)).Mix(sound.Layer().Tone(Ramps({{0, 500}, {0.65f, 1250}})), 0.04f);
    sound.Shape(Ramps({{0, 0}, {0.06f, 0.7f}, {0.6f, 1}, {0.66f, 0}}));
    // The knock is added after shaping, because the contour is closing at 0.64 s and would fade it
    // out.
    return sound.Ring(0.64f, 230, 0.025f, 0.9f).SetPeak(0.4f);
}

Signal Recipes::FlatTyre() {
    constexpr int kFlaps = 9;
    Signal sound = Signal::Loop(1);
    for (int i = 0; i < kFlaps; ++i) {
        // Nine even steps of a ninth of a second leave the same gap across the seam, so the beat
        // runs on when the loop repeats.
        const float at = sound.Length() * i / kFlaps;
        const float gain = sound.Random().Range(0.7f, 1.0f);
        sound.Ring(at, 85, 0.025f, gain).Puff(at, 0.016f, 2 * gain);
    }
    return sound.Mix(sound.Layer().Noise(), 0.25f).Filter(Biquad::LowPass(800)).Saturate(2).SetLevel(0.3f);
}

Signal Recipes::Bump() {
    Signal sound = Signal::OneShot(0.3f);
    sound.Ring(0, 68, 0.05f, 1).Ring(0, 155, 0.025f, 0.5f).Puff(0, 0.02f, 1.2f);
    return sound.Filter(Biquad::LowPass(650)).SetPeak(0.8f);
}

Signal Recipes::Crash(int variant) {
    Signal sound = Signal::OneShot(0.95f, variant);
    RandomStream& random = sound.Random();
    // The variant sets the pitch of the blow as well as the seed: 61, 70 and 79 Hz for 1 to 3.
    sound.Ring(0, 52.0f + 9 * variant, 0.07f, 1.6f).Puff(0, 0.055f, 2.4f);
    // Panels buckle one after another.
    for (int i = 0; i < 14; ++i) {
        const float at = 0.012f * i + random.Range(0.0f, 0.02f);
        // The exponent spreads the panels evenly over octaves, from 170 Hz to about 2060, instead
        // of crowding them at the top.
        const float frequency = 170 * std::exp2(random.Range(0.0f, 3.6f));
        sound.Ring(at, frequency, random.Range(0.015f, 0.06f), 0.4f).Puff(at, 0.012f, 0.9f);
    }
    sound.Filter(Biquad::LowPass(2800)).Saturate(3);

    // The debris sits at 4300 Hz, above the low-pass of the wreck, so it is mixed in once that
    // filter and the saturation are done.
    Signal debris = sound.Layer().Grains(90, 0.003f).Filter(Biquad::BandPass(4300, 2.5f));
    return sound.Mix(debris.Shape(Ramps({{0, 0}, {0.08f, 1}, {0.5f, 0.3f}, {0.95f, 0}})), 0.025f).SetPeak(0.95f);
}
