#pragma once

#include "engine/scene/component.h"

/// The player's ears: put one on each camera that the player looks through. Of those that are enabled, the one enabled
/// last hears. Without any, the world is heard from its origin.
class AudioListener final : public Component {
public:
    static Ref<AudioListener> Current();

    /// While paused, sounds hold their place and are silent.
    static bool Paused();
    static void SetPaused(bool paused);

    /// The master volume, in [0, 1].
    static float Volume();
    static void SetVolume(float volume);

    static void Describe(TypeBuilder<AudioListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};
