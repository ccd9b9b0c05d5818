/*
 * Turns a tyre's slip into the volume and pitch of one skid source, which plays only while the
 * slip exceeds the ground's own threshold. CreateGroundSound must come first, since the other two
 * return early without a source.
 */
#include "vehicle/chassis/ground_sound.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/core/audio_source.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/ground_materials.h"

namespace {

constexpr float kStandstillSpeed = 0.1f;  // m/s.
constexpr float kLoudestPitch = 0.8f;

}  // namespace

void Zolt_GroundSound::CreateGroundSound(Zolt_CarController& car) {
    skidAudioSource =
        Zolt_AudioSource::NewAudioSource(car.Owner(), "Skid Sound AudioSource", 5, 50, 0, nullptr, true, true, false);
}

void Zolt_GroundSound::UpdateGroundSound(Zolt_CarController& car, int groundIndex, float totalSlip) {
    if (!skidAudioSource) return;
    const auto& ground = Zolt_GroundMaterials::Entry(groundIndex);
    const Zolt_Component* audio = car.RegisteredPart<Zolt_Audio>();
    // Slip exactly at the threshold is silent. A car without an audio part is not muted.
    if (totalSlip <= ground.slip || (audio && !audio->Enabled())) return StopGroundSound();

    skidClip = ground.groundSound;
    skidVolume = ground.volume;
    AudioSource& source = *skidAudioSource;
    source.SetClip(skidClip);
    // Play is called only when stopped, so the clip does not start over in every update.
    if (!source.IsPlaying()) source.Play();

    const bool moving = glm::length(car.Rigid()->Velocity()) > kStandstillSpeed;
    // With a threshold of 0.25, a slip of 0.75 and a ground volume of 1, the volume is 0.5 and the
    // pitch 0.9.
    source.volume = moving ? Lerp(0, skidVolume, totalSlip - ground.slip) : 0;
    source.SetPitch(Lerp(1, kLoudestPitch, source.volume));
}

void Zolt_GroundSound::StopGroundSound() const {
    if (!skidAudioSource) return;
    skidAudioSource->volume = 0;
    skidAudioSource->SetPitch(1);
    skidAudioSource->Stop();
}
