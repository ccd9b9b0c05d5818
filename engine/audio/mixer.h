#pragma once

#include <array>
#include <map>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"

/// Hands the voices to the loudest sounds and keeps them in step with their sources.
/// It needs a current OpenAL context for as long as it lives.
class Mixer {
public:
    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Update();

private:
    /// A playback that is loud enough to be heard this frame.
    struct Sound {
        const AudioSource* source;
        const AudioSource::Playback* playback;
        Vec3 offset;  ///< From the listener, in its space.
        float gain;
    };

    struct Channel {
        Voice voice;
        uint64_t playback = 0;  ///< 0 while it is fading out or free.
        double releasedAt = -INFINITY;
        bool sounding = false;
        float distance = 0;
        float recedingSpeed = 0;
    };

    /// Voices for the sounds that have just yielded or stopped, and are still fading out.
    static constexpr int kSpareVoices = 16;

    void GatherLoudest();
    void ReleaseUnused();
    void Play(const Sound& sound);
    Channel& LongestUnused();
    uint32_t BufferOf(const std::shared_ptr<AudioClip>& clip);
    static VoiceSettings SettingsOf(const Sound& sound, float recedingSpeed);

    std::array<Channel, AudioDevice::kVoiceCount + kSpareVoices> channels_;
    std::map<std::shared_ptr<AudioClip>, uint32_t> buffers_;
    std::vector<Sound> sounds_;
};
