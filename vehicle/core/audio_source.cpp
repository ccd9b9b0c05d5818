/*
 * Builds configured audio sources as objects of their own, gathered under one named child of the
 * owner. Making a source finds or creates that container first, and listing them later goes
 * through the same container, so the object tree is the only record of what was made. The overload
 * with a mixer group builds through the other one and then sets the group. The filter functions
 * add their component to the object that holds the source.
 */
#include "vehicle/core/audio_source.h"

#include "engine/audio/audio_filters.h"

namespace {

// Both making and listing look the container up by this name, so a child of the owner that already
// bears it is taken as the container.
constexpr const char* kContainerName = "All Audio Sources";
constexpr float kDopplerLevel = 0.5f;

SceneObject& ContainerOf(SceneObject& owner) {
    const Ref<SceneObject> container = owner.FindChild(kContainerName);
    return container ? *container : owner.AddChild(kContainerName);
}

}  // namespace

AudioSource& Zolt_AudioSource::NewAudioSource(SceneObject& go, std::string audioName, float minDistance,
                                              float maxDistance, float volume,
                                              const std::shared_ptr<AudioClip>& audioClip, bool loop, bool playNow,
                                              bool destroyAfterFinished) {
    SceneObject& object = ContainerOf(go).AddChild(std::move(audioName));
    // Puts the sound where `go` is, whatever pose the container has.
    object.SetWorldPose(go.WorldPose());

    AudioSource& source = object.Add<AudioSource>();
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.volume = volume;
    source.SetClip(audioClip);
    source.SetLoop(loop);
    source.dopplerLevel = kDopplerLevel;
    // Only two zero distances give a flat sound: 0 and 0 blend to 0, while 0 and 50 blend to 1.
    source.spatialBlend = minDistance == 0 && maxDistance == 0 ? 0 : 1;
    source.playOnAwake = playNow;

    if (playNow) source.Play();
    // The delay is one clip length counted from this call, for a looping source too, and 0 without
    // a clip. A caller that asks for this must not keep the returned reference beyond it.
    if (destroyAfterFinished) object.Destroy(audioClip ? audioClip->Length() : 0);
    return source;
}

AudioSource& Zolt_AudioSource::NewAudioSource(std::shared_ptr<AudioMixerGroup> audioMixer, SceneObject& go,
                                              std::string audioName, float minDistance, float maxDistance, float volume,
                                              const std::shared_ptr<AudioClip>& audioClip, bool loop, bool playNow,
                                              bool destroyAfterFinished) {
    AudioSource& source = NewAudioSource(go, std::move(audioName), minDistance, maxDistance, volume, audioClip, loop,
                                         playNow, destroyAfterFinished);
    source.outputAudioMixerGroup = std::move(audioMixer);
    return source;
}

std::vector<Ref<AudioSource>> Zolt_AudioSource::SourcesAt(const SceneObject& go) {
    const Ref<SceneObject> container = go.FindChild(kContainerName);
    // Inactive objects count too, so a source that is switched off is still listed.
    return container ? container->GetAllInChildren<AudioSource>(Include::Inactive) : std::vector<Ref<AudioSource>>();
}

void Zolt_AudioSource::NewHighPassFilter(Ref<AudioSource> source, float freq, int level) {
    if (!source) return;
    AudioHighPassFilter& filter = source->Owner().Add<AudioHighPassFilter>();
    filter.cutoffFrequency = freq;
    filter.resonanceQ = static_cast<float>(level);
}

void Zolt_AudioSource::NewLowPassFilter(Ref<AudioSource> source, float freq) {
    if (source) source->Owner().Add<AudioLowPassFilter>().cutoffFrequency = freq;
}
