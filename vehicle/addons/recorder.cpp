/*
 * Stores the car's inputs and motion once per physics step, and plays them back at the same pace.
 * Record and Play both go through Stop first, so one mode gives way cleanly to the other and
 * overridden inputs are handed back. The recorded steps outlive a replay and can be played again.
 */
#include "vehicle/addons/recorder.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/localization.h"
#include "vehicle/core/events.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/input/car_input.h"
#include "vehicle/input/input_manager.h"

namespace {

/// The keys' texts name R and P; on a touch screen, where the player has neither, the toast says only what happened.
void Announce(const std::string& key) {
    const LocalizedString text{Input::TouchInUse() ? key + ".touch" : key};
    Zolt_Events::OnZoltUIInformer->Raise(text.Resolve());
}

}  // namespace

void Zolt_Recorder::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

void Zolt_Recorder::OnCreate() {
    Zolt_Component::OnCreate();
    const Ref<Zolt_Input> input = CarController() ? CarController()->Inputs() : nullptr;
    if (!input) return;
    const auto press = [](void (Zolt_Recorder::*button)()) {
        // Looks the recorder up at each press instead of holding on to one, and does nothing if
        // the car has none.
        return [button](Zolt_OtherAddons& addons) {
            if (const Ref<Zolt_Recorder> recorder = addons.Recorder()) (*recorder.*button)();
            return std::string();  // The recorder speaks for itself.
        };
    };
    input->Obey<Zolt_OtherAddons>(*Zolt_InputManager::OnRecord, press(&Zolt_Recorder::Record));
    input->Obey<Zolt_OtherAddons>(*Zolt_InputManager::OnReplay, press(&Zolt_Recorder::Play));
}

void Zolt_Recorder::Record() {
    // Read before Stop, which resets the mode.
    const bool wasRecording = mode_ == Mode::Record;
    Stop();
    if (wasRecording) return Announce("vehicle.recorded");
    // Only a new recording discards the old one; ending a recording keeps its steps for Play.
    steps_.clear();
    mode_ = Mode::Record;
    Announce("vehicle.recording");
}

void Zolt_Recorder::Play() {
    const bool wasPlaying = mode_ == Mode::Play;
    Stop();
    // Pressing Play during a recording ends it and replays what it holds so far. The check for
    // steps also protects PlayStep, which reads one without looking.
    if (wasPlaying || steps_.empty()) return;
    nextStep_ = 0;
    mode_ = Mode::Play;
    Announce("vehicle.replaying");
}

void Zolt_Recorder::Stop() {
    // Only a replay overrides the inputs, so ending a recording, or stopping when neutral, leaves
    // them alone.
    if (std::exchange(mode_, Mode::Neutral) != Mode::Play) return;
    if (const Ref<Zolt_Input> input = CarController()->Inputs()) input->DisableOverrideInputs();
}

void Zolt_Recorder::OnPhysicsStep() {
    if (mode_ == Mode::Neutral) return;
    Zolt_CarController& car = *CarController();
    if (!car.canControl || !car.Inputs()) return Stop();
    mode_ == Mode::Record ? RecordStep(car) : PlayStep(car);
}

void Zolt_Recorder::RecordStep(Zolt_CarController& car) {
    const Rigidbody& body = *car.Rigid();
    steps_.push_back({car.Inputs()->inputs, car.Owner().WorldPose(), body.Velocity(), body.AngularVelocity()});
    // With a step of 0.02 seconds, 300 seconds make 15000 steps. Reaching the limit ends the
    // recording without a toast.
    if (RecordedSeconds() >= maxSeconds) Stop();
}

void Zolt_Recorder::PlayStep(Zolt_CarController& car) {
    const Step& step = steps_[nextStep_++];
    car.Inputs()->OverrideInputs(step.inputs);
    car.Owner().SetWorldPose(step.pose);
    car.Rigid()->SetVelocity(step.velocity);
    car.Rigid()->SetAngularVelocity(step.angularVelocity);
    // Stopping right after the last step keeps the index in range for the next call.
    if (nextStep_ == steps_.size()) Stop();
}

void Zolt_Recorder::Describe(TypeBuilder<Zolt_Recorder>& type) {
    type.Base<Zolt_Component>()
        .Field("maxSeconds", &Zolt_Recorder::maxSeconds)
        .Property("mode", &Zolt_Recorder::CurrentMode)
        .Property("RecordedSeconds", &Zolt_Recorder::RecordedSeconds)
        .Method("Record", &Zolt_Recorder::Record)
        .Method("Play", &Zolt_Recorder::Play)
        .Method("Stop", &Zolt_Recorder::Stop);
}
