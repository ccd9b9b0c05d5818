#pragma once

#include "engine/audio/audio_source.h"

/// Makes the sources of a car's sounds, all set up alike and gathered under one child of their owner.
namespace Zolt_AudioSource {

/// A new source at `go`. With both distances 0 it is heard alike everywhere.
AudioSource& NewAudioSource(SceneObject& go, std::string audioName, float minDistance, float maxDistance, float volume,
                            const std::shared_ptr<AudioClip>& audioClip, bool loop, bool playNow,
                            bool destroyAfterFinished);
AudioSource& NewAudioSource(std::shared_ptr<AudioMixerGroup> audioMixer, SceneObject& go, std::string audioName,
                            float minDistance, float maxDistance, float volume,
                            const std::shared_ptr<AudioClip>& audioClip, bool loop, bool playNow,
                            bool destroyAfterFinished);

/// The sources made at `go`, none if it has no container yet.
std::vector<Ref<AudioSource>> SourcesAt(const SceneObject& go);

/// `freq` is the cutoff in Hz and `level` the resonance. Nothing happens for an empty source.
void NewHighPassFilter(Ref<AudioSource> source, float freq, int level);
void NewLowPassFilter(Ref<AudioSource> source, float freq);

}  // namespace Zolt_AudioSource
