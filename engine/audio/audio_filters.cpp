#include "engine/audio/audio_filters.h"

namespace {

/// The response of a second-order filter, `ratio` times as far into its stop band as the cutoff is.
float StopBandGain(float ratio, float resonanceQ) {
    return 1 / std::max(1.0f, std::hypot(1 - ratio * ratio, ratio / std::max(resonanceQ, 0.1f)));
}

template <class Filter>
void DescribeFilter(TypeBuilder<Filter>& type) {
    type.Field("cutoffFrequency", &Filter::cutoffFrequency).Field("resonanceQ", &Filter::resonanceQ);
}

}  // namespace

float AudioLowPassFilter::GainAt(float frequency) const {
    return StopBandGain(frequency / cutoffFrequency, resonanceQ);
}

float AudioHighPassFilter::GainAt(float frequency) const {
    return StopBandGain(cutoffFrequency / frequency, resonanceQ);
}

void AudioLowPassFilter::Describe(TypeBuilder<AudioLowPassFilter>& type) { DescribeFilter(type); }

void AudioHighPassFilter::Describe(TypeBuilder<AudioHighPassFilter>& type) { DescribeFilter(type); }
