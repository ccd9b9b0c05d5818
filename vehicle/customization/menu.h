#pragma once

#include "vehicle/core/component.h"

class Button;
class RectTransform;

/// The customization menu: eight panels, of which at most one is open.
class Zolt_UI_Customizer final : public Zolt_UIComponent {
public:
    /// Shared by the wheels and the spoilers.
    Ref<SceneObject> buyButton;
    Ref<Button> closeButton;
    Ref<RectTransform> wheelContent;
    Ref<SceneObject> wheelItem;  ///< A template, with the picture on its first child.
    Ref<RectTransform> spoilerContent;
    Ref<SceneObject> spoilerItem;  ///< A template, with the picture on its second child and the number on its third.

    Ref<SceneObject> paints, wheels, customization, upgrades, spoilers, sirens, decals, neons;
    Ref<Button> paintsButton, wheelsButton, customizationButton, upgradesButton;
    Ref<Button> spoilersButton, sirensButton, decalsButton, neonsButton;
    /// Each is active with its panel.
    Ref<SceneObject> paintsCamera, wheelsCamera, customizationCamera, spoilersCamera;
    /// Likewise, in the order of the panels above. Optional.
    std::vector<Ref<SceneObject>> openMarks;
    /// Pieces of the screen that cannot be used behind the menu, and are hidden while it shows.
    std::vector<Ref<SceneObject>> covered;

    void OpenCustomizationPanel(Ref<SceneObject> panel);
    void CloseCustomizationPanels() { OpenCustomizationPanel(nullptr); }
    /// Leaves the showroom.
    void CloseAll();
    /// These list what the player's car can be given.
    void UpdateWheels();
    void UpdateSpoilers();

    static void Describe(TypeBuilder<Zolt_UI_Customizer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};
