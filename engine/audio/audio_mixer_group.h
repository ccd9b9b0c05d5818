#pragma once

#include <memory>

/// One fader for all the sources routed to it, and for the groups below it.
struct AudioMixerGroup {
    float volume = 1;
    std::shared_ptr<AudioMixerGroup> parent;

    float EffectiveVolume() const { return parent ? volume * parent->EffectiveVolume() : volume; }
};
