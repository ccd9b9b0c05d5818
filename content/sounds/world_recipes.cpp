/*
 * Synthesises footsteps, places and rain. A footstep is a one-shot built by one routine from a
 * table of surface properties, with the variant as its seed. The ambiences and rain are loops:
 * beds of filtered noise with wandering loudness, over which single events such as birds, gulls,
 * horns or drops are laid. Mix rescales each layer to a root mean square over the whole loop, so
 * the levels within a recipe are a balance, and the closing SetLevel sets the loudness.
 */
#include "content/sounds/recipes.h"

namespace {

/// What a shoe meets. Levels are shares of the step's peak.
struct Footing {
    float thudFrequency;  ///< The heel landing.
    float thud;
    float clickFrequency;  ///< A hard surface rings back.
    float click;
    float grainFrequency;  ///< Grit, blades or grains underfoot.
    int grains;
    float grainSeconds;  ///< How long the foot goes on crushing them.
    float brightness;    ///< Above this many Hz the step is dull.
};

// Adds two strokes for heel and ball, mixes in a layer of crushed grains and filters the whole.
// The final peak is fixed at 0.8, so the levels in `footing` set the balance and not the loudness.
Signal Step(const Footing& footing, int variant) {
    Signal sound = Signal::OneShot(0.3f, variant);
    RandomStream& random = sound.Random();
    // One factor detunes thud, click and grains together, so a variant sounds like another step on
    // the same ground. For asphalt the thud falls between 85.5 and about 106 Hz.
    const float tuning = random.Range(0.9f, 1.12f);
    // The heel, then the ball of the foot a moment later and softer.
    for (const auto& [at, gain] : {std::pair{0.0f, 1.0f}, {random.Range(0.045f, 0.065f), 0.55f}}) {
        // At a turbulence of 0.6 the puff keeps a one-sided push of 0.4, which the high-pass at
        // the end largely removes.
        sound.Puff(at, 0.006f, footing.thud * gain, 0.6f)
            .Ring(at, footing.thudFrequency * tuning, 0.012f, footing.thud * gain);
        // Soft ground has a click of 0 and no frequency to ring at.
        if (footing.click > 0) sound.Ring(at, footing.clickFrequency * tuning, 0.004f, footing.click * gain);
    }
    Signal grit = sound.Layer();
    for (int i = 0; i < footing.grains; ++i) {
        // Multiplying two draws crowds the grains towards the landing: two draws of 0.5 place one
        // a quarter of the way through.
        const float at = footing.grainSeconds * random.Value() * random.Value();
        grit.Puff(at, 0.0012f, random.Range(0.2f, 1.0f));
    }
    grit.Filter(Biquad::BandPass(footing.grainFrequency * tuning, 1.1f));
    // Without grains the layer is silent, and Mix would divide by its level of zero. Mix also
    // evens out the count: more grains make the crunch denser, not louder.
    if (footing.grains > 0) sound.Mix(grit, 0.12f);
    return sound.Filter(Biquad::HighPass(70)).Filter(Biquad::LowPass(footing.brightness)).SetPeak(0.8f);
}

/// Noise whose loudness wanders, between two frequencies.
Signal Band(Signal& sound, float low, float high, float swell, float rate) {
    // Adds nothing to `sound` itself, but takes a layer and a contour from it, which advances its
    // random numbers. The caller's Mix sets the level.
    Signal band = sound.Layer().Noise().Filter(Biquad::HighPass(low)).Filter(Biquad::LowPass(high));
    return band.Shape(sound.Wander(1, swell, rate));
}

/// A bird's phrase of quick rising or falling whistles.
void AddBirdsong(Signal& sound, float at, float pitch, int notes, float gain) {
    RandomStream& random = sound.Random();
    Signal song = sound.Layer();
    for (int note = 0; note < notes; ++note) {
        // The spacing is drawn anew and multiplied by the note's index, so note 3 starts 0.21 to
        // 0.39 s after the first. Neighbouring notes can overlap.
        const float start = at + note * random.Range(0.07f, 0.13f);
        const float from = pitch * random.Range(0.8f, 1.25f);
        const float to = from * random.Range(0.7f, 1.5f);
        const float length = random.Range(0.04f, 0.09f);
        Signal whistle = song.Layer().Tone(Ramps({{start, from}, {start + length, to}}), {1, 0.12f});
        // Half a sine opens and closes the whistle. The tone sounds for the whole layer, so this
        // window is what confines it to its note.
        whistle.Shape(
            [=](float t) { return t < start || t > start + length ? 0.0f : std::sin(kPi * (t - start) / length); });
        // Gives all whistles the same energy, however short they are. The level of the phrase
        // comes from the Mix after the loop.
        song.Mix(whistle, gain);
    }
    sound.Mix(song, gain);
}

/// A gull's falling cry: a reedy tone that breaks in the middle.
void AddGullCry(Signal& sound, float at, float gain) {
    // At least 0.35 s, which keeps the end of the cry behind the pitch's turning point at 0.08 s.
    const float length = sound.Random().Range(0.35f, 0.6f);
    const float pitch = sound.Random().Range(1100.0f, 1500.0f);
    // The pitch leaps up by a quarter and then sinks: a cry that starts at 1200 Hz rises to 1500
    // and ends at 840.
    Signal cry = sound.Layer().Tone(Ramps({{at, pitch}, {at + 0.08f, pitch * 1.25f}, {at + length, pitch * 0.7f}}),
                                    {1, 0.7f, 0.5f, 0.35f, 0.2f, 0.12f});
    cry.Shape([=](float t) {
        if (t < at || t > at + length) return 0.0f;
        const float share = (t - at) / length;
        // The cosine dips at a sixth, a half and five sixths of the cry. In the middle, where the
        // sine is at its height, the gain drops to 0.55.
        return std::sin(kPi * share) * (0.55f + 0.45f * std::abs(std::cos(3 * kPi * share)));
    });
    sound.Mix(cry.Filter(Biquad::BandPass(1800, 0.7f)), gain);
}

/// A car's horn, far off: two tones a third apart.
void AddDistantHorn(Signal& sound, float at, float length, float gain) {
    Signal horn =
        sound.Layer().Tone([](float) { return 415; }, {1, 0.6f, 0.4f}).Tone([](float) { return 523; }, {1, 0.5f});
    // The switch is not a click, since Shape turns the jump into a short ramp.
    horn.Shape([=](float t) { return t < at || t > at + length ? 0.0f : 1.0f; });
    // The level is an average over the whole loop, silence included. At 0.06, a horn of 0.35 s in
    // a loop of 9 s has a level of about 0.3 while it sounds.
    sound.Mix(horn.Filter(Biquad::LowPass(1400)), gain);
}

}  // namespace

