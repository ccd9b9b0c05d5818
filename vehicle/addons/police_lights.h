#pragma once

#include "engine/core/color.h"
#include "vehicle/core/component.h"

class AudioSource;
class Light;
class MeshRenderer;

/// A siren's lamps: the red ones strobe in even seconds and the blue ones in odd seconds.
class Zolt_PoliceLights final : public Zolt_Component {
public:
    enum class SirenMode { Off, On };

    SirenMode sirenMode = SirenMode::Off;
    std::vector<Ref<Light>> redLights;
    std::vector<Ref<Light>> blueLights;

    /// Each glows with its lights. Optional, like the sound.
    Ref<MeshRenderer> redLens;
    Ref<MeshRenderer> blueLens;
    Color redGlow = kWhite;
    Color blueGlow = kWhite;
    Ref<AudioSource> wail;

    void SetSiren(bool state) { sirenMode = state ? SirenMode::On : SirenMode::Off; }

    static void Describe(TypeBuilder<Zolt_PoliceLights>& type);

private:
    void OnFrame() override;
};
