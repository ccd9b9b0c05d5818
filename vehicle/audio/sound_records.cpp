/*
 * Fills a car's sound settings with defaults and clips, and works out how loud an engine layer is
 * at a given speed. Reset rebuilds the whole record in three steps: plain defaults, then the four
 * engine layers, then the clips from the vehicle settings. The layers are known only by their
 * slot, so the order in Reset and the slots in TakeClips have to agree. The Describe methods list
 * the fields of each kind of sound, and derived kinds build on the description of their base.
 */
#include "vehicle/audio/sound_records.h"

#include "engine/core/random.h"
#include "vehicle/core/settings.h"

namespace {

using Records = Zolt_SoundRecords;

// Sets only what differs from the struct's own defaults; position, distances and minVolume stay as
// declared. The pitch range is the same for all four layers.
Records::EngineSound DefaultLayer(float minRPM, float maxRPM, float maxVolume) {
    Records::EngineSound layer;
    layer.minPitch = 0.85f;
    layer.maxPitch = 1.65f;
    layer.minRPM = minRPM;
    layer.maxRPM = maxRPM;
    layer.maxVolume = maxVolume;
    return layer;
}

void TakeClips(Records& records, const Zolt_Settings& settings) {
    const auto setLayer = [&](int slot, const Records::Clip& on, const Records::Clip& off) {
        // Indexing with [] is unchecked, so engineSounds must already hold four layers.
        records.engineSounds[slot].audioClipOn = on;
        records.engineSounds[slot].audioClipOff = off;
    };
    setLayer(0, settings.engineLowClipOn, settings.engineLowClipOff);
    setLayer(1, settings.engineMedClipOn, settings.engineMedClipOff);
    setLayer(2, settings.engineHighClipOn, settings.engineHighClipOff);
    setLayer(3, settings.engineIdleClipOn, settings.engineIdleClipOff);
    // Despite the plural name, audioClips is one clip in a SingleSound and a list in a
    // VariedSound, such as the gearbox below.
    records.engineStart.audioClips = settings.engineStartClip;
    records.gearboxSound.audioClips = settings.gearClips;
    records.crashSound.audioClips = settings.crashClips;
    records.reverseSound.audioClips = settings.reversingClip;
    records.windSound.audioClips = settings.windClip;
    records.brakeSound.audioClips = settings.brakeClip;
    records.nosSound.audioClips = settings.NOSClip;
    records.exhaustFlameSound.audioClips = settings.exhaustFlameClips;
    records.turboSound.audioClips = settings.turboClip;
    records.blowSound.audioClips = settings.blowoutClip;
    records.wheelDeflateSound.audioClips = settings.wheelDeflateClip;
    records.wheelInflateSound.audioClips = settings.wheelInflateClip;
    records.wheelFlatSound.audioClips = settings.wheelFlatClip;
}

}  // namespace

// For a layer of 0 to 3000 rpm and volumes 0 to 0.55, 1500 gives 0.275 and 3000 gives 0.55. Past
// that the swell stays at its peak while the fade takes over: 4500 gives 0.275 again, and 6000
// gives 0. Below minRPM the result is minVolume, so a layer with one above 0 is heard there too.
float Records::EngineSound::VolumeAt(float rpm) const {
    const float swell = Lerp(minVolume, maxVolume, InverseLerp(minRPM, maxRPM, rpm));
    return Lerp(swell, 0, InverseLerp(maxRPM, maxRPM + (maxRPM - minRPM), rpm));
}

const Records::Clip& Records::VariedSound::RandomClip() const {
    // With an empty list at() throws std::out_of_range, so callers need at least one clip. The
    // reference points into audioClips and lasts only until that list changes.
    return audioClips.at(Random::Range(0, static_cast<int>(audioClips.size())));
}

void Records::Reset() {
    *this = Records();
    // Neighbouring layers overlap: at 3000 rpm the low one peaks at 0.55 while the medium one is a
    // quarter of the way up, at about 0.16. This must come before TakeClips, since assigning the
    // list replaces any clips in it.
    engineSounds = {DefaultLayer(0, 3000, 0.55f), DefaultLayer(2000, 6000, 0.65f), DefaultLayer(6000, 8000, 0.75f),
                    DefaultLayer(0, 800, 0.75f)};
    // Without settings the records keep their defaults and have no clips.
    if (const Ref<Zolt_Settings> settings = Zolt_Settings::Instance()) TakeClips(*this, *settings);
}

void Records::EngineSound::Describe(TypeBuilder<EngineSound>& type) {
    type.State("audioSourceOn", &EngineSound::audioSourceOn)
        .Field("audioClipOn", &EngineSound::audioClipOn)
        .State("audioSourceOff", &EngineSound::audioSourceOff)
        .Field("audioClipOff", &EngineSound::audioClipOff)
        .Field("localPosition", &EngineSound::localPosition)
        .Field("minPitch", &EngineSound::minPitch)
        .Field("maxPitch", &EngineSound::maxPitch)
        .Field("minRPM", &EngineSound::minRPM)
        .Field("maxRPM", &EngineSound::maxRPM)
        .Field("minDistance", &EngineSound::minDistance)
        .Field("maxDistance", &EngineSound::maxDistance)
        .Field("minVolume", &EngineSound::minVolume)
        .Field("maxVolume", &EngineSound::maxVolume);
}

void Records::Sound::Describe(TypeBuilder<Sound>& type) {
    type.State("audioSource", &Sound::audioSource)
        .Field("localPosition", &Sound::localPosition)
        .Field("minDistance", &Sound::minDistance)
        .Field("maxDistance", &Sound::maxDistance)
        .Field("maxVolume", &Sound::maxVolume);
}

void Records::SingleSound::Describe(TypeBuilder<SingleSound>& type) {
    type.Base<Sound>().Field("audioClips", &SingleSound::audioClips);
}

void Records::VariedSound::Describe(TypeBuilder<VariedSound>& type) {
    type.Base<Sound>().Field("audioClips", &VariedSound::audioClips);
}

// Builds on SingleSound, whose own description builds on Sound.
void Records::ReverseSound::Describe(TypeBuilder<ReverseSound>& type) {
    type.Base<SingleSound>().Field("minPitch", &ReverseSound::minPitch).Field("maxPitch", &ReverseSound::maxPitch);
}

void Records::InflateSound::Describe(TypeBuilder<InflateSound>& type) {
    type.Base<SingleSound>().Field("lastInflate", &InflateSound::lastInflate);
}
