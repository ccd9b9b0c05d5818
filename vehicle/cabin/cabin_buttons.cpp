/*
 * Connects cabin buttons to the player's car and shows whether what they switch is on.
 * Zolt_CabinButton subscribes to the click and passes the current car to OnClick, and
 * Zolt_TwoStateButton swaps two objects to show the state. Most buttons read that state back each
 * frame, so changes made elsewhere show up as well; the siren button updates on a click or when
 * enabled. The drift toggle subscribes by itself, because it works on the global behaviour preset
 * and needs no car.
 */
#include "vehicle/cabin/cabin_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "vehicle/addons/jump_mode.h"
#include "vehicle/addons/police_lights.h"
#include "vehicle/cabin/exterior_mirror.h"
#include "vehicle/cabin/wipers.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/core/events.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/zolt.h"
#include "vehicle/input/input_manager.h"

namespace {

// These are compared with behaviorSelectedIndex and passed to SetBehavior, so they must match the
// positions of the presets.
constexpr int kNormalPreset = 0;
constexpr int kDriftPreset = 1;

/// A command, and the flag of `State` that shows whether what it switches is on.
template <class State>
struct SwitchCommand {
    // Takes no car: the command goes through the input manager, and only the flag is read from an
    // object.
    void (*flip)();
    bool State::*isOn;
};

/// In the order of `Zolt_LightButton::Switch`.
constexpr std::array<SwitchCommand<Zolt_CarSummary>, 5> kLightSwitches{{
    {Zolt_InputManager::LowBeamHeadlights, &Zolt_CarSummary::lowBeamLights},
    {Zolt_InputManager::HighBeamHeadlights, &Zolt_CarSummary::highBeamLights},
    {Zolt_InputManager::IndicatorLeftlights, &Zolt_CarSummary::indicatorsLeftLights},
    {Zolt_InputManager::IndicatorRightlights, &Zolt_CarSummary::indicatorsRightLights},
    {Zolt_InputManager::Indicatorlights, &Zolt_CarSummary::indicatorsAllLights},
}};

/// In the order of `Zolt_AidButton::Aid`.
constexpr std::array<SwitchCommand<Zolt_Stability>, 7> kAidSwitches{{
    {Zolt_InputManager::ABS, &Zolt_Stability::ABS},
    {Zolt_InputManager::ESP, &Zolt_Stability::ESP},
    {Zolt_InputManager::TCS, &Zolt_Stability::TCS},
    {Zolt_InputManager::SteeringHelper, &Zolt_Stability::steeringHelper},
    {Zolt_InputManager::TractionHelper, &Zolt_Stability::tractionHelper},
    {Zolt_InputManager::AngularDragHelper, &Zolt_Stability::angularDragHelper},
    {Zolt_InputManager::TurnHelper, &Zolt_Stability::turnHelper},
}};

// Looked up afresh on each use, so the buttons follow a change of car. The result can be null.
Ref<Zolt_CarController> PlayerCar() { return Zolt_SceneManager::Instance()->activePlayerVehicle; }

/// A car carries every siren that it could be given, and all but the fitted one are inactive.
Ref<Zolt_PoliceLights> SirenOf(const Zolt_CarController& car) {
    // The active siren is tried first, since a search that includes inactive ones could return one
    // that is not fitted. The result is null if the car has none at all.
    const Ref<Zolt_PoliceLights> fitted = car.Owner().GetInChildren<Zolt_PoliceLights>();
    return fitted ? fitted : car.Owner().GetInChildren<Zolt_PoliceLights>(Include::Inactive);
}

}  // namespace

void Zolt_CabinButton::OnCreate() {
    Owner().Get<Button>()->onClick.Add(this, [this] {
        // Without a player's car the click does nothing, so each OnClick can rely on having one.
        if (const Ref<Zolt_CarController> car = PlayerCar()) OnClick(*car);
    });
}

void Zolt_TwoStateButton::Show(bool on) {
    offMode->SetActive(!on);
    onMode->SetActive(on);
}

void Zolt_TwoStateButton::Describe(TypeBuilder<Zolt_TwoStateButton>& type) {
    type.Field("offMode", &Zolt_TwoStateButton::offMode).Field("onMode", &Zolt_TwoStateButton::onMode);
}

void Zolt_MirrorButton::OnClick(Zolt_CarController& car) {
    // Each mirror is flipped from its own state, so mirrors that differ go on differing.
    for (const Ref<Zolt_ExteriorMirror> mirror : car.Owner().GetAllInChildren<Zolt_ExteriorMirror>())
        mirror->SetState(!mirror->IsOpened());
}

void Zolt_MirrorButton::OnFrame() {
    // Here "on" means folded, hence the negation.
    if (const auto mirror = mirror_.Get()) Show(!mirror->IsOpened());
}

