/*
 * Turns devices into one `Zolt_Inputs` record and a set of command events. Before each frame's
 * physics steps `ReadDevices` fills the record from a single source: on-screen controls, the
 * action asset or the legacy axes. Where keys steer through the action asset, it sets only a
 * target, and `OnPhysicsStep` moves the steering towards it. Commands bypass the record: action
 * listeners or the legacy key table raise the manager's static events directly. An override stops
 * both the reading and the easing.
 */
#include "vehicle/input/input_manager.h"

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/frame_phase.h"
#include "vehicle/core/settings.h"
#include "vehicle/input/character_input_actions.h"
#include "vehicle/input/input_actions.h"

namespace {

using Manager = Zolt_InputManager;

/// Before the cars, which would otherwise obey the previous frame's input.
constexpr int kExecutionOrder = -20;

// Makes one on/off command of an action's two events: true when it is performed, false when it is
// canceled. Without the second listener the command would stay on after release.
void BindHold(InputAction& action, void (*command)(bool)) {
    action.performed.Add([command] { command(true); });
    action.canceled.Add([command] { command(false); });
}

/// The listeners belong to no scene's manager, so they serve all of them.
struct BoundActions {
    BoundActions() {
        actions.Enable();
        actions.Vehicle.StartStopEngine.performed.Add(Manager::StartEngine);
        actions.Vehicle.LowBeamLights.performed.Add(Manager::LowBeamHeadlights);
        actions.Vehicle.HighBeamLights.performed.Add(Manager::HighBeamHeadlights);
        actions.Vehicle.IndicatorLeft.performed.Add(Manager::IndicatorLeftlights);
        actions.Vehicle.IndicatorRight.performed.Add(Manager::IndicatorRightlights);
        actions.Vehicle.IndicatorHazard.performed.Add(Manager::Indicatorlights);
        actions.Vehicle.GearShiftUp.performed.Add(Manager::GearShiftUp);
        actions.Vehicle.GearShiftDown.performed.Add(Manager::GearShiftDown);
        actions.Vehicle.TrailerDetach.performed.Add(Manager::TrailDetach);
        actions.Camera.ChangeCamera.performed.Add(Manager::ChangeCamera);
        actions.Optional.Record.performed.Add(Manager::Record);
        actions.Optional.Replay.performed.Add(Manager::Replay);
        BindHold(actions.Camera.LookBack, Manager::LookBackCamera);
        BindHold(actions.Camera.Hold, Manager::HoldOrbitCamera);
    }

    Zolt_InputActions actions;
};

PerRun<BoundActions> bound;

// The values pass on as the actions give them, while `ReadLegacyAxes` clamps its own.
Zolt_Inputs ReadActions(const Zolt_InputActions& actions) {
    return {.throttleInput = actions.Vehicle.Throttle.ReadFloat(),
            .brakeInput = actions.Vehicle.Brake.ReadFloat(),
            .steerInput = actions.Vehicle.Steering.ReadFloat(),
            .handbrakeInput = actions.Vehicle.Handbrake.ReadFloat(),
            .clutchInput = actions.Vehicle.Clutch.ReadFloat(),
            .nosInput = actions.Vehicle.NOS.ReadFloat(),
            .mouseInput = actions.Camera.Orbit.ReadVec2()};
}

/// Making the actions binds each one that the code names, and throws at one that the file lacks.
template <class Actions>
void RequireActions(std::string_view file) {
    // A `FatalError` goes through as it is. Another exception gains the file's full path in front,
    // since its own text need not say which asset was being read.
    try {
        // Made only for what its constructor checks, then dropped. It is never enabled and gets no
        // listeners, so it raises no commands.
        const Actions actions;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("{}: {}", (Resources::Directory() / file).string(), error.what()));
    }
}

