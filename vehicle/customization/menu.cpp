/*
 * Runs the customization menu: which panel, camera and mark show, and which tiles the wheel and
 * spoiler lists hold. OpenCustomizationPanel is the one path for both switching and closing, since
 * closing is opening with null. Opening wheels or spoilers rebuilds that list from the car's
 * manager by copying a template, and the tiles then handle their own price and purchase. While
 * enabled, the menu hides the covered pieces and listens for the get-out request.
 */
#include "vehicle/customization/menu.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customization_manager.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/customization/decals.h"
#include "vehicle/customization/paid_buttons.h"
#include "vehicle/customization/paint.h"
#include "vehicle/customization/showroom.h"
#include "vehicle/customization/upgrades.h"
#include "vehicle/customization/wheel_manager.h"
#include "vehicle/enter_exit/enter_exit_manager.h"

namespace {

void Show(Ref<SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

// Empties a list but keeps its template, which is left inactive for the next copies. Deactivating
// comes first so that old tiles are out of sight however soon Destroy takes effect.
void ClearList(const SceneObject& content, SceneObject& itemTemplate) {
    for (const Ref<SceneObject> child : content.Children()) {
        child->SetActive(false);
        if (child != &itemTemplate) child->Destroy();
    }
}

template <class Manager>
void OfferIfFitted(Ref<Button> button) {
    if (button) button->interactable = static_cast<bool>(PlayersManager<Manager>());
}

}  // namespace

void Zolt_UI_Customizer::OpenCustomizationPanel(Ref<SceneObject> panel) {
    // The button serves whichever tile was clicked last, so its offer must not carry over to
    // another panel.
    Show(buyButton, false);
    // The null test matters when closing: without it, a panel field left unset would equal the
    // null argument, and its mark or camera would come on.
    const auto isChosen = [panel](Ref<SceneObject> candidate) { return panel && candidate == panel; };
    // The order has to match `openMarks`: index 2 is customization in both. A shorter list of
    // marks just leaves the later panels without one.
    const std::array panels{paints, wheels, customization, upgrades, spoilers, sirens, decals, neons};
    for (size_t i = 0; i < panels.size(); ++i) {
        Show(panels[i], false);
        if (i < openMarks.size()) Show(openMarks[i], isChosen(panels[i]));
    }
    Show(panel, true);
    // Upgrades, sirens, decals and neons have no camera, so opening one of them turns all four
    // cameras off.
    Show(paintsCamera, isChosen(paints));
    Show(wheelsCamera, isChosen(wheels));
    Show(customizationCamera, isChosen(customization));
    Show(spoilersCamera, isChosen(spoilers));
    if (isChosen(wheels)) UpdateWheels();
    if (isChosen(spoilers)) UpdateSpoilers();
}

void Zolt_UI_Customizer::CloseAll() {
    if (const Ref<Zolt_CustomizationDemo> demo = Zolt_CustomizationDemo::Instance()) demo->DisableCustomization();
    CloseCustomizationPanels();
}

void Zolt_UI_Customizer::UpdateWheels() {
    ClearList(wheelContent->Owner(), *wheelItem);
    const auto manager = PlayersManager<Zolt_VehicleUpgrade_WheelManager>();
    // Without a manager the loop ends at once, and the list stays empty.
    for (int i = 0; manager && i < std::ssize(manager->wheelCollection); ++i) {
        SceneObject& item = wheelItem->Copy(wheelContent->Owner());
        item.Child(0).Get<UiImage>()->sprite = manager->wheelCollection[i].preview;
        // The index is set before activation, because the tile's OnEnable reads it to look up the
        // price and whether the wheel is fitted.
        item.Get<Zolt_UI_Wheel>()->wheelIndex = i;
        item.SetActive(true);
    }
}

void Zolt_UI_Customizer::UpdateSpoilers() {
    ClearList(spoilerContent->Owner(), *spoilerItem);
    const auto manager = PlayersManager<Zolt_VehicleUpgrade_SpoilerManager>();
    for (int i = 0; manager && i < std::ssize(manager->spoilers); ++i) {
        SceneObject& item = spoilerItem->Copy(spoilerContent->Owner());
        item.Child(1).Get<UiImage>()->sprite = manager->spoilers[i].preview;
        // Numbers start from zero: the first spoiler reads "0".
        item.Child(2).Get<Text>()->text = std::to_string(i);
        item.Get<Zolt_UI_Spoiler>()->index = i;
        item.SetActive(true);
    }
}

void Zolt_UI_Customizer::OnEnable() {
    for (const Ref<SceneObject> piece : covered) Show(piece, false);
    // The key for getting out still works here, and must not leave a walking player behind the menu.
    Kel_EnterExitManager::OnGetOutRequested->Add(this, &Zolt_UI_Customizer::CloseAll);
}

// Each covered piece is shown again, whatever its state was before the menu opened.
void Zolt_UI_Customizer::OnDisable() {
    for (const Ref<SceneObject> piece : covered) Show(piece, true);
    Kel_EnterExitManager::OnGetOutRequested->Remove(this);
}

// Checked every frame and not just on opening, so the buttons follow a change of car, or a manager
// that comes or goes.
void Zolt_UI_Customizer::OnFrame() {
    OfferIfFitted<Zolt_VehicleUpgrade_PaintManager>(paintsButton);
    OfferIfFitted<Zolt_VehicleUpgrade_WheelManager>(wheelsButton);
    OfferIfFitted<Zolt_VehicleUpgrade_CustomizationManager>(customizationButton);
    OfferIfFitted<Zolt_VehicleUpgrade_UpgradeManager>(upgradesButton);
    OfferIfFitted<Zolt_VehicleUpgrade_SpoilerManager>(spoilersButton);
    OfferIfFitted<Zolt_VehicleUpgrade_SirenManager>(sirensButton);
    OfferIfFitted<Zolt_VehicleUpgrade_DecalManager>(decalsButton);
    OfferIfFitted<Zolt_VehicleUpgrade_NeonManager>(neonsButton);
}

void Zolt_UI_Customizer::Describe(TypeBuilder<Zolt_UI_Customizer>& type) {
    using Self = Zolt_UI_Customizer;
    type.Field("buyButton", &Self::buyButton)
        .Field("closeButton", &Self::closeButton)
        .Field("wheelContent", &Self::wheelContent)
        .Field("wheelItem", &Self::wheelItem)
        .Field("spoilerContent", &Self::spoilerContent)
        .Field("spoilerItem", &Self::spoilerItem)
        .Field("paints", &Self::paints)
        .Field("wheels", &Self::wheels)
        .Field("customization", &Self::customization)
        .Field("upgrades", &Self::upgrades)
        .Field("spoilers", &Self::spoilers)
        .Field("sirens", &Self::sirens)
        .Field("decals", &Self::decals)
        .Field("neons", &Self::neons)
        .Field("paintsButton", &Self::paintsButton)
        .Field("wheelsButton", &Self::wheelsButton)
        .Field("customizationButton", &Self::customizationButton)
        .Field("upgradesButton", &Self::upgradesButton)
        .Field("spoilersButton", &Self::spoilersButton)
        .Field("sirensButton", &Self::sirensButton)
        .Field("decalsButton", &Self::decalsButton)
        .Field("neonsButton", &Self::neonsButton)
        .Field("paintsCamera", &Self::paintsCamera)
        .Field("wheelsCamera", &Self::wheelsCamera)
        .Field("customizationCamera", &Self::customizationCamera)
        .Field("spoilersCamera", &Self::spoilersCamera)
        .Field("openMarks", &Self::openMarks)
        .Field("covered", &Self::covered)
        .Method("OpenCustomizationPanel", &Self::OpenCustomizationPanel)
        .Method("CloseCustomizationPanels", &Self::CloseCustomizationPanels)
        .Method("CloseAll", &Self::CloseAll);
}
