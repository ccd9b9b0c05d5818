/*
 * Mixes looping sources into an engine's sound by setting their volumes and pitches each frame.
 * OnCreate makes two loops for each band, one for load and one for the overrun, and one more for
 * the gears; OnFrame then weighs the band loops by engine speed and by load_, which eases between
 * the two kinds. The inputs are plain fields that must be written before OnFrame runs, and
 * sources_ keeps the order of bands, on which BandWeight relies.
 */
#include "vehicle/audio/corvane.h"

#include "vehicle/core/audio_source.h"

namespace Tarnwick {
namespace {

constexpr float kLoadResponseRate = 30;
constexpr float kLimiterRpmShare = 0.985f;
constexpr double kLimiterCutsPerSecond = 11;
/// Below this an engine is running down, and fades with its speed.
constexpr float kStallRpm = 600;
constexpr float kIdleLoudness = 0.55f;

constexpr float kTopSpeedWhineVolume = 0.3f;
constexpr Vec2 kWhinePitchRange{0.5f, 2.6f};
constexpr float kFullReverseWhineSpeed = 40;
constexpr Vec2 kReverseWhinePitchRange{0.5f, 1.3f};

}  // namespace

void Corvane::OnCreate() {
    // The speeds are copied here, so later changes to bands have no effect on the mix.
    for (const Band& band : bands) sources_.push_back({band.rpm, AddLoop(band.pullingClip), AddLoop(band.overrunClip)});
    gearWhine_ = AddLoop(gearWhineClip);
}

void Corvane::OnDisable() {
    // OnFrame stops with the component, so the loops would otherwise hold their last volume.
    for (const BandSources& band : sources_) band.pulling->volume = band.overrun->volume = 0;
    gearWhine_->volume = 0;
}

void Corvane::OnFrame() {
    load_ = Lerp(load_, IsPulling() ? 1 : 0, ApproachFactor(kLoadResponseRate, Time::Delta()));
    for (size_t i = 0; i < sources_.size(); ++i) {
        const BandSources& band = sources_[i];
        const float level = Loudness() * BandWeight(i);
        band.pulling->volume = level * load_;
        band.overrun->volume = level * (1 - load_);
        // A loop made at 2000 rpm gets pitch 1.5 when the engine turns at 3000. The band's rpm is
        // a divisor, so it must not be 0.
        band.pulling->SetPitch(engineCurrentRPM / band.rpm);
        band.overrun->SetPitch(engineCurrentRPM / band.rpm);
    }
    UpdateGearWhine();
}

AudioSource& Corvane::AddLoop(const std::shared_ptr<AudioClip>& clip) {
    // A missing clip still gets a source, so OnFrame can set every band alike.
    AudioSource& source = Zolt_AudioSource::NewAudioSource(Owner(), clip ? clip->Name() : "Silent", minDistance,
                                                           maxDistance, 0, clip, true, true, false);
    if (muffledAbove > 0) Zolt_AudioSource::NewLowPassFilter(source, muffledAbove);
    return source;
}

bool Corvane::IsPulling() const {
    // With a limit of 7000 the cuts begin at 6895 rpm. Each takes half of a 1/11 second cycle,
    // about 45 ms, during which load_ heads for the overrun loops.
    const bool atLimiter = engineCurrentRPM >= maxRPMLimit * kLimiterRpmShare;
    const bool cut = atLimiter && std::fmod(Time::Now() * kLimiterCutsPerSecond, 1.0) < 0.5;
    return gasPedalPressing && !isShifting && !cut;
}

float Corvane::Loudness() const {
    // At volume 1, 300 rpm gives 0.5 * 0.55 = 0.275, 600 rpm gives 0.55, and the rev limit gives
    // 1.
    const float running = InverseLerp(0, kStallRpm, engineCurrentRPM);
    return volume * running * Lerp(kIdleLoudness, 1, InverseLerp(kStallRpm, maxRPMLimit, engineCurrentRPM));
}

// Neighbouring bands are not in phase, so it is their powers that must add up to one.
float Corvane::BandWeight(size_t index) const {
    const float own = sources_[index].rpm;
    // For the first band index - 1 wraps round to the largest size_t, so the single test below
    // catches both ends of the list, where the outermost band plays alone at full weight.
    const size_t neighbour = engineCurrentRPM < own ? index - 1 : index + 1;
    if (neighbour >= sources_.size()) return 1;
    // With bands at 1000 and 2000 and the engine at 1250, the shares are 0.75 and 0.25 and the
    // weights 0.87 and 0.5, whose squares add up to 1.
    return std::sqrt(InverseLerp(sources_[neighbour].rpm, own, engineCurrentRPM));
}

void Corvane::UpdateGearWhine() {
    const bool reversing = isReversing && enableReverseGear;
    // Forwards at 125 of 250 km/h the pace is 0.5, giving pitch 1.55 and volume 0.15. Reversing at
    // 20 km/h with its own whine also gives 0.5, but pitch 0.9 and volume 0.5.
    const float pace = InverseLerp(0, reversing ? kFullReverseWhineSpeed : carMaxSpeed, carCurrentSpeed);
    const Vec2 pitchRange = reversing ? kReverseWhinePitchRange : kWhinePitchRange;
    gearWhine_->volume = volume * pace * (reversing ? 1 : kTopSpeedWhineVolume);
    gearWhine_->SetPitch(Lerp(pitchRange.x, pitchRange.y, pace));
}

void Corvane::Band::Describe(TypeBuilder<Band>& type) {
    type.Field("rpm", &Band::rpm).Field("pullingClip", &Band::pullingClip).Field("overrunClip", &Band::overrunClip);
}

void Corvane::Describe(TypeBuilder<Corvane>& type) {
    // After whatever writes its inputs.
    type.ExecutionOrder(1)
        .Field("bands", &Corvane::bands)
        .Field("gearWhineClip", &Corvane::gearWhineClip)
        .Field("enableReverseGear", &Corvane::enableReverseGear)
        .Field("volume", &Corvane::volume)
        .Field("muffledAbove", &Corvane::muffledAbove)
        .Field("minDistance", &Corvane::minDistance)
        .Field("maxDistance", &Corvane::maxDistance)
        .State("maxRPMLimit", &Corvane::maxRPMLimit)
        .State("carMaxSpeed", &Corvane::carMaxSpeed)
        .State("engineCurrentRPM", &Corvane::engineCurrentRPM)
        .State("carCurrentSpeed", &Corvane::carCurrentSpeed)
        .State("isShifting", &Corvane::isShifting)
        .State("gasPedalPressing", &Corvane::gasPedalPressing)
        .State("isReversing", &Corvane::isReversing);
}

}  // namespace Tarnwick
