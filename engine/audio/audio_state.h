#pragma once

#include <vector>

#include "engine/core/object.h"

class AudioListener;
class AudioSource;

/// What the audio components share with the mixer. Not for use outside this folder.
struct AudioState {
    std::vector<AudioSource*> sources;          ///< The enabled ones.
    std::vector<Ref<AudioListener>> listeners;  ///< The enabled ones, oldest first.
    float masterVolume = 1;
    bool paused = false;
    double pausedSince = 0;
    double timeSpentPaused = 0;
    uint64_t lastPlaybackId = 0;

    static AudioState& Get();

    /// Real time, less the time that the listener has been paused.
    double UnpausedClock() const;
};
