/*
 * Turns the car's state into sound: each frame sets volumes and pitches from engine, gearbox,
 * wheels and speed, while crashes and tyre pressure changes arrive as callbacks. Sources are made
 * on first use through SourceOf and MakeSource, which route them into fader_ and, beyond it,
 * cabinBoom_. FollowView then adapts them when the player's camera moves into or out of the car.
 * Disabling records which sources were active and switches them off, and enabling restores exactly
 * that.
 */
#include "vehicle/audio/audio.h"

#include "engine/audio/audio_filters.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "vehicle/addons/exhausts.h"
#include "vehicle/addons/nos.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/audio_source.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"

namespace {

constexpr float kCollectionDelay = 0.1f;

// Where each sound reaches its full volume.
constexpr float kFullReverseSpeed = -40;
constexpr float kFullWindSpeed = 200;
constexpr float kFullSquealWheelRpm = 50;
constexpr float kFullRumbleRpm = 1000;
constexpr float kFullCrashImpulse = 20'000;

constexpr float kWindShare = 0.2f;

/// Hz: what the cabin's walls and glass let through of the car's own sounds.
constexpr float kCabinCutoff = 1000;
/// What the walls take off the treble, the cabin gives back in the bass.
constexpr float kCabinBoom = 1.4f;

// Can be called every frame, since a source that is already playing isn't restarted.
void KeepPlaying(AudioSource& source) {
    if (!source.IsPlaying()) source.Play();
}

// The source must exist already. The volume is set here because a source made as a loop starts
// silent.
void PlayRandomClip(const Zolt_Audio::VariedSound& sound) {
    sound.audioSource->SetClip(sound.RandomClip());
    sound.audioSource->volume = sound.maxVolume;
    sound.audioSource->Play();
}

/// From 0 to 1: how hard the axle brakes, and whether its wheels still turn.
float SquealOf(const Zolt_Axle& axle) {
    const WheelCollider& left = *axle.leftWheelCollider->WheelCollider();
    const WheelCollider& right = *axle.rightWheelCollider->WheelCollider();
    // Twice the axle's limit matches the sum of both wheels. With half the full torque and a mean
    // of 25 rpm the result is 0.5 * 0.5 = 0.25. Locked wheels, at 0 rpm, make no squeal.
    const float braking = InverseLerp(0, 2 * axle.maxBrakeTorque, left.brakeTorque + right.brakeTorque);
    return braking * Clamp01((left.Rpm() + right.Rpm()) / 2 / kFullSquealWheelRpm);
}

}  // namespace

void Zolt_Audio::OnCreate() {
    Zolt_Component::OnCreate();
    ListenToCarCollisions([this](ContactPhase phase, const Collision& collision) {
        // Only the first touch sounds; a contact that lasts doesn't repeat the crash.
        if (phase == ContactPhase::Enter) PlayCrash(collision);
    });
}

void Zolt_Audio::PlayCrash(const Collision& collision) {
    if (crashSound.audioClips.empty() || !IsActiveAndEnabled()) return;
    const Clip& clip = crashSound.RandomClip();
    if (!clip) return;
    // Every crash gets a source of its own, so a second one doesn't cut the first short. An
    // impulse of 5,000 plays at a quarter of the volume, and without a contact point the source
    // stays at the sound's local position.
    AudioSource& source = MakeSource(crashSound, clip, Playing::Once);
    source.volume *= Clamp01(glm::length(collision.impulse) / kFullCrashImpulse);
    if (!collision.contacts.empty()) source.Owner().SetPosition(collision.contacts.front().point);
    crashSound.audioSource = source;
}

void Zolt_Audio::DisableEngineSounds() {
    // The list has to be emptied as well: a layer left in it would have its sources made again by
    // UpdateLayer on the next frame.
    for (const EngineSound& layer : std::exchange(engineSounds, {})) {
        for (const Ref<AudioSource> source : {layer.audioSourceOn, layer.audioSourceOff}) {
            if (source) source->Owner().Destroy();
        }
    }
}

