#pragma once

#include "engine/audio/audio_source.h"

/// The settings of each of a car's sounds, and the source that plays it. One without a clip is left out.
struct Zolt_SoundRecords {
    using Clip = std::shared_ptr<AudioClip>;

    /// One band of engine speeds: it swells from `minRPM` to `maxRPM`, and fades over as much again.
    struct EngineSound {
        Ref<AudioSource> audioSourceOn;
        Clip audioClipOn;  ///< Under throttle.
        Ref<AudioSource> audioSourceOff;
        Clip audioClipOff;
        Vec3 localPosition{0, 0, 1.5f};
        float minPitch = 0.1f;  ///< At a standstill...
        float maxPitch = 1;     ///< ...and at the engine's highest speed, whatever the band.
        float minRPM = 600;
        float maxRPM = 8000;
        float minDistance = 10;
        float maxDistance = 200;
        float minVolume = 0;
        float maxVolume = 1;

        float VolumeAt(float rpm) const;

        static void Describe(TypeBuilder<EngineSound>& type);
    };

    struct Sound {
        Sound() : Sound(Vec3()) {}
        explicit Sound(Vec3 position, float from = 10, float to = 100, float volume = 1)
            : localPosition(position), minDistance(from), maxDistance(to), maxVolume(volume) {}

        Ref<AudioSource> audioSource;
        Vec3 localPosition;
        float minDistance;
        float maxDistance;
        float maxVolume;

        static void Describe(TypeBuilder<Sound>& type);
    };

    struct SingleSound : Sound {
        using Sound::Sound;

        Clip audioClips;

        static void Describe(TypeBuilder<SingleSound>& type);
    };

    /// Plays one of its clips at random.
    struct VariedSound : Sound {
        using Sound::Sound;

        std::vector<Clip> audioClips;

        const Clip& RandomClip() const;

        static void Describe(TypeBuilder<VariedSound>& type);
    };

    struct ReverseSound : SingleSound {
        float minPitch = 0.8f;
        float maxPitch = 1;

        static void Describe(TypeBuilder<ReverseSound>& type);
    };

    // Each with its position, its minimum and maximum distance, and its volume.
    // clang-format off
    struct EngineStart : SingleSound { EngineStart() : SingleSound({0, 0, 1.5f}) {} };
    struct GearboxSound : VariedSound { GearboxSound() : VariedSound({}, 1, 10) {} };
    struct CrashSound : VariedSound {};
    struct WindSound : SingleSound { WindSound() : SingleSound({}, 10, 100, 0.1f) {} };
    struct BrakeSound : SingleSound { BrakeSound() : SingleSound({}, 10, 100, 0.25f) {} };
    struct NosSound : SingleSound {};
    struct TurboSound : SingleSound { TurboSound() : SingleSound({0, 0, 1.5f}) {} };
    struct ExhaustFlameSound : VariedSound { ExhaustFlameSound() : VariedSound({0, -0.5f, -2}) {} };
    struct BlowSound : VariedSound { BlowSound() : VariedSound({0, 0, -1.5f}, 1, 20, 0.2f) {} };
    struct DeflateSound : SingleSound { DeflateSound() : SingleSound({0, 0, 1}, 10, 20) {} };
    struct FlatSound : SingleSound {};
    // clang-format on

    struct InflateSound : SingleSound {
        bool lastInflate = true;  ///< Kept for scene data; the audio does not consult it.

        static void Describe(TypeBuilder<InflateSound>& type);
    };

    std::vector<EngineSound> engineSounds{4};
    EngineStart engineStart;
    GearboxSound gearboxSound;
    CrashSound crashSound;
    ReverseSound reverseSound;
    WindSound windSound;
    BrakeSound brakeSound;
    NosSound nosSound;
    TurboSound turboSound;
    ExhaustFlameSound exhaustFlameSound;
    BlowSound blowSound;
    DeflateSound wheelDeflateSound;
    InflateSound wheelInflateSound;
    FlatSound wheelFlatSound;

    /// For setting a car up: every record as new, with the vehicle settings' clips. The engine layers become low,
    /// medium, high and idle, in that order.
    void Reset();
};
