/*
 * Wraps one OpenAL source and its filter. The mixer starts it on a buffer, applies fresh settings
 * while it sounds, then fades it and stops it a little later.
 */
#include "engine/audio/voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

Voice::Voice() {
    alGenSources(1, &source_);
    // The mixer works out distance and doppler itself, since it needs them to choose who gets a voice.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
    alGenFilters(1, &filter_);
    // A band-pass filter carries a treble and a bass gain, so one filter serves both effects.
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
    alDeleteFilters(1, &filter_);
}

void Voice::Start(uint32_t buffer, double offsetSeconds, const VoiceSettings& settings) {
    // OpenAL refuses to change the buffer of a source that is playing.
    Stop();
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    if (offsetSeconds > 0) alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
    // Comes before playing, so that the first stretch mixed does not use the previous sound's gain
    // and direction.
    Apply(settings);
    alSourcePlay(source_);
}

void Voice::Apply(const VoiceSettings& settings) {
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, settings.pitch);
    alSourcei(source_, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // OpenAL is right-handed: its listener faces -z.
    alSource3f(source_, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    ApplyFilter(settings.trebleGain, settings.bassGain);
}

void Voice::FadeOut() { alSourcef(source_, AL_GAIN, 0); }

void Voice::Stop() { alSourceStop(source_); }

void Voice::ApplyFilter(float trebleGain, float bassGain) {
    alFilterf(filter_, AL_BANDPASS_GAINHF, trebleGain);
    alFilterf(filter_, AL_BANDPASS_GAINLF, bassGain);
    // OpenAL copies a filter's values when it is attached, so it must be attached again after each
    // change.
    alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
}