// The brake axis counts downwards: -0.7 gives a brake of 0.7, while 0.7 is negated and clamped to
// 0. Steering keeps its sign, so it is clamped to both sides.
Zolt_Inputs ReadLegacyAxes() {
    return {.throttleInput = Clamp01(Input::Axis("Zolt_Throttle")),
            .brakeInput = Clamp01(-Input::Axis("Zolt_Brake")),
            .steerInput = std::clamp(Input::Axis("Zolt_Steering"), -1.0f, 1.0f),
            .handbrakeInput = Clamp01(Input::Axis("Zolt_Handbrake")),
            .clutchInput = Clamp01(Input::Axis("Zolt_Clutch")),
            .nosInput = Clamp01(Input::Axis("Zolt_Nos")),
            .mouseInput = {Input::AxisRaw("Mouse X"), Input::AxisRaw("Mouse Y")}};
}

}  // namespace

void RequireInputAssets() {
    Input::RequireAxes({"Zolt_Throttle", "Zolt_Brake", "Zolt_Steering", "Zolt_Handbrake", "Zolt_Clutch", "Zolt_Nos",
                        "Mouse X", "Mouse Y"});  // Those that `ReadLegacyAxes` reads.
    // The first failure throws, so a fault in this asset is reported before the next one is looked
    // at.
    RequireActions<Zolt_InputActions>("Zolt_InputActions.json");
    RequireActions<Kel_InputActions>("Kel_InputActions.json");
}

namespace {

void RunLegacyCommands() {
    static constexpr std::pair<Key, void (*)()> kCommands[] = {
        {Key::I, Manager::StartEngine},
        {Key::O, Manager::StopEngine},
        {Key::LeftShift, Manager::GearShiftUp},
        {Key::LeftCtrl, Manager::GearShiftDown},
        {Key::C, Manager::ChangeCamera},
        {Key::L, Manager::LowBeamHeadlights},
        {Key::K, Manager::HighBeamHeadlights},
        {Key::Q, Manager::IndicatorLeftlights},
        {Key::E, Manager::IndicatorRightlights},
        {Key::Z, Manager::Indicatorlights},
        {Key::R, Manager::Record},
        {Key::P, Manager::Replay},
        {Key::T, Manager::TrailDetach},
    };
    // The loop does not stop at a match: two keys pressed in the same frame both act, in the order
    // of the table.
    for (const auto& [key, command] : kCommands) {
        if (Input::WasPressed(key)) command();
    }
    // Raised at every call with the key's present state, not just when it changes, so listeners
    // must bear being told the same thing again.
    Manager::LookBackCamera(Input::IsHeld(Key::B));
}

}  // namespace

Zolt_InputActions& Zolt_InputManager::NewInputSystemActions() { return bound->actions; }

// Holds until `DisableOverrideInputs`. The flag matters to `OnPhysicsStep` too, which would
// otherwise ease the keys' steering over the record given here.
void Zolt_InputManager::OverrideInputs(const Zolt_Inputs& overridden) {
    inputs = overridden;
    overrideInputs = true;
}

void Zolt_InputManager::OnCreate() { Owner().SetHiddenInHierarchy(true); }

void Zolt_InputManager::OnEnable() {
    NewInputSystemActions();  // Bound now, so that the next frame's keys already reach the commands.
    OnFramePhase(FramePhase::BeforeSteps).Add(this, &Zolt_InputManager::ReadDevices);
}

// Nothing here clears `inputs`, so the last record read remains while the manager is disabled.
void Zolt_InputManager::OnDisable() { OnFramePhase(FramePhase::BeforeSteps).Remove(this); }

void Zolt_InputManager::ReadDevices() {
    if (overrideInputs) return;
    const Ref<Zolt_Settings> settings = ZoltSettings();
    // Without settings no source can be chosen, and the previous record stands.
    if (!settings) return;
    if (settings->mobileControllerEnabled) {
        inputs = mobileInputs;
        // Stops `OnPhysicsStep` from writing a leftover key steering over the value just taken.
        steeringByKeys_ = false;
    } else if (settings->useNewInputSystem) {
        inputs = ReadActions(NewInputSystemActions());
        inputs.steerInput = FollowSteeringKeys(inputs.steerInput);
    } else {
        inputs = ReadLegacyAxes();
        steeringByKeys_ = false;
        RunLegacyCommands();
    }
}

