/*
 * Cuts time into slots to decide which colour flashes, then eases the lamps and lenses towards
 * that state and matches the sound to the siren.
 */
#include "vehicle/addons/police_lights.h"

#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kFadeRate = 50;
constexpr int kSlotsPerSecond = 20;
constexpr int kSlotsPerFlash = 3;
constexpr float kDark = 0.01f;

void Fade(const std::vector<Ref<Light>>& lights, Ref<MeshRenderer> lens, Color glow, bool lit) {
    for (const Ref<Light> light : lights) {
        if (!light) continue;
        light->intensity = Lerp(light->intensity, lit ? 1.0f : 0.0f, kFadeRate * Time::Delta());
        // Easing only creeps towards zero, so a faint lamp is switched off outright.
        light->SetEnabled(light->intensity > kDark);
        // The lens follows the last light in the list, and stays unchanged if there is none.
        if (lens) lens->OwnMaterial()->emission = glow.Scaled(light->intensity);
    }
}

}  // namespace

void Zolt_PoliceLights::OnFrame() {
    const bool on = sirenMode == SirenMode::On;
    const auto slot = static_cast<int64_t>(Time::Now() * kSlotsPerSecond);
    const bool flash = on && slot % kSlotsPerFlash == 0;
    // At 2.25 seconds the slot is 45: a multiple of 3, so lit, and in second 2, so red.
    const bool redFlash = flash && slot / kSlotsPerSecond % 2 == 0;
    Fade(redLights, redLens, redGlow, redFlash);
    // Where both colours share a lens, this later pass would paint over the red flash.
    if (!redFlash) Fade(blueLights, blueLens, blueGlow, flash);

    // Acts only on a mismatch, so the sound is not restarted in every frame.
    if (wail && wail->IsPlaying() != on) on ? wail->Play() : wail->Stop();
}

void Zolt_PoliceLights::Describe(TypeBuilder<Zolt_PoliceLights>& type) {
    using Self = Zolt_PoliceLights;
    type.Base<Zolt_Component>()
        .Field("sirenMode", &Self::sirenMode)
        .Field("redLights", &Self::redLights)
        .Field("blueLights", &Self::blueLights)
        .Field("redLens", &Self::redLens)
        .Field("blueLens", &Self::blueLens)
        .Field("redGlow", &Self::redGlow)
        .Field("blueGlow", &Self::blueGlow)
        .Field("wail", &Self::wail)
        .Method("SetSiren", &Self::SetSiren);
}