void Zolt_Audio::RegisterWith(Zolt_CarController& car) {
    car.SetPart(*this);
    car.OnWheelPressure.Remove(this);  // A part may register more than once.
    car.OnWheelPressure.Add(this, [this](bool deflated) { deflated ? DeflateWheel() : InflateWheel(); });
}

void Zolt_Audio::OnStart() { StartRoutine(CollectSourcesSoon()); }

void Zolt_Audio::OnEnable() {
    Zolt_Component::OnEnable();
    // The two lists are paired by index, so states are restored only when the sizes agree. A
    // source destroyed in the meantime is skipped.
    if (allAudioSources.size() != audioStatesBeforeDisabling.size()) return;
    for (size_t i = 0; i < allAudioSources.size(); ++i) {
        if (allAudioSources[i]) allAudioSources[i]->Owner().SetActive(audioStatesBeforeDisabling[i]);
    }
}

void Zolt_Audio::OnDisable() {
    Zolt_Component::OnDisable();
    // A loop that began since the last collection would otherwise drone on for ever.
    CollectSources();
    audioStatesBeforeDisabling.clear();
    // All states are recorded before anything is switched off. In a single loop, a second source
    // on the same object would be recorded as inactive and stay silent after enabling.
    for (const Ref<AudioSource> source : allAudioSources) {
        audioStatesBeforeDisabling.push_back(source->Owner().ActiveSelf());
    }
    for (const Ref<AudioSource> source : allAudioSources) source->Owner().SetActive(false);
}

void Zolt_Audio::OnFrame() {
    Zolt_CarController& car = *CarController();
    Engine(car);
    Gearbox(car);
    Wheel(car);
    Exhaust(car);
    Others(car);
    // This comes last so that a change of view also reaches the sources made earlier in the same
    // frame, which were set up for the old view.
    FollowView(car);
}

void Zolt_Audio::Engine(Zolt_CarController& car) {
    const Ref<Zolt_Engine> engine = car.Engine();
    if (!engine) return;

    const Ref<AudioSource> starter = SourceOf(engineStart, engineStart.audioClips, Playing::OnDemand);
    // The starter clip is played again if it ends while the engine is still being started.
    if (starter && engine->engineStarting) KeepPlaying(*starter);

    for (EngineSound& layer : engineSounds) UpdateLayer(layer, car);

    if (const Ref<AudioSource> whine = LoopOf(turboSound)) {
        // Half of the maximum charge gives half of the volume.
        whine->volume = turboSound.maxVolume * InverseLerp(0, engine->maxTurboChargePsi, engine->turboChargePsi);
    }

    if (blowSound.audioClips.empty()) return;
    // The first clip only serves to create the source; PlayRandomClip swaps in another before each
    // play. The check on IsPlaying keeps one blow-off from restarting every frame.
    const Ref<AudioSource> blowOff = SourceOf(blowSound, blowSound.audioClips.front(), Playing::OnDemand);
    if (blowOff && engine->turboBlowOut && !blowOff->IsPlaying()) PlayRandomClip(blowSound);
}

void Zolt_Audio::Gearbox(Zolt_CarController& car) {
    if (!car.Gearbox()) return;

    // The exchange returns the old gear and stores the new one, so this holds only on the frame of
    // the shift. Without clips the gear isn't recorded at all.
    if (!gearboxSound.audioClips.empty() && std::exchange(lastGear, car.currentGear) != car.currentGear) {
        const Clip& clip = gearboxSound.RandomClip();
        if (clip) gearboxSound.audioSource = MakeSource(gearboxSound, clip, Playing::Once);
    }

    if (const Ref<AudioSource> whine = LoopOf(reverseSound)) {
        // Both numbers are negative in reverse, so -20 km/h gives 0.5. Driving forwards gives a
        // negative quotient, which clamps to silence.
        const float reversing = Clamp01(car.speed / kFullReverseSpeed);
        whine->volume = reversing * reverseSound.maxVolume;
        whine->SetPitch(Lerp(reverseSound.minPitch, reverseSound.maxPitch, reversing));
    }
}