// Say D is pressed and `steer` is 1: the target becomes 1, but the returned value is still 0, as
// only physics steps move it. Let go at 0.6, `steer` is 0 and neither branch applies, so the keys
// keep the steering while it returns to the middle. Once it gets to 0 they give it up.
float Zolt_InputManager::FollowSteeringKeys(float steer) {
    const bool keyHeld = std::ranges::any_of(std::array{Key::A, Key::D, Key::LeftArrow, Key::RightArrow},
                                             [](Key key) { return Input::IsHeld(key); });
    // While a stick steers, `keySteer_` holds the stick's value. A key pressed then starts from
    // the middle, not from there.
    const float eased = steeringByKeys_ ? keySteer_ : 0;
    if (keyHeld) {
        steeringByKeys_ = true;
    } else if (steer != 0 || eased == 0) {
        steeringByKeys_ = false;  // A stick has taken over, or the keys are done.
    }
    keySteerTarget_ = steer;
    return keySteer_ = steeringByKeys_ ? eased : steer;
}

void Zolt_InputManager::OnPhysicsStep() {
    if (overrideInputs || !steeringByKeys_) return;
    // With steps of 0.02 s and 0.8 s to full lock, each step moves the steering by 0.025, so it
    // gets from 0 to 1 in 40 steps. The lower bound on `seconds` keeps a setting of 0 from
    // dividing by zero; the steering then arrives within a single step of that length.
    const float target = keySteerTarget_;
    const float seconds = target == 0 ? keyCentreSeconds : keySteerSeconds;
    // Across the middle at once, as a driver who changes hands.
    const float from = target * keySteer_ < 0 ? 0 : keySteer_;
    // Both are written: `keySteer_` carries the easing on to the next step and frame, and `inputs`
    // is what others read.
    inputs.steerInput = keySteer_ = MoveTowards(from, target, Time::FixedDelta() / std::max(seconds, 1e-3f));
}

void Zolt_InputManager::Describe(TypeBuilder<Zolt_InputManager>& type) {
    type.ExecutionOrder(kExecutionOrder)
        .Static("Instance", &Manager::Instance)
        .State("inputs", &Manager::inputs)
        .State("overrideInputs", &Manager::overrideInputs)
        .State("mobileInputs", &Manager::mobileInputs)
        .Field("keySteerSeconds", &Manager::keySteerSeconds)
        .Field("keyCentreSeconds", &Manager::keyCentreSeconds);
    // No key or action in this file raises `ToggleGear`, `AutomaticGear`, the four helpers, `ABS`,
    // `ESP` or `TCS`; these depend on other callers.
    type.Method("StartEngine", StartEngine)
        .Method("StopEngine", StopEngine)
        .Method("GearShiftUp", GearShiftUp)
        .Method("GearShiftDown", GearShiftDown)
        .Method("ToggleGear", ToggleGear)
        .Method("AutomaticGear", AutomaticGear)
        .Method("ChangeCamera", ChangeCamera)
        .Method("LookBackCamera", LookBackCamera)
        .Method("HoldOrbitCamera", HoldOrbitCamera)
        .Method("LowBeamHeadlights", LowBeamHeadlights)
        .Method("HighBeamHeadlights", HighBeamHeadlights)
        .Method("IndicatorLeftlights", IndicatorLeftlights)
        .Method("IndicatorRightlights", IndicatorRightlights)
        .Method("Indicatorlights", Indicatorlights)
        .Method("SteeringHelper", SteeringHelper)
        .Method("TractionHelper", TractionHelper)
        .Method("AngularDragHelper", AngularDragHelper)
        .Method("TurnHelper", TurnHelper)
        .Method("ABS", ABS)
        .Method("ESP", ESP)
        .Method("TCS", TCS)
        .Method("Record", Record)
        .Method("Replay", Replay)
        .Method("TrailDetach", TrailDetach);
}
