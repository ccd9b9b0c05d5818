/*
 * Connects the menu's upgrade buttons and suspension sliders to the player's car. Each control
 * carries an enum value that picks a row of member pointers from a table, so one class serves all
 * the upgrades and another all the settings. A press or a slider move goes through the matching
 * manager, and the control then refreshes what it shows. The car is looked up anew each time, so a
 * control does not hold on to an old one.
 */
#include "vehicle/customization/tuning_controls.h"

#include "engine/core/number_format.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "vehicle/customization/customization_manager.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/customization/upgrades.h"

namespace {

using Upgrades = Zolt_VehicleUpgrade_UpgradeManager;
using Setup = Zolt_VehicleUpgrade_CustomizationManager;
using Data = Zolt_CustomizationData;

// Pairs the reading and the raising of one upgrade, to be invoked on whichever manager the
// player's car has.
struct UpgradeAccess {
    int (Upgrades::*level)();
    void (Upgrades::*raise)();
};

/// By `UpgradeClass`.
constexpr std::array<UpgradeAccess, 4> kUpgrades{{
    {&Upgrades::EngineLevel, &Upgrades::UpgradeEngine},
    {&Upgrades::HandlingLevel, &Upgrades::UpgradeHandling},
    {&Upgrades::BrakeLevel, &Upgrades::UpgradeBrake},
    {&Upgrades::SpeedLevel, &Upgrades::UpgradeSpeed},
}};

// Reading takes the number straight from the loadout's data, while writing goes through the
// manager's setter.
struct SettingAccess {
    float Data::*value;
    void (Setup::*set)(float);
};

/// By `CustomizationClass`.
constexpr std::array<SettingAccess, 10> kSettings{{
    {&Data::cambersFront, &Setup::SetFrontCambers},
    {&Data::cambersRear, &Setup::SetRearCambers},
    {&Data::suspensionSpringForceFront, &Setup::SetFrontSuspensionsSpringForce},
    {&Data::suspensionSpringForceRear, &Setup::SetRearSuspensionsSpringForce},
    {&Data::suspensionDistanceFront, &Setup::SetFrontSuspensionsDistances},
    {&Data::suspensionDistanceRear, &Setup::SetRearSuspensionsDistances},
    {&Data::suspensionDamperFront, &Setup::SetFrontSuspensionsSpringDamper},
    {&Data::suspensionDamperRear, &Setup::SetRearSuspensionsSpringDamper},
    {&Data::suspensionTargetFront, &Setup::SetFrontSuspensionsTargetPos},
    {&Data::suspensionTargetRear, &Setup::SetRearSuspensionsTargetPos},
}};

// The enum value is the row index, so the table must keep the enum's order: Handling is 1 and
// finds the handling row. A value past the end makes `at` throw.
const UpgradeAccess& AccessTo(Zolt_UI_Upgrade::UpgradeClass kind) { return kUpgrades.at(static_cast<size_t>(kind)); }

const SettingAccess& AccessTo(Zolt_UI_CustomizationSlider::CustomizationClass kind) {
    return kSettings.at(static_cast<size_t>(kind));
}

}  // namespace

void Zolt_UI_Upgrade::OnClick() {
    if (const auto manager = PlayersManager<Upgrades>()) std::invoke(AccessTo(upgradeClass).raise, *manager);
    // Refreshes even if nothing was raised, which keeps the button right at the top level.
    ShowLevel();
}

void Zolt_UI_Upgrade::ShowLevel() const {
    const auto manager = PlayersManager<Upgrades>();
    if (!manager) return;
    const int level = std::invoke(AccessTo(upgradeClass).level, *manager);
    if (levelText) levelText->text = std::to_string(level);
    // At level 4 one more press is possible; at 5 the button goes dead.
    if (const Ref<Selectable> button = Owner().Get<Selectable>())
        button->interactable = level < Zolt_PerformanceUpgrade::kTopLevel;
}

void Zolt_UI_Upgrade::Describe(TypeBuilder<Zolt_UI_Upgrade>& type) {
    using Self = Zolt_UI_Upgrade;
    type.Field("upgradeClass", &Self::upgradeClass)
        .Field("levelText", &Self::levelText)
        .Method("OnClick", &Self::OnClick);
}

// Replaces any slider assigned beforehand with the one on this object.
void Zolt_UI_CustomizationSlider::OnCreate() { slider = Owner().Get<Slider>(); }

void Zolt_UI_CustomizationSlider::OnEnable() {
    const Ref<Zolt_Customizer> customizer = Zolt_Customizer::OfPlayerVehicle();
    // Without a customizable car the slider and its text stay as they were.
    if (!customizer) return;
    // Set without notifying, so that showing the stored value does not come back through OnSlider
    // and set it on the car again.
    slider->SetValueWithoutNotify(customizer->GetLoadout().customizationData.*AccessTo(customizationClass).value);
    ShowValue();
}

void Zolt_UI_CustomizationSlider::OnSlider(float value) {
    if (const auto manager = PlayersManager<Setup>()) std::invoke(AccessTo(customizationClass).set, *manager, value);
    ShowValue();
}

void Zolt_UI_CustomizationSlider::ShowValue() const {
    if (!sliderValue) return;
    // Only the text is scaled, not the value given to the car: 0.2 with a scale of 100 and the
    // unit " cm" reads "20 cm".
    sliderValue->text = NumberFormat::F0(slider->Value() * valueScale) + unit;
}

void Zolt_UI_CustomizationSlider::Describe(TypeBuilder<Zolt_UI_CustomizationSlider>& type) {
    using Self = Zolt_UI_CustomizationSlider;
    type.Field("customizationClass", &Self::customizationClass)
        .Field("slider", &Self::slider)
        .Field("sliderValue", &Self::sliderValue)
        .Field("valueScale", &Self::valueScale)
        .Field("unit", &Self::unit)
        .Method("OnSlider", &Self::OnSlider);
}