Signal Recipes::StepOnAsphalt(int variant) {
    return Step({.thudFrequency = 95,
                 .thud = 1,
                 .clickFrequency = 1500,
                 .click = 0.08f,
                 .grainFrequency = 3200,
                 .grains = 25,
                 .grainSeconds = 0.09f,
                 .brightness = 5000},
                variant);
}

// Harder than asphalt: the click is over four times as strong, and there are few grains.
Signal Recipes::StepOnPavement(int variant) {
    return Step({.thudFrequency = 140,
                 .thud = 0.8f,
                 .clickFrequency = 2300,
                 .click = 0.35f,
                 .grainFrequency = 4200,
                 .grains = 8,
                 .grainSeconds = 0.05f,
                 .brightness = 7000},
                variant);
}

Signal Recipes::StepOnGrass(int variant) {
    return Step({.thudFrequency = 75,
                 .thud = 0.45f,
                 .clickFrequency = 0,
                 .click = 0,
                 .grainFrequency = 3600,
                 .grains = 160,
                 .grainSeconds = 0.17f,
                 .brightness = 7000},
                variant);
}

Signal Recipes::StepOnDirt(int variant) {
    return Step({.thudFrequency = 85,
                 .thud = 0.8f,
                 .clickFrequency = 0,
                 .click = 0,
                 .grainFrequency = 1900,
                 .grains = 70,
                 .grainSeconds = 0.12f,
                 .brightness = 4000},
                variant);
}

