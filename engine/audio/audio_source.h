#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/scene/component.h"

enum class AudioRolloffMode {
    Logarithmic,  ///< Halves with each doubling of distance, and dies away soon after the maximum distance.
    Linear,       ///< Reaches silence at the maximum distance.
};

/// Plays clips from its object's position. Disabling it stops them.
/// What is playing follows the frames' clock, so it is the same with any sound device or none.
class AudioSource final : public Component {
public:
    /// A clip's progress, worked out on demand so that a sound that nobody hears costs nothing.
    struct Playback {
        uint64_t id = 0;
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        bool isOneShot = false;
        double offset = 0;  ///< Seconds into the clip at the moment `since`.
        double since = 0;
    };

    bool playOnAwake = false;  ///< Plays whenever it becomes enabled.
    float volume = 1;          ///< In [0, 1].
    float spatialBlend = 1;    ///< 0 is heard alike everywhere; 1 is placed in the world.
    float minDistance = 1;     ///< Full volume within this many metres.
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1;
    bool ignoreListenerVolume = false;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    /// Plays once from a point in the world. Nothing happens without a clip.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1);

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    /// The speed of playback: 2 is an octave up.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool IgnoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore);

    /// From the clip's beginning. Nothing happens without a clip, or while the source is not active and enabled.
    void Play();
    /// Plays a clip once, over whatever else this source is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop() { playbacks_.clear(); }
    /// Whether the clip or a one-shot is under way, even if it is held by the listener's pause.
    bool IsPlaying() const;

    /// What distance leaves of the volume.
    float Attenuation(float distance) const;

    // For the mixer.
    std::span<const Playback> Playbacks() const { return playbacks_; }
    bool Loops(const Playback& playback) const { return loop_ && !playback.isOneShot; }
    /// Seconds into the clip.
    double Position(const Playback& playback) const;
    bool HasEnded(const Playback& playback) const;

    static void Describe(TypeBuilder<AudioSource>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin(std::shared_ptr<AudioClip> clip, float volumeScale, bool isOneShot);
    void StopClip();
    /// Books the progress made so far, before something changes how it is reckoned.
    void Settle();
    double Clock() const;

    std::shared_ptr<AudioClip> clip_;
    std::vector<Playback> playbacks_;
    float pitch_ = 1;
    bool loop_ = false;
    bool ignoreListenerPause_ = false;
};