void Zolt_Audio::Wheel(Zolt_CarController& car) {
    if (car.AllWheelColliders().empty()) return;
    UpdateBrakeSqueal(car);
    UpdateFlatTyre(car);
}

void Zolt_Audio::Exhaust(Zolt_CarController& car) {
    if (const Ref<Zolt_Nos> nos = Zolt_OtherAddons::Of<Zolt_Nos>(car)) {
        // The loop runs all the time and is only turned up while in use, so it needs no starting
        // or stopping.
        if (const Ref<AudioSource> hiss = LoopOf(nosSound)) hiss->volume = nos->nosInUse ? nosSound.maxVolume : 0;
    }
    if (const Ref<Zolt_Exhausts> exhausts = Zolt_OtherAddons::Of<Zolt_Exhausts>(car)) {
        if (const Ref<Zolt_Exhaust> first = exhausts->First()) UpdatePops(first->popping);
    }
}

void Zolt_Audio::Others(const Zolt_CarController& car) {
    if (const Ref<AudioSource> wind = LoopOf(windSound)) {
        // At 100 km/h with a maxVolume of 1 this is 0.5 * 0.2 = 0.1.
        wind->volume = Clamp01(car.absoluteSpeed() / kFullWindSpeed) * windSound.maxVolume * kWindShare;
    }
}

void Zolt_Audio::UpdateLayer(EngineSound& layer, const Zolt_CarController& car) {
    // Takes the source by reference so that a new one is stored in the layer. MakeSource doesn't
    // start a LoopOnDemand source, so KeepPlaying does, and it also restarts one that has stopped.
    const auto keepLooping = [&](Ref<AudioSource>& source, const Clip& clip) {
        if (!source && clip) {
            const Sound placement(layer.localPosition, layer.minDistance, layer.maxDistance);
            source = MakeSource(placement, clip, Playing::LoopOnDemand);
        }
        if (source) KeepPlaying(*source);
    };
    keepLooping(layer.audioSourceOn, layer.audioClipOn);
    keepLooping(layer.audioSourceOff, layer.audioClipOff);
    if (!layer.audioSourceOn || !layer.audioSourceOff) return;

    const float pitch = Lerp(layer.minPitch, layer.maxPitch, InverseLerp(0, car.maxEngineRPM, car.engineRPM));
    const float volume = layer.VolumeAt(car.engineRPM);
    layer.audioSourceOn->SetPitch(pitch);
    layer.audioSourceOff->SetPitch(pitch);
    // The two recordings cross-fade with the throttle: an input of 0.7 plays them at 0.7 and 0.3
    // of the layer's volume, so the shares always add up to the whole.
    layer.audioSourceOn->volume = volume * car.fuelInput_V;
    layer.audioSourceOff->volume = volume * (1 - car.fuelInput_V);
}

void Zolt_Audio::UpdateBrakeSqueal(Zolt_CarController& car) {
    // This check also guarantees that LoopOf returns a source, which is used below without a test.
    if (!brakeSound.audioClips || brakeSound.audioClips->Length() <= 0) return;
    const Ref<AudioSource> squeal = LoopOf(brakeSound);
    const Ref<Zolt_Axle> axle = car.FrontAxle();
    if (axle && axle->leftWheelCollider && axle->rightWheelCollider) {
        squeal->volume = brakeSound.maxVolume * SquealOf(*axle);
    }
}

void Zolt_Audio::UpdateFlatTyre(Zolt_CarController& car) {
    if (!wheelFlatSound.audioClips) return;
    // A reference, so that the source made below is kept in the sound record and reused at the
    // next puncture.
    Ref<AudioSource>& rumble = wheelFlatSound.audioSource;
    const auto isFlat = [](Ref<Zolt_WheelCollider> wheel) { return wheel && wheel->deflated; };
    if (std::ranges::none_of(car.AllWheelColliders(), isFlat)) {
        if (rumble) rumble->Stop();
        return;
    }
    if (!rumble) {
        rumble =
            MakeSource(Sound(wheelFlatSound.localPosition, 1, 15), wheelFlatSound.audioClips, Playing::LoopOnDemand);
    }
    // In the air the loop plays on at zero volume, ready for the landing. On the ground, 500 rpm
    // in either direction gives half volume.
    rumble->volume = car.IsGrounded() ? Clamp01(std::abs(car.tractionWheelRPM2EngineRPM) / kFullRumbleRpm) : 0;
    KeepPlaying(*rumble);
}

