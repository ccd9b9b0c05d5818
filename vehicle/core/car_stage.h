#pragma once

#include <array>
#include <cstdint>

/// A stage of a car's step, or of its frame. A part joins the stages it works in when it registers with its car
/// (`Zolt_CarController::JoinStage`), and the car calls the part's `StepIn` with each of them. The stages named
/// `Note...` have the parts write what they did into the car's summary: every live part that joined is asked, switched
/// off or not. The others run only the parts that are enabled and have started.
enum class Zolt_Stage : uint8_t {
    NoteDrivetrain,     ///< The engine, the gearbox and the car's differential give their state and torques.
    NoteSpeed,          ///< The car measures its speed along its nose.
    Input,              ///< The input shapes the driver's asks.
    NotePlayerInputs,   ///< The input gives the asks as the player made them.
    AxleInputs,         ///< The axles take the asks.
    NoteVehicleInputs,  ///< The engine, the clutch, the gearbox, the NOS and the axles give the inputs they apply.
    NoteWheelSpeeds,    ///< The car works out the speeds of its driven wheels and its gears.
    Engine,
    Clutch,
    Gearbox,
    Differentials,
    Axles,
    Aids,  ///< The stability aids.
    Wheels,
    AeroDynamics,
    NoteLights,  ///< Once a frame, outside the step: the lights give which of them shine.
    Count,
};

inline constexpr size_t kZoltStageCount = static_cast<size_t>(Zolt_Stage::Count);

/// One physics step of a car, in order. The input is shaped by the car as it stands at the start of the step; then
/// each link of the drivetrain hands its torque to the next, and the wheels apply what the axles and the aids asked of
/// them. The last note leaves the summary showing, between steps, what this step produced.
inline constexpr std::array kZoltStep{
    Zolt_Stage::NoteDrivetrain, Zolt_Stage::NoteSpeed,
    Zolt_Stage::Input,          Zolt_Stage::NotePlayerInputs,
    Zolt_Stage::AxleInputs,     Zolt_Stage::NoteVehicleInputs,
    Zolt_Stage::NoteDrivetrain, Zolt_Stage::NoteWheelSpeeds,
    Zolt_Stage::Engine,         Zolt_Stage::Clutch,
    Zolt_Stage::Gearbox,        Zolt_Stage::Differentials,
    Zolt_Stage::Axles,          Zolt_Stage::Aids,
    Zolt_Stage::Wheels,         Zolt_Stage::AeroDynamics,
    Zolt_Stage::NoteDrivetrain,
};

/// Whether the stage only has the parts write into the summary.
constexpr bool IsNote(Zolt_Stage stage) {
    switch (stage) {
        case Zolt_Stage::NoteDrivetrain:
        case Zolt_Stage::NoteSpeed:
        case Zolt_Stage::NotePlayerInputs:
        case Zolt_Stage::NoteVehicleInputs:
        case Zolt_Stage::NoteWheelSpeeds:
        case Zolt_Stage::NoteLights: return true;
        default: return false;
    }
}
