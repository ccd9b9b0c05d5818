/*
 * Keeps the game's audio pause, master volume and enabled listeners in the shared AudioState; the
 * listener enabled last is the current one, and disabling it hands the role back to the one
 * before.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_state.h"

Ref<AudioListener> AudioListener::Current() {
    const auto& listeners = AudioState::Get().listeners;
    return listeners.empty() ? nullptr : listeners.back();
}

bool AudioListener::Paused() { return AudioState::Get().paused; }

void AudioListener::SetPaused(bool paused) {
    AudioState& state = AudioState::Get();
    // Repeating the current value must change nothing, or a second pause would reset pausedSince
    // and lose the time already paused.
    if (std::exchange(state.paused, paused) == paused) return;
    if (paused) {
        state.pausedSince = Time::RealNow();
    } else {
        state.timeSpentPaused += Time::RealNow() - state.pausedSince;
    }
}

float AudioListener::Volume() { return AudioState::Get().masterVolume; }

void AudioListener::SetVolume(float volume) { AudioState::Get().masterVolume = Clamp01(volume); }

void AudioListener::OnEnable() { AudioState::Get().listeners.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(AudioState::Get().listeners, this); }

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.ExecutionOrder(kEngineExecutionOrder).Static("pause", Paused, SetPaused).Static("volume", Volume, SetVolume);
}