// The grains last up to 0.2 s, which leaves their tails room within the step's 0.3 s.
Signal Recipes::StepOnSand(int variant) {
    return Step({.thudFrequency = 70,
                 .thud = 0.5f,
                 .clickFrequency = 0,
                 .click = 0,
                 .grainFrequency = 2600,
                 .grains = 320,
                 .grainSeconds = 0.2f,
                 .brightness = 5500},
                variant);
}

Signal Recipes::StreetAmbience() {
    Signal sound = Signal::Loop(9);
    // Traffic streets away, the murmur of people and the hum of shops.
    sound.Mix(Band(sound, 40, 320, 0.35f, 0.5f), 1);
    sound.Mix(Band(sound, 300, 1400, 0.45f, 1.2f), 0.45f);
    Signal voices = sound.Layer().Noise().Filter(Biquad::BandPass(700, 2.5f)).Filter(Biquad::BandPass(1500, 1.5f));
    // The gain moves between 0.2 and 1 about six times a second, roughly the pace of syllables.
    sound.Mix(voices.Shape(sound.Wander(0.6f, 0.4f, 6)), 0.2f);
    sound.Mix(Band(sound, 2500, 7000, 0.3f, 0.3f), 0.08f);
    AddDistantHorn(sound, 2.1f, 0.35f, 0.06f);
    AddDistantHorn(sound, 6.8f, 0.18f, 0.04f);
    AddBirdsong(sound, 4.3f, 3600, 4, 0.05f);
    return sound.SetLevel(0.15f);
}

Signal Recipes::ParkAmbience() {
    Signal sound = Signal::Loop(11);
    // Leaves in the breeze, the city far behind the trees, and birds.
    sound.Mix(Band(sound, 1500, 6500, 0.6f, 0.4f), 0.5f);
    sound.Mix(Band(sound, 40, 250, 0.3f, 0.3f), 0.35f);
    sound.Mix(Band(sound, 300, 1200, 0.4f, 0.3f), 0.12f);
    // Start, pitch and number of notes. A phrase does not wrap round the seam, so it has to end
    // within the 11 s: the last one, five notes from 9.7 s, is over by 10.31 s at the latest.
    const std::array<std::tuple<float, float, int>, 7> phrases{{{0.4f, 3200, 5},
                                                                {2.2f, 4400, 3},
                                                                {3.5f, 2700, 6},
                                                                {5.1f, 3900, 4},
                                                                {6.9f, 3000, 7},
                                                                {8.3f, 4800, 3},
                                                                {9.7f, 3500, 5}}};
    for (const auto& [at, pitch, notes] : phrases) AddBirdsong(sound, at, pitch, notes, 0.3f);
    return sound.SetLevel(0.12f);
}