void Zolt_Audio::UpdatePops(bool popping) {
    if (exhaustFlameSound.audioClips.empty()) return;
    const Ref<AudioSource> pops =
        SourceOf(exhaustFlameSound, exhaustFlameSound.audioClips.front(), Playing::LoopOnDemand);
    // Acts only when popping starts or ends. One random clip is picked at the start and loops
    // until the popping is over.
    if (!pops || pops->IsPlaying() == popping) return;
    if (popping) {
        PlayRandomClip(exhaustFlameSound);
    } else {
        pops->Stop();
    }
}

void Zolt_Audio::PlayTyreEvent(SingleSound& sound) {
    // Pressure changes come in as callbacks rather than from OnFrame, so a disabled part has to be
    // ruled out here.
    if (!sound.audioClips || !IsActiveAndEnabled()) return;
    sound.audioSource = MakeSource(Sound(sound.localPosition, 5, 50), sound.audioClips, Playing::Once);
}

// OnDemand and LoopOnDemand sources wait for the caller to play them, while Always and Once start
// here. Loops begin at zero so that they aren't heard at full volume before the caller has set a
// level.
AudioSource& Zolt_Audio::MakeSource(const Sound& sound, const Clip& clip, Playing playing) {
    const bool once = playing == Playing::Once;
    const bool loop = playing == Playing::Always || playing == Playing::LoopOnDemand;
    const bool playNow = once || playing == Playing::Always;
    AudioSource& source = Zolt_AudioSource::NewAudioSource(Owner(), clip->Name(), sound.minDistance, sound.maxDistance,
                                                           loop ? 0 : sound.maxVolume, clip, loop, playNow, once);
    source.Owner().SetLocalPosition(sound.localPosition);
    source.outputAudioMixerGroup = fader_;
    if (view_ != View::Outside) HearFromView(source);
    return source;
}

Zolt_Audio::View Zolt_Audio::ViewOf(const Zolt_CarController& car) const {
    const Zolt_SceneManager& scene = *Zolt_SceneManager::Instance();
    const Ref<Zolt_Camera> camera = scene.activePlayerCamera;
    if (!camera || !camera->isRendering) return View::Outside;
    // A camera without a target of its own is taken to follow the player's active vehicle. For any
    // other car the view stays Outside.
    const Ref<Zolt_CarController> viewed = camera->cameraTarget ? camera->cameraTarget : scene.activePlayerVehicle;
    if (viewed.Get() != &car) return View::Outside;
    switch (camera->cameraMode) {
        case Zolt_Camera::CameraMode::FPS: return View::Cabin;
        case Zolt_Camera::CameraMode::WHEEL: return View::Wheel;
        default: return View::Outside;
    }
}

void Zolt_Audio::FollowView(const Zolt_CarController& car) {
    const View view = ViewOf(car);
    // The search through all sources below runs only when the view changes.
    if (std::exchange(view_, view) == view) return;
    for (const Ref<AudioSource> source : Owner().GetAllInChildren<AudioSource>(Include::Inactive))
        HearFromView(*source);
    // The tyres' own sounds hang below the car.
    for (const Ref<AudioSource> source : Zolt_AudioSource::SourcesAt(car.Owner())) HearFromView(*source);
    // Filters vanish together with their sources, so dead references are dropped before the rest
    // are switched. Leaving the cabin disables a filter instead of removing it, and HearFromView
    // finds it there on the next visit.
    std::erase_if(cabinWalls_, [](Ref<AudioLowPassFilter> walls) { return !walls; });
    for (const Ref<AudioLowPassFilter> walls : cabinWalls_) walls->SetEnabled(view == View::Cabin);
    cabinBoom_->volume = view == View::Cabin ? kCabinBoom : 1;
}