void Zolt_WiperButton::OnClick(Zolt_CarController& car) {
    // Looks on the car's own object only, not on its children.
    if (const auto wipers = car.Owner().Get<Zolt_WiperController>()) wipers->IsRunning = !wipers->IsRunning;
}

void Zolt_WiperButton::OnFrame() {
    if (const auto wipers = wipers_.Get()) Show(wipers->IsRunning);
}

void Zolt_JumpModeButton::OnClick(Zolt_CarController&) {
    // The car is not used: the same jump_ serves both the click and the display.
    if (const auto jump = jump_.Get()) jump->IsJumping() ? jump->DisableJumpMode() : jump->EnableJumpMode();
}

void Zolt_JumpModeButton::OnFrame() {
    if (const auto jump = jump_.Get()) Show(jump->IsJumping());
}

void Zolt_SirenButton::OnClick(Zolt_CarController& car) {
    const Ref<Zolt_PoliceLights> siren = SirenOf(car);
    if (!siren) return;
    // Any mode other than On counts as off, so the click turns the siren on.
    const bool on = siren->sirenMode != Zolt_PoliceLights::SirenMode::On;
    siren->SetSiren(on);
    Show(on);
    // An inactive siren is one that is not fitted. Its mode is still switched and the button shows
    // it, but the player is told why nothing happens.
    if (on && !siren->Owner().ActiveInHierarchy())
        Zolt_Events::OnZoltUIInformer->Raise(LocalizedString("cabin.no_siren").Resolve());
}

/// The car or its siren may have been changed while the button was hidden.
void Zolt_SirenButton::OnEnable() {
    // With no car or no siren the button shows off.
    const Ref<Zolt_PoliceLights> siren = PlayerCar() ? SirenOf(*PlayerCar()) : nullptr;
    Show(siren && siren->sirenMode == Zolt_PoliceLights::SirenMode::On);
}

void Zolt_EngineToggle::OnClick(Zolt_CarController& car) { car.SetEngine(!car.engineRunning); }

void Zolt_EngineToggle::OnFrame() {
    if (const Ref<Zolt_CarController> car = PlayerCar()) Show(car->engineRunning);
}

// The enum value is the index into the table, so both must keep the same order. A value beyond the
// table makes at() throw std::out_of_range.
void Zolt_LightButton::OnClick(Zolt_CarController&) { kLightSwitches.at(static_cast<size_t>(works)).flip(); }

void Zolt_LightButton::OnFrame() {
    // Unary * binds tighter than .*, so this reads the flag from the car itself. The flag belongs
    // to Zolt_CarSummary, which must therefore remain a base of the controller.
    if (const Ref<Zolt_CarController> car = PlayerCar()) Show(*car.*kLightSwitches.at(static_cast<size_t>(works)).isOn);
}

void Zolt_LightButton::Describe(TypeBuilder<Zolt_LightButton>& type) {
    type.Base<Zolt_TwoStateButton>().Field("works", &Zolt_LightButton::works);
}

void Zolt_AidButton::OnClick(Zolt_CarController&) { kAidSwitches.at(static_cast<size_t>(works)).flip(); }

void Zolt_AidButton::OnFrame() {
    const Ref<Zolt_CarController> car = PlayerCar();
    // Without a car or its stability component, the button keeps showing its last state.
    if (const Ref<Zolt_Stability> aids = car ? car->Stability() : nullptr)
        Show(*aids.*kAidSwitches.at(static_cast<size_t>(works)).isOn);
}

void Zolt_AidButton::Describe(TypeBuilder<Zolt_AidButton>& type) {
    type.Base<Zolt_TwoStateButton>().Field("works", &Zolt_AidButton::works);
}

void Zolt_DriftModeToggle::OnCreate() {
    Owner().Get<Button>()->onClick.Add(this, [] {
        // Preset 0 goes to 1, and any other preset goes back to 0.
        const bool normal = Zolt_Settings::Instance()->behaviorSelectedIndex == kNormalPreset;
        Zolt::SetBehavior(normal ? kDriftPreset : kNormalPreset);
    });
    // The click handler does not refresh the display itself; it relies on this event, which also
    // covers changes made elsewhere.
    Zolt_Events::OnBehaviorChanged->Add(this, [this] { Refresh(); });
    // The event reports only changes, so the starting state has to be shown here.
    Refresh();
}

void Zolt_DriftModeToggle::Refresh() {
    const int preset = Zolt_Settings::Instance()->behaviorSelectedIndex;
    // Under a preset that is neither of the two, both objects are hidden.
    normalMode->SetActive(preset == kNormalPreset);
    driftMode->SetActive(preset == kDriftPreset);
}

void Zolt_DriftModeToggle::Describe(TypeBuilder<Zolt_DriftModeToggle>& type) {
    type.Field("normalMode", &Zolt_DriftModeToggle::normalMode).Field("driftMode", &Zolt_DriftModeToggle::driftMode);
}
