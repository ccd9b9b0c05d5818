// What each of the player's commands does to the car being driven.

#include <fmt/format.h>

#include "vehicle/chassis/stability.h"
#include "vehicle/core/events.h"
#include "vehicle/core/settings.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/car_input.h"
#include "vehicle/input/input_manager.h"

namespace {

using TransmissionType = Zolt_Gearbox::TransmissionType;

// The flag is read before the call, so the text tells what was asked of the engine, not whether it
// then caught.
std::string ToggleEngine(Zolt_Engine& engine) {
    if (engine.engineRunning) {
        engine.StopEngine();
        return "Killing Engine";
    }
    engine.StartEngine();
    return "Starting Engine";
}

// Unlike ToggleEngine this does not look at engineRunning, so a repeated command gives the same
// call and text.
std::string StopEngine(Zolt_Engine& engine) {
    engine.StopEngine();
    return "Stopped Engine";
}

// The text does not depend on whether the gearbox could take another gear.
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

// The selector counts in the Automatic_DNRP type, so moving it also switches the gearbox to that
// type, whichever was chosen before.
std::string MoveSelector(Zolt_Gearbox& gearbox, Zolt_Gearbox::SemiAutomaticDNRPGear position) {
    gearbox.transmissionType = TransmissionType::Automatic_DNRP;
    gearbox.automaticGearSelector = position;
    return "Automatic Gearbox = " + Value::Of(position).ToString();
}

}  // namespace

// Changes the caller's flag in place and reports the new value: ABS that was on gives "Switched
// ABS To False".
std::string Zolt_Input::Flip(bool& flag, std::string_view label) {
    flag = !flag;
    return fmt::format("Switched {} To {}", label, flag ? "True" : "False");
}

void Zolt_Input::Report(const std::string& report) {
    // Without settings nothing is shown. An empty report is dropped as well, so a command can stay
    // silent.
    const bool wanted = ZoltSettings() && ZoltSettings()->useInputDebugger;
    if (wanted && !report.empty()) Zolt_Events::OnZoltUIInformer->Raise(report);
}

void Zolt_Input::ListenToCommands() {
    using Commands = Zolt_InputManager;
    // The start command is a toggle: given while the engine runs, it stops it. OnStopEngine can
    // just stop.
    Obey<Zolt_Engine>(*Commands::OnStartEngine, ToggleEngine);
    Obey<Zolt_Engine>(*Commands::OnStopEngine, StopEngine);

    Obey<Zolt_Gearbox>(*Commands::OnGearShiftedUp, ShiftUp);
    Obey<Zolt_Gearbox>(*Commands::OnGearShiftedDown, ShiftDown);
    Obey<Zolt_Gearbox>(*Commands::OnGearToggle, ChooseTransmission);
    Obey<Zolt_Gearbox>(*Commands::OnAutomaticGear, MoveSelector);

    // Each switch names a flag of Zolt_Stability by member pointer, with the label for its report.
    // A new aid needs one more line here and no handler of its own.
    ObeySwitch(*Commands::OnABS, &Zolt_Stability::ABS, "ABS");
    ObeySwitch(*Commands::OnESP, &Zolt_Stability::ESP, "ESP");
    ObeySwitch(*Commands::OnTCS, &Zolt_Stability::TCS, "TCS");
    ObeySwitch(*Commands::OnSteeringHelper, &Zolt_Stability::steeringHelper, "Steering Helper");
    ObeySwitch(*Commands::OnTractionHelper, &Zolt_Stability::tractionHelper, "Traction Helper");
    ObeySwitch(*Commands::OnAngularDragHelper, &Zolt_Stability::angularDragHelper, "Angular Drag Helper");
    ObeySwitch(*Commands::OnTurnHelper, &Zolt_Stability::turnHelper, "Turn Helper");
}
