#pragma once

#include "vehicle/core/component.h"

class Slider;
class Text;

/// Raises one upgrade of the player's car, free of charge, and shows its level.
class Zolt_UI_Upgrade final : public Zolt_UIComponent {
public:
    enum class UpgradeClass { Engine, Handling, Brake, Speed };

    UpgradeClass upgradeClass = UpgradeClass::Engine;
    Ref<Text> levelText;

    void OnClick();

    static void Describe(TypeBuilder<Zolt_UI_Upgrade>& type);

private:
    void OnEnable() override { ShowLevel(); }
    /// A part at the top level can go no higher, and its button shows it.
    void ShowLevel() const;
};

/// Ties the slider on its object to one suspension value of the player's car.
class Zolt_UI_CustomizationSlider final : public Zolt_UIComponent {
public:
    enum class CustomizationClass {
        Cambers_Front,
        Cambers_Rear,
        SuspensionSprings_Front,
        SuspensionSprings_Rear,
        SuspensionDistances_Front,
        SuspensionDistances_Rear,
        SuspensionDampers_Front,
        SuspensionDampers_Rear,
        SuspensionTargets_Front,
        SuspensionTargets_Rear,
    };

    CustomizationClass customizationClass = CustomizationClass::Cambers_Front;
    Ref<Slider> slider;
    Ref<Text> sliderValue;  ///< In whole numbers. Optional.
    /// The shown number is the value times this, so that one in metres can read in centimetres.
    float valueScale = 1;
    /// Follows the shown number, with any space before it, as in "27 kN/m" or "-3°".
    std::string unit;

    void OnSlider(float value);

    static void Describe(TypeBuilder<Zolt_UI_CustomizationSlider>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowValue() const;
};
