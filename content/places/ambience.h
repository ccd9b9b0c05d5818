#pragma once

#include "engine/audio/audio_source.h"

class AudioLowPassFilter;
class Zolt_SceneManager;

/// The sound of the place around the listener. Each area's loop swells as the listener comes into it, the night's
/// takes over after dark, and rain falls over it all. From a car's cabin the world is heard only as far as the driver's
/// window is open, and the rain drums on the roof and the glass.
class Ambience final : public Component {
public:
    struct Area {
        std::string name;
        std::vector<Rect> zones;  ///< In (x, z).
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        /// What is left of it at the dead of night.
        float nightShare = 0.5f;

        static void Describe(TypeBuilder<Area>& type);
    };

    /// The first is heard wherever none of the others is.
    std::vector<Area> areas;
    float blendDistance = 40;  ///< Metres over which one area gives way to the next.
    std::shared_ptr<AudioClip> nightClip;
    float nightVolume = 1;
    std::shared_ptr<AudioClip> rainClip;
    std::shared_ptr<AudioClip> rainOnCarClip;
    float rainVolume = 1;
    /// Hz: what the closed windows of a cabin let through, and how much of its level.
    float cabinCutoff = 900;
    float cabinShare = 0.5f;

    /// From 0 to 1: how much of each area is heard now, in the order of `areas`.
    std::vector<float> AreaWeights(Vec3 position) const;

    static void Describe(TypeBuilder<Ambience>& type);

private:
    struct Loop {
        Ref<AudioSource> source;
        Ref<AudioLowPassFilter> walls;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Loop AddLoop(const std::string& name, const std::shared_ptr<AudioClip>& clip);
    /// How far the driver's window is shut, from the cabin; nothing from outside.
    std::optional<float> CabinShut() const;

    /// Which car the player drives, and from which view.
    Ref<Zolt_SceneManager> cars_;
    std::vector<Loop> areaLoops_;
    Loop night_;
    Loop rain_;
    Loop rainOnCar_;
};
