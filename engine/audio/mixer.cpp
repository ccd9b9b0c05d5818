/*
 * Turns the playbacks of the enabled sources into OpenAL voices, once per update. It first
 * collects the audible sounds and keeps the loudest, then fades out the channels whose sound is no
 * longer among them, and last updates or starts a voice for each that is. Channels and sounds are
 * matched by playback id, so a sound that loses its voice can later regain one at the position it
 * has reached by then. The collected sounds point into the sources' own lists and are valid only
 * until those change.
 */
#include "engine/audio/mixer.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_state.h"

namespace {

constexpr float kAudibleGain = 0.001f;
/// Longer than any device takes to mix one stretch.
constexpr double kFadeSeconds = 0.06;
/// Sounds closer than this drift to the centre, so that one beside the listener's head does not jump from ear to ear.
constexpr float kCentredWithin = 2;

/// Stereo output pans a sound from 60 degrees aside into one ear alone, which no real pair of ears hears. So the side
/// of each sound is narrowed to within 30 degrees, where the far ear hears it at most about 13 dB down.
constexpr float kWidestSide = 0.5f;

constexpr float kSpeedOfSound = 343;
/// A distance that changes faster than this is a teleport or a change of camera.
constexpr float kMaxRecedingSpeed = 170;
constexpr float kDopplerSmoothingRate = 12;

float DopplerShift(float recedingSpeed) {
    // An approach at 34.3 m/s gives 343 / 308.7, or about 1.11. The limit matters because the
    // caller scales the speed by the doppler level: it keeps the divisor at 173 or more, and the
    // shift below 2.
    return kSpeedOfSound / (kSpeedOfSound + std::max(recedingSpeed, -kMaxRecedingSpeed));
}

float SmoothedRecedingSpeed(float previous, float distanceGained) {
    const float speed = distanceGained / Time::RealDelta();
    // Written as a negation so that NaN, from no movement in no time, also keeps the previous
    // speed.
    if (!(std::abs(speed) < kMaxRecedingSpeed)) return previous;
    return Lerp(previous, speed, ApproachFactor(kDopplerSmoothingRate, Time::RealDelta()));
}

Vec3 WithinStereoWidth(Vec3 direction) {
    const float side = direction.x * kWidestSide;
    const Vec2 ahead(direction.z, direction.y);
    const float aheadLength = glm::length(ahead);
    // Scales the other two axes to bring the length back to 1. A sound directly to the right, (1,
    // 0, 0), has nothing ahead and is taken as forward, which gives (0.5, 0, 0.866): 30 degrees
    // aside.
    const Vec2 rest = (aheadLength > 1e-4f ? ahead / aheadLength : Vec2(1, 0)) * std::sqrt(1 - side * side);
    return {side, rest.y, rest.x};
}

float GainOf(const AudioSource& source, float distance) {
    const float master = source.ignoreListenerVolume ? 1 : AudioListener::Volume();
    const float group = source.outputAudioMixerGroup ? source.outputAudioMixerGroup->EffectiveVolume() : 1;
    // The blend decides how much distance matters: at 0 the attenuation drops out, at 1 it applies
    // in full.
    return Clamp01(source.volume) * Lerp(1, source.Attenuation(distance), source.spatialBlend) * group * master;
}

template <class Filter>
float FilterGain(const AudioSource& source, float frequency) {
    const Ref<Filter> filter = source.Owner().Get<Filter>();
    return filter && filter->Enabled() ? filter->GainAt(frequency) : 1;
}

}  // namespace

