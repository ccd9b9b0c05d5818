/*
 * Runs a car's lamps from a handful of switches. Player commands flip the switches through the
 * car's input, and darkness can work the low beams. Each frame the switches, the blink clock and
 * the car's state give every lamp a wanted brightness, towards which it fades. Lamps enrol
 * themselves with the car's `Zolt_Lights`, and the switches are copied to the car in its own step
 * for others to read.
 */
#include "vehicle/lights/lights.h"

#include "engine/audio/audio_source.h"
#include "engine/core/add_once.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/settings.h"
#include "vehicle/input/car_input.h"
#include "vehicle/input/input_manager.h"

namespace {

// One full cycle in seconds: lit for the first 0.38, dark for the rest.
constexpr float kBlinkPeriod = 0.76f;
constexpr float kTickVolume = 0.5f;
constexpr float kTailBrightness = 0.4f;
// A pedal at or below this does not light the brake lamps.
constexpr float kLightestBraking = 0.1f;
// A lamp takes about 0.07 s from dark to full, since 1 / 14 is 0.071.
constexpr float kBrightnessPerSecond = 14;
constexpr float kDusk = 0.5f;

// A light at zero is disabled altogether, not left enabled at no intensity.
void Dim(Light& light, float intensity) {
    light.intensity = intensity;
    light.SetEnabled(intensity > 0);
}

}  // namespace

// Needs the car to have its `Zolt_Lights` already. If it has none, the lamp is not enrolled here.
void Zolt_Light::RegisterWith(Zolt_CarController& car) {
    if (const Ref<Zolt_Lights> switches = car.Lights()) switches->RegisterLight(this);
}

void Zolt_Light::SetBrightness(float brightness) {
    // Spares the material and the lights when nothing changes. A new `glow` or `beamIntensity`
    // therefore shows only once the brightness next changes.
    if (brightness == brightness_) return;
    brightness_ = brightness;
    if (lens) lens->OwnMaterial()->emission = glow.Scaled(brightness);
    if (beam) Dim(*beam, beamIntensity * brightness);
    for (const Ref<Light> halo : halos) {
        if (halo) Dim(*halo, brightness);
    }
}

void Zolt_Light::Describe(TypeBuilder<Zolt_Light>& type) {
    type.Base<Zolt_Component>()
        .Field("lightType", &Zolt_Light::lightType)
        .Field("lens", &Zolt_Light::lens)
        .Field("glow", &Zolt_Light::glow)
        .Field("beam", &Zolt_Light::beam)
        .Field("beamIntensity", &Zolt_Light::beamIntensity)
        .Field("halos", &Zolt_Light::halos)
        .Property("Brightness", &Zolt_Light::Brightness);
}

void Zolt_Lights::RegisterWith(Zolt_CarController& car) {
    car.SetPart(*this);
    car.JoinStage(Zolt_Stage::NoteLights, *this);
}

// Goes one way, from switches to car: a value written to these fields of the car is replaced at
// the next such step.
void Zolt_Lights::StepIn(Zolt_Stage /*stage*/, Zolt_CarController& car) {
    car.lowBeamLights = lowBeamHeadlights;
    car.highBeamLights = highBeamHeadlights;
    car.indicatorsLeftLights = indicatorsLeft;
    car.indicatorsRightLights = indicatorsRight;
    car.indicatorsAllLights = indicatorsAll;
}

namespace {

/// Flips one of the three indicator switches, and turns the others off.
auto FlipIndicators(bool Zolt_Lights::*chosen, const char* label) {
    return [chosen, label](Zolt_Lights& lights) {
        // The old state is kept because the next line clears all three. With left on, pressing
        // left restores it and flips it off; pressing right finds it off, flips it on and leaves
        // left off.
        const bool wasOn = lights.*chosen;
        lights.indicatorsLeft = lights.indicatorsRight = lights.indicatorsAll = false;
        lights.*chosen = wasOn;
        return Zolt_Input::Flip(lights.*chosen, label);
    };
}

}  // namespace

void Zolt_Lights::OnCreate() {
    Zolt_Component::OnCreate();
    const Ref<Zolt_Input> input = CarController() ? CarController()->Inputs() : nullptr;
    // Without an input component no commands are attached, though the switches can still be set
    // directly.
    if (!input) return;
    using Commands = Zolt_InputManager;
    input->ObeySwitch(*Commands::OnPressedLowBeamLights, &Zolt_Lights::lowBeamHeadlights, "Low Beam Lights");
    input->ObeySwitch(*Commands::OnPressedHighBeamLights, &Zolt_Lights::highBeamHeadlights, "High Beam Lights");
    input->Obey<Zolt_Lights>(*Commands::OnPressedLeftIndicatorLights,
                             FlipIndicators(&Zolt_Lights::indicatorsLeft, "Left Indicators"));
    input->Obey<Zolt_Lights>(*Commands::OnPressedRightIndicatorLights,
                             FlipIndicators(&Zolt_Lights::indicatorsRight, "Right Indicators"));
    input->Obey<Zolt_Lights>(*Commands::OnPressedIndicatorLights,
                             FlipIndicators(&Zolt_Lights::indicatorsAll, "All Indicators"));
}