Signal Recipes::HarbourAmbience() {
    Signal sound = Signal::Loop(10);
    // Water lapping at the quay, the wind off the sea, gulls, and the hulls working at their moorings.
    Signal water = sound.Layer().Noise().Filter(Biquad::LowPass(700)).Filter(Biquad::HighPass(80));
    // The fourth power swells once in 1.25 s, between gains of 0.5 and 1. Eight whole swells fit
    // in the 10 s, so the seam does not show.
    sound.Mix(water.Shape([](float t) { return 0.5f + 0.5f * std::pow(std::sin(kPi * t / 1.25f), 4.0f); }), 1);
    Signal splashes = sound.Layer().Grains(90, 0.01f).Filter(Biquad::BandPass(1300, 0.8f));
    sound.Mix(splashes, 0.25f);
    sound.Mix(Band(sound, 200, 2500, 0.5f, 0.25f), 0.35f);
    // A cry lasts 0.6 s at most, so the one at 1.0 s is over when the next begins, and the last
    // ends well before the loop does.
    for (const float at : {1.0f, 1.6f, 5.5f, 8.2f}) AddGullCry(sound, at, 0.3f);
    Signal creak = sound.Layer().Tone(sound.Wander(180, 40, 2), {1, 0.6f, 0.4f, 0.3f});
    // Just the top of the sine gets past 0.8, and the factor of 5 stretches it back to 1. The
    // creak is heard for about a second around 1.25 s and again around 6.25 s.
    sound.Mix(creak.Shape([](float t) { return std::max(0.0f, std::sin(2 * kPi * t / 5) - 0.8f) * 5; }), 0.06f);
    return sound.SetLevel(0.12f);
}

Signal Recipes::NightAmbience() {
    Signal sound = Signal::Loop(8);
    // Crickets in pulses, and the city's hum much further off.
    Signal crickets = sound.Layer().Tone(sound.Wander(4300, 60, 3), {1, 0.2f});
    crickets.Shape([](float t) {
        // A chirp begins every 0.37 s and lasts 0.13 s. The 55 Hz flutter below splits it into
        // about seven pulses.
        const float chirp = std::fmod(t * 2.7f, 1.0f) < 0.35f ? 1.0f : 0.0f;
        return chirp * (0.5f + 0.5f * std::sin(2 * kPi * 55 * t));
    });
    sound.Mix(crickets.Filter(Biquad::LowPass(6000)), 0.25f);
    sound.Mix(Band(sound, 40, 300, 0.3f, 0.3f), 1);
    sound.Mix(Band(sound, 300, 1200, 0.3f, 0.3f), 0.25f);
    return sound.SetLevel(0.12f);
}

Signal Recipes::Rain() {
    Signal sound = Signal::Loop(6);
    // A hiss of countless drops, and the nearer ones one by one.
    sound.Mix(Band(sound, 500, 9000, 0.15f, 1), 1);
    // Over 6 s this makes 400 drops a second, still sparse enough to stand out from the hiss.
    Signal drops = sound.Layer().Grains(2400, 0.0015f).Filter(Biquad::BandPass(3000, 0.8f));
    sound.Mix(drops, 0.45f);
    sound.Mix(Band(sound, 80, 500, 0.2f, 0.5f), 0.3f);
    return sound.SetLevel(0.12f);
}

Signal Recipes::RainOnCar() {
    Signal sound = Signal::Loop(6);
    // Drumming on the roof's panel, which rings low, and ticks on the glass.
    RandomStream& random = sound.Random();
    // The drops go into a layer of their own, so that the low-pass for the roof leaves the glass
    // and the hiss alone.
    Signal roof = sound.Layer();
    for (int i = 0; i < 900; ++i) {
        // A drop near the end rings on at the beginning, so drops may fall anywhere in the loop.
        const float at = random.Range(0.0f, sound.Length());
        // Each hit is a burst of noise and a low ring of random pitch, about 150 hits a second.
        roof.Puff(at, 0.001f, random.Range(0.3f, 1.0f)).Ring(at, random.Range(180.0f, 420.0f), 0.008f, 0.4f);
    }
    sound.Mix(roof.Filter(Biquad::LowPass(2500)), 1);
    Signal glass = sound.Layer();
    for (int i = 0; i < 500; ++i) {
        const float at = random.Range(0.0f, sound.Length());
        // No puff here: a ring of 2 ms above 2800 Hz is a tick by itself.
        glass.Ring(at, random.Range(2800.0f, 5200.0f), 0.002f, random.Range(0.2f, 1.0f));
    }
    sound.Mix(glass, 0.35f);
    sound.Mix(Band(sound, 300, 3000, 0.15f, 1), 0.35f);
    return sound.SetLevel(0.12f);
}