Mixer::~Mixer() {
    for (Channel& channel : channels_) channel.voice.Stop();
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Mixer::Update() {
    GatherLoudest();
    // Must come before `Play`. Afterwards each channel that still has a playback belongs to one of
    // the chosen sounds, so a new sound finds at least the spare channels without one.
    ReleaseUnused();
    for (const Sound& sound : sounds_) Play(sound);
}

void Mixer::GatherLoudest() {
    const Ref<AudioListener> listener = AudioListener::Current();
    const Pose ears = listener ? listener->Owner().WorldPose() : Pose();
    sounds_.clear();
    for (const AudioSource* source : AudioState::Get().sources) {
        if (source->Playbacks().empty() || source->volume <= 0 || source->Pitch() <= 0) continue;
        // Paused sources drop out here, so their voices fade like those of any lost sound, and
        // start again from the held position after the pause.
        if (AudioListener::Paused() && !source->IgnoreListenerPause()) continue;
        const Vec3 offset = ears.InverseTransformPoint(source->Owner().Position());
        const float sourceGain = GainOf(*source, glm::length(offset));
        for (const AudioSource::Playback& playback : source->Playbacks()) {
            const float gain = sourceGain * playback.volumeScale;
            if (gain > kAudibleGain && !source->HasEnded(playback))
                sounds_.push_back({source, &playback, offset, gain});
        }
    }
    if (sounds_.size() <= AudioDevice::kVoiceCount) return;
    // Only which sounds are the loudest matters, not their order, so a partial sort is enough.
    std::ranges::nth_element(sounds_, sounds_.begin() + AudioDevice::kVoiceCount, std::greater(), &Sound::gain);
    sounds_.resize(AudioDevice::kVoiceCount);
}

void Mixer::ReleaseUnused() {
    for (Channel& channel : channels_) {
        if (!channel.sounding) continue;
        const auto isOnChannel = [&](const Sound& sound) { return sound.playback->id == channel.playback; };
        // Releasing takes two steps: the channel first loses its playback and fades, and a later
        // update stops the voice once the fade has had its time.
        if (channel.playback == 0) {
            channel.sounding = Time::RealNow() < channel.releasedAt + kFadeSeconds;
            if (!channel.sounding) channel.voice.Stop();
        } else if (std::ranges::none_of(sounds_, isOnChannel)) {
            channel.voice.FadeOut();
            channel.playback = 0;
            channel.releasedAt = Time::RealNow();
        }
    }
}

void Mixer::Play(const Sound& sound) {
    const float distance = glm::length(sound.offset);
    const auto held = std::ranges::find(channels_, sound.playback->id, &Channel::playback);
    if (held != channels_.end()) {
        // The change in distance since the last update gives the speed for the doppler effect, so
        // the old distance must be read before it is replaced.
        held->recedingSpeed = SmoothedRecedingSpeed(held->recedingSpeed, distance - held->distance);
        held->distance = distance;
        held->voice.Apply(SettingsOf(sound, held->recedingSpeed));
        return;
    }
    Channel& channel = LongestUnused();
    channel.playback = sound.playback->id;
    channel.sounding = true;
    channel.distance = distance;
    // A new voice has no earlier distance to compare with, so it starts without any shift.
    channel.recedingSpeed = 0;
    channel.voice.Start(BufferOf(sound.playback->clip), sound.source->Position(*sound.playback), SettingsOf(sound, 0));
}

Mixer::Channel& Mixer::LongestUnused() {
    // Channels in use sort last and those never used first. If only fading ones are left, the one
    // released earliest is cut short.
    const auto lastUse = [](const Channel& channel) { return channel.playback ? INFINITY : channel.releasedAt; };
    return *std::ranges::min_element(channels_, {}, lastUse);
}

uint32_t Mixer::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // The key shares ownership, so a clip lives as long as its buffer, and no new clip can turn up
    // at the same address and get the wrong samples. Samples are uploaded only once.
    const auto [entry, isNew] = buffers_.try_emplace(clip);
    if (isNew) {
        const std::span<const float> samples = clip->Samples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     clip->SampleRate());
    }
    return entry->second;
}

VoiceSettings Mixer::SettingsOf(const Sound& sound, float recedingSpeed) {
    const AudioSource& source = *sound.source;
    // With full blend, a sound 1 metre away gets 1 / 2 = 0.5 and is drawn halfway towards straight
    // ahead.
    const float placement = source.spatialBlend * Clamp01(glm::length(sound.offset) / kCentredWithin);
    return {.gain = sound.gain,
            .pitch = source.Pitch() * DopplerShift(recedingSpeed * source.dopplerLevel * source.spatialBlend),
            .direction = WithinStereoWidth(Lerp(kForward, Normalized(sound.offset), placement)),
            .loop = source.Loops(*sound.playback),
            .trebleGain = FilterGain<AudioLowPassFilter>(source, Voice::kTrebleFrequency),
            .bassGain = FilterGain<AudioHighPassFilter>(source, Voice::kBassFrequency)};
}
