// What each of the player's commands does to the car being driven.

#include <fmt/format.h>

#include "vehicle/addons/recorder.h"
#include "vehicle/addons/trailer.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/core/events.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/settings.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/input/car_input.h"
#include "vehicle/input/input_manager.h"
#include "vehicle/lights/lights.h"

namespace {

using TransmissionType = Zolt_Gearbox::TransmissionType;

std::string Flip(bool& flag, std::string_view label) {
    flag = !flag;
    return fmt::format("Switched {} To {}", label, flag ? "True" : "False");
}

std::string ToggleEngine(Zolt_Engine& engine) {
    if (engine.engineRunning) {
        engine.StopEngine();
        return "Killing Engine";
    }
    engine.StartEngine();
    return "Starting Engine";
}

std::string StopEngine(Zolt_Engine& engine) {
    engine.StopEngine();
    return "Stopped Engine";
}

std::string ShiftUp(Zolt_Gearbox& gearbox) {
    gearbox.ShiftUp();
    return "Shifted Up";
}

std::string ShiftDown(Zolt_Gearbox& gearbox) {
    gearbox.ShiftDown();
    return "Shifted Down";
}

std::string ChooseTransmission(Zolt_Gearbox& gearbox, TransmissionType type) {
    gearbox.transmissionType = type;
    return "Automatic Gearbox = " + Value::Of(type).ToString();
}

std::string MoveSelector(Zolt_Gearbox& gearbox, Zolt_Gearbox::SemiAutomaticDNRPGear position) {
    gearbox.transmissionType = TransmissionType::Automatic_DNRP;
    gearbox.automaticGearSelector = position;
    return "Automatic Gearbox = " + Value::Of(position).ToString();
}

std::string DetachTrailer(Zolt_OtherAddons& addons) {
    const Ref<Zolt_TrailerAttacher> hitch = addons.TrailAttacher();
    if (!hitch || !hitch->attachedTrailer) return {};
    hitch->attachedTrailer->DetachTrailer();
    return "Trailer Detached";
}

auto PressOnRecorder(void (Zolt_Recorder::*button)()) {
    return [button](Zolt_OtherAddons& addons) {
        if (const Ref<Zolt_Recorder> recorder = addons.Recorder()) (*recorder.*button)();
        return std::string();  // The recorder speaks for itself.
    };
}

/// Flips one of the three indicator switches, and turns the others off.
auto FlipIndicators(bool Zolt_Lights::*chosen, const char* label) {
    return [chosen, label](Zolt_Lights& lights) {
        const bool wasOn = lights.*chosen;
        lights.indicatorsLeft = lights.indicatorsRight = lights.indicatorsAll = false;
        lights.*chosen = wasOn;
        return Flip(lights.*chosen, label);
    };
}

}  // namespace

template <class Part, class Act, class... Args>
void Zolt_Input::Obey(Event<Args...>& command, Act act) {
    command.Add(this, [this, act](Args... args) {
        const Ref<Part> part = PlayerIsDriving() ? CarController()->Part<Part>() : nullptr;
        if (!part) return;
        const std::string report = act(*part, args...);
        const bool wanted = ZoltSettings() && ZoltSettings()->useInputDebugger;
        if (wanted && !report.empty()) Zolt_Events::OnZoltUIInformer->Raise(report);
    });
}

template <class Part>
void Zolt_Input::ObeySwitch(Event<>& command, bool Part::*flag, const char* label) {
    Obey<Part>(command, [flag, label](Part& part) { return Flip(part.*flag, label); });
}

void Zolt_Input::ListenToCommands() {
    using Commands = Zolt_InputManager;
    Obey<Zolt_Engine>(*Commands::OnStartEngine, ToggleEngine);
    Obey<Zolt_Engine>(*Commands::OnStopEngine, StopEngine);

    Obey<Zolt_Gearbox>(*Commands::OnGearShiftedUp, ShiftUp);
    Obey<Zolt_Gearbox>(*Commands::OnGearShiftedDown, ShiftDown);
    Obey<Zolt_Gearbox>(*Commands::OnGearToggle, ChooseTransmission);
    Obey<Zolt_Gearbox>(*Commands::OnAutomaticGear, MoveSelector);

    Obey<Zolt_OtherAddons>(*Commands::OnTrailerDetach, DetachTrailer);
    Obey<Zolt_OtherAddons>(*Commands::OnRecord, PressOnRecorder(&Zolt_Recorder::Record));
    Obey<Zolt_OtherAddons>(*Commands::OnReplay, PressOnRecorder(&Zolt_Recorder::Play));

    ObeySwitch(*Commands::OnABS, &Zolt_Stability::ABS, "ABS");
    ObeySwitch(*Commands::OnESP, &Zolt_Stability::ESP, "ESP");
    ObeySwitch(*Commands::OnTCS, &Zolt_Stability::TCS, "TCS");
    ObeySwitch(*Commands::OnSteeringHelper, &Zolt_Stability::steeringHelper, "Steering Helper");
    ObeySwitch(*Commands::OnTractionHelper, &Zolt_Stability::tractionHelper, "Traction Helper");
    ObeySwitch(*Commands::OnAngularDragHelper, &Zolt_Stability::angularDragHelper, "Angular Drag Helper");
    ObeySwitch(*Commands::OnTurnHelper, &Zolt_Stability::turnHelper, "Turn Helper");

    ObeySwitch(*Commands::OnPressedLowBeamLights, &Zolt_Lights::lowBeamHeadlights, "Low Beam Lights");
    ObeySwitch(*Commands::OnPressedHighBeamLights, &Zolt_Lights::highBeamHeadlights, "High Beam Lights");
    Obey<Zolt_Lights>(*Commands::OnPressedLeftIndicatorLights,
                      FlipIndicators(&Zolt_Lights::indicatorsLeft, "Left Indicators"));
    Obey<Zolt_Lights>(*Commands::OnPressedRightIndicatorLights,
                      FlipIndicators(&Zolt_Lights::indicatorsRight, "Right Indicators"));
    Obey<Zolt_Lights>(*Commands::OnPressedIndicatorLights,
                      FlipIndicators(&Zolt_Lights::indicatorsAll, "All Indicators"));
}
