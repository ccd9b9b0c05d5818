/*
 * Keeps track of what each source is playing without touching the sound device. A playback stores
 * an offset into its clip and the clock reading at which that offset was true, and its position is
 * worked out from the two whenever it is asked for. Whatever changes the rate, the looping or the
 * clock must therefore call `Settle` first, or the time already played would be reckoned by the
 * new rules. Enabled sources are listed in the shared `AudioState`, where the mixer finds them and
 * reads their playbacks.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_state.h"

namespace {

constexpr float kMaxPitch = 8;
/// A logarithmic roll-off has died away at this multiple of its maximum distance.
constexpr float kSilenceDistanceRatio = 1.5f;
/// A sound at a point carries well to a camera that follows from a few metres away.
constexpr float kPointMinDistance = 3;
constexpr float kPointMaxDistance = 60;

}  // namespace

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume) {
    if (!clip) return;
    SceneObject& object = SceneObject::Create(clip->Name());
    object.SetPosition(position);
    AudioSource& source = object.Add<AudioSource>();
    source.minDistance = kPointMinDistance;
    source.maxDistance = kPointMaxDistance;
    source.PlayOneShot(clip, volume);
    object.Destroy(clip->Length());
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing. A different one stops the old playback but
    // does not start by itself.
    if (clip == clip_) return;
    StopClip();
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    // Folds a looping playback back into its clip before the flag changes. At 10 seconds into a 4
    // second loop the offset becomes 2, so that turning looping off lets the last 2 seconds play
    // instead of ending at once.
    Settle();
    loop_ = loop;
}

void AudioSource::SetPitch(float pitch) {
    // NaN has to be turned away here, since `std::clamp` would let it through and spoil each later
    // position.
    if (pitch == pitch_ || std::isnan(pitch)) return;
    // After 2 seconds at pitch 1, 3 more at pitch 2 give 2 + 3 * 2 = 8 seconds; unsettled, all 5
    // would count double.
    Settle();
    pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    Settle();
    ignoreListenerPause_ = ignore;
    // `Settle` stamped the playbacks with the old clock. The two clocks differ by the time spent
    // paused, so each is stamped again with the new one, or it would jump by that much.
    for (Playback& playback : playbacks_) playback.since = Clock();
}

void AudioSource::Play() {
    // Only the clip restarts; one-shots play on.
    StopClip();
    Begin(clip_, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    // It would only wait for the end of the pause, and then sound together with all the others that did.
    if (AudioState::Get().paused && !ignoreListenerPause_) return;
    Begin(std::move(clip), volumeScale, true);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks_, [this](const Playback& playback) { return !HasEnded(playback); });
}

float AudioSource::Attenuation(float distance) const {
    // With a `minDistance` that is not negative, this also keeps a distance of 0 away from the
    // division below.
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance * kSilenceDistanceRatio) return 0;
    if (rolloffMode == AudioRolloffMode::Linear) return InverseLerp(maxDistance, minDistance, distance);
    // The second factor takes the tail down to zero. With distances of 1 and 500, a sound at 625
    // is halfway from 500 to 750, which leaves 1 / 625 * 0.5 = 0.0008.
    return minDistance / distance * InverseLerp(maxDistance * kSilenceDistanceRatio, maxDistance, distance);
}

double AudioSource::Position(const Playback& playback) const {
    const double played = playback.offset + (Clock() - playback.since) * pitch_;
    const double length = playback.clip->Length();
    // A 3 second loop that has played for 7 seconds is at 1.
    return Loops(playback) && played >= length ? std::fmod(played, length) : played;
}

bool AudioSource::HasEnded(const Playback& playback) const {
    return !Loops(playback) && Position(playback) >= playback.clip->Length();
}

void AudioSource::OnEnable() {
    AudioState::Get().sources.push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // The list holds raw pointers, so a disabled source must not stay in it for the mixer to
    // follow.
    std::erase(AudioState::Get().sources, this);
}

void AudioSource::Begin(std::shared_ptr<AudioClip> clip, float volumeScale, bool isOneShot) {
    if (!clip || clip->Samples().empty() || !IsActiveAndEnabled()) return;
    // Drops the playbacks that have ended, so that the list does not grow with each one-shot.
    Settle();
    // Ids start at 1, because the mixer takes 0 to mean that a channel has no playback.
    playbacks_.push_back({.id = ++AudioState::Get().lastPlaybackId,
                          .clip = std::move(clip),
                          .volumeScale = volumeScale,
                          .isOneShot = isOneShot,
                          .since = Clock()});
}

void AudioSource::StopClip() {
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.isOneShot; });
}

void AudioSource::Settle() {
    std::erase_if(playbacks_, [this](const Playback& playback) { return HasEnded(playback); });
    for (Playback& playback : playbacks_) {
        playback.offset = Position(playback);
        playback.since = Clock();
    }
}

double AudioSource::Clock() const { return ignoreListenerPause_ ? Time::RealNow() : AudioState::Get().UnpausedClock(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Field("loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .Field("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("volume", &AudioSource::volume)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("ignoreListenerPause", &AudioSource::IgnoreListenerPause, &AudioSource::SetIgnoreListenerPause)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}
