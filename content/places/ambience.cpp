/*
 * Mixes looping background sounds by place, night, rain and how shut the player's car is. OnCreate
 * makes one silent loop per sound, OnStart looks up the scene manager, and OnFrame then sets the
 * volumes and low-pass filters anew each frame. Area loops are matched to their areas by index, so
 * the list of areas must keep its size and order after OnCreate.
 */
#include "content/places/ambience.h"

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "vehicle/cabin/door_window.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/core/scene_manager.h"

namespace {

constexpr float kOpenAir = 20'000;

// Zero inside the zone. For a zone from (0, 0) to (10, 10), the point (13, 14) is 3 and 4 outside,
// and so 5 away.
float DistanceOutside(const Rect& zone, Vec2 point) {
    return glm::length(glm::max(glm::max(zone.min - point, point - zone.max), Vec2(0)));
}

}  // namespace

std::vector<float> Ambience::AreaWeights(Vec3 position) const {
    const Vec2 point(position.x, position.z);
    std::vector<float> weights(areas.size());
    float strongest = 0;
    // The first area is the fallback, and its zones aren't looked at.
    for (size_t i = 1; i < areas.size(); ++i) {
        for (const Rect& zone : areas[i].zones) {
            // The nearest zone counts. With a blendDistance of 50, a point 10 outside gets 1 - 10
            // / 50 = 0.8, which leaves 0.2 for the first area. The distance must be above zero.
            weights[i] = std::max(weights[i], 1 - Clamp01(DistanceOutside(zone, point) / blendDistance));
        }
        strongest = std::max(strongest, weights[i]);
    }
    // Only the strongest area takes from the fallback, so where areas overlap the weights can add
    // up to more than 1.
    if (!weights.empty()) weights[0] = 1 - strongest;
    return weights;
}

void Ambience::OnCreate() {
    for (const Area& area : areas) areaLoops_.push_back(AddLoop(area.name, area.clip));
    night_ = AddLoop("Night", nightClip);
    rain_ = AddLoop("Rain", rainClip);
    rainOnCar_ = AddLoop("Rain On Car", rainOnCarClip);
}

void Ambience::OnFrame() {
    const Ref<AudioListener> listener = AudioListener::Current();
    const Environment& environment = Environment::Current();
    const std::vector<float> weights = AreaWeights(listener ? listener->Owner().Position() : Owner().Position());
    // No value means that the player isn't in the cabin view, while 0 means in it with the window
    // open. Rain on the car needs that difference: it plays in both cabin cases, and unmuffled, as
    // it is heard from inside.
    const std::optional<float> cabin = CabinShut();
    const float enclosure = cabin.value_or(0);
    const float heardThroughWalls = Lerp(1, cabinShare, enclosure);
    const float cutoff = Lerp(kOpenAir, cabinCutoff, enclosure);

    const auto set = [&](const Loop& loop, float volume, bool throughWalls) {
        // A sound without a clip has an empty loop, which still holds its place in the list.
        if (!loop.source) return;
        loop.source->volume = throughWalls ? volume * heardThroughWalls : volume;
        loop.walls->cutoffFrequency = throughWalls ? cutoff : kOpenAir;
        loop.walls->SetEnabled(throughWalls && enclosure > 0);
    };
    for (size_t i = 0; i < areaLoops_.size(); ++i) {
        const float day = Lerp(1, areas[i].nightShare, environment.night);
        set(areaLoops_[i], areas[i].volume * weights[i] * day, true);
    }
    set(night_, nightVolume * environment.night, true);
    set(rain_, rainVolume * environment.rain, true);
    set(rainOnCar_, cabin ? rainVolume * environment.rain : 0, false);
}

Ambience::Loop Ambience::AddLoop(const std::string& name, const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return {};
    SceneObject& object = Owner().AddChild(name);
    AudioSource& source = object.Add<AudioSource>();
    source.spatialBlend = 0;
    // Silent until OnFrame sets the first volume, so nothing bursts out at full level.
    source.volume = 0;
    source.SetClip(clip);
    source.SetLoop(true);
    source.playOnAwake = true;
    source.Play();
    auto& walls = object.Add<AudioLowPassFilter>();
    walls.SetEnabled(false);
    return {source, walls};
}

void Ambience::OnStart() { cars_ = Scenes::Find<Zolt_SceneManager>(); }

std::optional<float> Ambience::CabinShut() const {
    if (!cars_) return std::nullopt;
    const Ref<Zolt_Camera> camera = cars_->activePlayerCamera;
    const Ref<Zolt_CarController> car = cars_->activePlayerVehicle;
    if (!camera || !car || camera->cameraMode != Zolt_Camera::CameraMode::FPS) return std::nullopt;
    const Ref<Zolt_DoorWindow> window = car->Owner().GetInChildren<Zolt_DoorWindow>();
    // A car without such a window counts as fully shut.
    return 1 - (window ? window->Percent() : 0);
}

void Ambience::Area::Describe(TypeBuilder<Area>& type) {
    type.Field("name", &Area::name)
        .Field("zones", &Area::zones)
        .Field("clip", &Area::clip)
        .Field("volume", &Area::volume)
        .Field("nightShare", &Area::nightShare);
}

// Only the settings are registered; the loops and the scene manager are found or made at run time.
void Ambience::Describe(TypeBuilder<Ambience>& type) {
    type.Field("areas", &Ambience::areas)
        .Field("blendDistance", &Ambience::blendDistance)
        .Field("nightClip", &Ambience::nightClip)
        .Field("nightVolume", &Ambience::nightVolume)
        .Field("rainClip", &Ambience::rainClip)
        .Field("rainOnCarClip", &Ambience::rainOnCarClip)
        .Field("rainVolume", &Ambience::rainVolume)
        .Field("cabinCutoff", &Ambience::cabinCutoff)
        .Field("cabinShare", &Ambience::cabinShare);
}