// Enrolling the same lamp twice leaves one entry, so it does not fade twice a frame.
void Zolt_Lights::RegisterLight(Ref<Zolt_Light> light) { AddOnce(lights, light); }

// Restarts the blinking but leaves the switches as they are.
void Zolt_Lights::Reload() {
    blinkSeconds_ = 0;
    blinkOn_ = false;
    for (const Ref<Zolt_Light> light : lights) {
        if (light) light->Reload();
    }
}

void Zolt_Lights::OnFrame() {
    const Zolt_CarController& car = *CarController();
    // This and `Blink` come before the loop because they change what `Demand` reads.
    FollowDaylight(car);
    Blink(car);
    const float step = kBrightnessPerSecond * Time::Delta();
    for (const Ref<Zolt_Light> light : lights) {
        if (!light || !light->IsActiveAndEnabled()) continue;
        light->SetBrightness(MoveTowards(light->Brightness(), Demand(light->lightType, car), step));
    }
}

void Zolt_Lights::FollowDaylight(const Zolt_CarController& car) {
    const bool needed = automaticHeadlights && car.engineRunning && Environment::Current().Darkness() > kDusk;
    // The switch is written only when the need changes, so the driver keeps the last word in
    // between. Lamps that came on at dusk and were then switched off stay off until the need ends
    // and returns.
    if (std::exchange(neededHeadlights_, needed) != needed) lowBeamHeadlights = needed;
}

void Zolt_Lights::Blink(const Zolt_CarController& car) {
    const bool blinking = indicatorsLeft || indicatorsRight || indicatorsAll;
    // Taken before the clock advances. Idle indicators hold the clock at 0, so a newly chosen one
    // lights in its first frame.
    const bool on = blinking && blinkSeconds_ < kBlinkPeriod / 2;
    blinkSeconds_ = blinking ? Repeat(blinkSeconds_ + Time::Delta(), kBlinkPeriod) : 0;
    // The exchange stands first so that `blinkOn_` is updated even when no tick can sound.
    // Otherwise a car that gains control mid-blink could compare against a stale state.
    if (std::exchange(blinkOn_, on) == on || !car.canControl || !ticker || !ZoltSettings()) return;
    ticker->SetPitch(on ? 1 : 0.8f);  // A relay drops out with a duller sound than it closes.
    ticker->PlayOneShot(ZoltSettings()->indicatorClip, kTickVolume);
}

float Zolt_Lights::Demand(Zolt_Light::LightType type, const Zolt_CarController& car) const {
    using enum Zolt_Light::LightType;
    const bool headlights = lowBeamHeadlights || highBeamHeadlights;
    switch (type) {
        // High beams light the low beam lamps as well, even with the low beam switch off.
        case LowBeam: return headlights ? 1 : 0;
        case HighBeam: return highBeamHeadlights ? 1 : 0;
        // One lamp serves as tail and brake light. With headlights on, a pedal at 0.05 gives 0.4
        // and one at 0.5 gives 1; with them off, the first gives 0.
        case Brake: return car.brakeInput_V > kLightestBraking ? 1 : (headlights ? kTailBrightness : 0);
        case Reverse: return car.reversingNow && car.engineRunning ? 1 : 0;
        case IndicatorLeft: return LeftIndicatorLit() ? 1 : 0;
        case IndicatorRight: return RightIndicatorLit() ? 1 : 0;
    }
    return 0;
}

void Zolt_Lights::Describe(TypeBuilder<Zolt_Lights>& type) {
    using Self = Zolt_Lights;
    // The blink clock and the remembered need for headlights are left out: they are working values
    // that `OnFrame` renews.
    type.Base<Zolt_Component>()
        .Field("lowBeamHeadlights", &Self::lowBeamHeadlights)
        .Field("highBeamHeadlights", &Self::highBeamHeadlights)
        .Field("indicatorsLeft", &Self::indicatorsLeft)
        .Field("indicatorsRight", &Self::indicatorsRight)
        .Field("indicatorsAll", &Self::indicatorsAll)
        .Field("automaticHeadlights", &Self::automaticHeadlights)
        .Field("ticker", &Self::ticker)
        .State("lights", &Self::lights)
        .Property("LeftIndicatorLit", &Self::LeftIndicatorLit)
        .Property("RightIndicatorLit", &Self::RightIndicatorLit);
}

void Zolt_Lights::HearDetail(Zolt_Lod& lod) {
    lod.lights = *this;
    lod.SwitchWithLevel(*this);
}
