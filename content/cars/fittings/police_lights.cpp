/*
 * Turns a built siren into working police lights: strobes at the bulbs of both colours, the lenses
 * that glow with them, and a looping wail. The Zolt_PoliceLights component receives references to
 * them all, while nothing here starts the sound.
 */
#include "content/cars/fittings/police_lights.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/addons/police_lights.h"

namespace {

constexpr float kStrobeRange = 12;
constexpr float kStrobeHalo = 1.6f;

// Makes one strobe for each bulb. They start both disabled and at zero intensity, so enabling one
// is not enough to make it shine. A lamp without bulbs gives an empty list.
std::vector<Ref<Light>> AddStrobes(SceneObject& object, const CarLamp& lamp, Color color) {
    std::vector<Ref<Light>> strobes;
    for (const Vec3 position : lamp.beams) {
        auto& strobe = object.AddChild("Strobe", position).Add<Light>();
        strobe.color = color;
        strobe.intensity = 0;
        strobe.range = kStrobeRange;
        strobe.glowSize = kStrobeHalo;
        strobe.SetEnabled(false);
        strobes.emplace_back(strobe);
    }
    return strobes;
}

}  // namespace

void FitPoliceLights(SceneObject& object, const CarSiren& siren) {
    auto& lights = object.Add<Zolt_PoliceLights>();
    lights.redLights = AddStrobes(object, siren.red, Color::Hex(0xFF2014));
    lights.blueLights = AddStrobes(object, siren.blue, Color::Hex(0x2A5CFF));
    lights.redLens = siren.red.renderer;
    lights.blueLens = siren.blue.renderer;
    lights.redGlow = siren.red.glow;
    lights.blueGlow = siren.blue.glow;

    lights.wail = object.AddChild("Wail").Add<AudioSource>();
    lights.wail->SetClip(Sounds::Clip("Siren"));
    lights.wail->SetLoop(true);
    lights.wail->volume = 0.6f;
    lights.wail->minDistance = 8;
}