void Zolt_Audio::HearFromView(AudioSource& source) {
    const bool aboard = view_ != View::Outside;
    // A source with both distances at zero has no place in the world and is heard without
    // direction from every view.
    const bool isPlaced = source.minDistance != 0 || source.maxDistance != 0;
    source.spatialBlend = isPlaced && !aboard ? 1 : 0;
    // A source that is muffled already, such as an engine synthesiser's cabin variant, keeps its own filter.
    if (view_ != View::Cabin || source.Owner().Get<AudioLowPassFilter>()) return;
    auto& walls = source.Owner().Add<AudioLowPassFilter>();
    walls.cutoffFrequency = kCabinCutoff;
    // Only filters added here are listed, so FollowView doesn't switch those that other parts
    // brought along.
    cabinWalls_.push_back(walls);
}

Ref<AudioSource> Zolt_Audio::SourceOf(Sound& sound, const Clip& clip, Playing playing) {
    if (!clip) return nullptr;
    // A source that has been destroyed leaves its reference empty, so it is made anew here.
    if (!sound.audioSource) sound.audioSource = MakeSource(sound, clip, playing);
    return sound.audioSource;
}

Routine Zolt_Audio::CollectSourcesSoon() {
    co_await Seconds(kCollectionDelay);
    // While disabled, the list must stay in step with the states that were taken from it.
    if (Enabled()) CollectSources();
}

void Zolt_Audio::CollectSources() {
    allAudioSources = Owner().GetAllInChildren<AudioSource>(Include::Inactive);
    // Those that other parts made below, such as an engine synthesiser's, and the tyres' fade with the car's own.
    const auto fade = [this](const Ref<AudioSource> source) {
        // A source that already has a mixer group keeps it, so routing chosen elsewhere isn't
        // overwritten.
        if (!source->outputAudioMixerGroup) source->outputAudioMixerGroup = fader_;
    };
    std::ranges::for_each(allAudioSources, fade);
    if (const Ref<Zolt_CarController> car = CarController()) {
        // These sources are faded but not added to allAudioSources, so OnDisable doesn't record
        // them or switch them off through that list.
        std::ranges::for_each(Zolt_AudioSource::SourcesAt(car->Owner()), fade);
    }
}

void Zolt_Audio::Describe(TypeBuilder<Zolt_Audio>& type) {
    type.Base<Zolt_Component>()
        .Field("engineSounds", &Zolt_Audio::engineSounds)
        .Field("engineStart", &Zolt_Audio::engineStart)
        .Field("gearboxSound", &Zolt_Audio::gearboxSound)
        .State("lastGear", &Zolt_Audio::lastGear)
        .Field("crashSound", &Zolt_Audio::crashSound)
        .Field("reverseSound", &Zolt_Audio::reverseSound)
        .Field("windSound", &Zolt_Audio::windSound)
        .Field("brakeSound", &Zolt_Audio::brakeSound)
        .Field("nosSound", &Zolt_Audio::nosSound)
        .Field("turboSound", &Zolt_Audio::turboSound)
        .Field("exhaustFlameSound", &Zolt_Audio::exhaustFlameSound)
        .Field("blowSound", &Zolt_Audio::blowSound)
        .Field("wheelDeflateSound", &Zolt_Audio::wheelDeflateSound)
        .Field("wheelInflateSound", &Zolt_Audio::wheelInflateSound)
        .Field("wheelFlatSound", &Zolt_Audio::wheelFlatSound)
        .State("allAudioSources", &Zolt_Audio::allAudioSources)
        .Property("Fade", &Zolt_Audio::Fade, &Zolt_Audio::SetFade);
}

void Zolt_Audio::HearDetail(Zolt_Lod& lod) {
    lod.audios = *this;
    lod.SwitchWithLevel(*this, Zolt_Lod::kSilentLevel);
    // SetFade limits the value to 0 to 1 and applies it to the shared group, so one call fades all
    // the sources routed there.
    lod.OnSoundFade.Add(this, &Zolt_Audio::SetFade);
}
