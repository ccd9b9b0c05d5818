/*
 * Builds the lamps of a car in two versions. AddSignals makes the indicators, brake and reversing
 * lamps for both; FitLights adds switched headlamps with beams, while FitTrafficLights adds head
 * and tail glow that depends only on the night. A lamp is made of a lens, halos that show as a
 * glow at each bulb, and sometimes one beam that lights the road.
 */
#include "content/cars/fittings/lights.h"

#include "content/cars/drivable_car.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/lights/lights.h"

namespace {

using Kind = Zolt_Light::LightType;

constexpr Color kHeadlight = Color::Hex(0xFFF1D6);
constexpr Color kRed = Color::Hex(0xFF2014);
constexpr Color kAmber = Color::Hex(0xFF9A1A);

// The angle is the full width of the cone in degrees. The dip decides where the middle of the beam
// lands: from a height of 0.7, a dip of 7 degrees meets a level road about 5.7 ahead.
struct Beam {
    Color color;
    float intensity;
    float range;
    float angle;
    float dip;  ///< Degrees below level.
};

constexpr Beam kLowBeam{kHeadlight, 1.9f, 48, 76, 7};
constexpr Beam kHighBeam{kHeadlight, 1.4f, 120, 36, 0};
constexpr Beam kTrafficBeam{kHeadlight, 1.3f, 26, 70, 9};
constexpr Beam kBrakeBeam{kRed, 1.1f, 5, 150, 20};
constexpr Beam kReverseBeam{kWhite, 1.2f, 10, 120, 14};

/// Faces out of the end of the car that it is on.
Light& AddSpot(SceneObject& parent, std::string name, Vec3 position, Color color, float dip = 0) {
    // A position with z above 0 is at the front and keeps a yaw of 0; any other is turned by 180
    // to face backwards.
    auto& light = parent.AddChild(std::move(name), position, FromEuler(dip, position.z > 0 ? 0 : 180, 0)).Add<Light>();
    light.type = LightType::Spot;
    light.color = color;
    return light;
}

/// One beam stands in for both lamps, because a surface takes only a few lights.
Light& AddBeam(SceneObject& parent, const CarLamp& lamp, const Beam& beam) {
    // Multiplying by (0, 1, 1) moves the beam to the middle of the car: a bulb at (0.6, 0.7, 2.1)
    // gives (0, 0.7, 2.1). The lamp must have at least one bulb, or front() is undefined.
    Light& light = AddSpot(parent, "Beam", lamp.beams.front() * Vec3(0, 1, 1), beam.color, beam.dip);
    light.intensity = beam.intensity;
    light.range = beam.range;
    light.spotAngle = beam.angle;
    return light;
}

std::vector<Ref<Light>> AddHalos(SceneObject& parent, const CarLamp& lamp, Color color, float size) {
    std::vector<Ref<Light>> halos;
    for (const Vec3 position : lamp.beams) {
        Light& halo = AddSpot(parent, "Halo", position, color);
        // With no range the halo lights no surface and is seen only as a glow.
        halo.range = 0;
        halo.glowSize = size;
        halos.emplace_back(halo);
    }
    return halos;
}

Zolt_Light& AddLamp(SceneObject& parent, Kind kind, const CarLamp& lamp, Color haloColor, float haloSize) {
    auto& light = parent.AddChild(Value::Of(kind).ToString()).Add<Zolt_Light>();
    light.lightType = kind;
    light.lens = kind == Kind::HighBeam ? nullptr : lamp.renderer;  // The low beam lights the lens that they share.
    light.glow = lamp.glow;
    light.halos = AddHalos(light.Owner(), lamp, haloColor, haloSize);
    // Halos start dark here, unlike those of GlowAtNight, which stay enabled and wait for the
    // night.
    for (const Ref<Light> halo : light.halos) halo->SetEnabled(false);
    return light;
}

// Keeps the full intensity beside the beam, so that it is still known if the light's own value is
// changed.
void GiveBeam(Zolt_Light& light, const CarLamp& lamp, const Beam& beam) {
    light.beam = AddBeam(light.Owner(), lamp, beam);
    light.beam->SetEnabled(false);
    light.beamIntensity = beam.intensity;
}

struct Signals {
    Zolt_Lights& switches;
    Zolt_Light& brake;
    Zolt_Light& reverse;
};

Signals AddSignals(DrivableCar& car) {
    SceneObject& object = car.root.AddChild("Lights");
    const CarLamps& lamps = car.body.lamps;
    AddLamp(object, Kind::IndicatorLeft, lamps.leftIndicator, kAmber, 0.7f);
    AddLamp(object, Kind::IndicatorRight, lamps.rightIndicator, kAmber, 0.7f);
    // The braces fix the order from left to right: the switches are added before the brake and
    // reversing lamps. The result holds references, so it is valid only while those components
    // exist.
    return {object.Add<Zolt_Lights>(), AddLamp(object, Kind::Brake, lamps.tail, kRed, 0.9f),
            AddLamp(object, Kind::Reverse, lamps.reverse, kWhite, 0.5f)};
}

void GlowAtNight(SceneObject& parent, const CarLamp& lamp, Color haloColor, float haloSize, float brightness) {
    std::shared_ptr<Material>& lens = lamp.renderer->materials.at(0);
    // The material may be shared with other cars, so the lens gets a copy before its night glow is
    // set. Because lens refers to the renderer's own slot, the assignment also puts the copy in
    // place.
    lens = std::make_shared<Material>(*lens);
    lens->nightEmission = lamp.glow.Scaled(brightness);
    for (const Ref<Light> halo : AddHalos(parent, lamp, haloColor, haloSize)) {
        halo->intensity = brightness;
        halo->nightOnly = true;
    }
}

}  // namespace

void FitLights(DrivableCar& car) {
    const CarLamps& lamps = car.body.lamps;
    const Signals signals = AddSignals(car);
    SceneObject& object = signals.switches.Owner();
    GiveBeam(AddLamp(object, Kind::LowBeam, lamps.head, kHeadlight, 1), lamps.head, kLowBeam);
    // The high beam uses the same bulbs as the low beam, with a larger halo, and has its own light
    // for the road.
    GiveBeam(AddLamp(object, Kind::HighBeam, lamps.head, kHeadlight, 1.7f), lamps.head, kHighBeam);
    GiveBeam(signals.brake, lamps.tail, kBrakeBeam);
    GiveBeam(signals.reverse, lamps.reverse, kReverseBeam);

    signals.switches.ticker = object.Add<AudioSource>();
    signals.switches.ticker->spatialBlend = 0;
}

void FitTrafficLights(DrivableCar& car) {
    const CarLamps& lamps = car.body.lamps;
    Zolt_Lights& switches = AddSignals(car).switches;
    // This car gets no low or high beam lamps, so there is nothing for automatic headlights to
    // switch.
    switches.automaticHeadlights = false;
    GlowAtNight(switches.Owner(), lamps.head, kHeadlight, 1.2f, 1);
    GlowAtNight(switches.Owner(), lamps.tail, kRed, 0.9f, 0.5f);
    AddBeam(switches.Owner(), lamps.head, kTrafficBeam).nightOnly = true;
}
