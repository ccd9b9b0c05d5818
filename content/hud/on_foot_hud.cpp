/*
 * Builds what the HUD shows a player on foot: the prompt to get into a car, a card of walking keys
 * and the button for the next camera. AddOnFootHud puts one Kel_CharacterCanvas on the canvas
 * first, because the helper and the click bindings need it, and then stores each widget in its
 * fields. Clicks reach the component by method name, given as a string.
 */
#include "content/hud/on_foot_hud.h"

#include "content/ui/controls.h"
#include "content/ui/hud_layout.h"
#include "vehicle/enter_exit/character_canvas.h"

namespace {

// The row itself becomes the button, so the key cap and the label lie inside the area to press. It
// starts inactive, and the component gets it as getInPrompt.
Button& AddGetInPrompt(SceneObject& parent, Kel_CharacterCanvas& canvas) {
    SceneObject& prompt = UiKit::Row(parent, "Get In");
    prompt.Get<ListLayout>()->padding = Insets::Symmetric(Theme::kSpaceLarge, 0);
    UiKit::RectOf(prompt).sizeDelta.y = Theme::kRoundButtonSize;
    // The parent of the object that carries KeyCap's result is what is kept, not that object
    // itself.
    canvas.getInKey = UiKit::KeyCap(prompt, "Enter").Owner().Parent();
    UiKit::Label(prompt, {"hud.get_in"}, Theme::kStrong);
    prompt.SetActive(false);
    return UiKit::AddButton(prompt, UiKit::Look::Glass, Theme::kRoundButtonSize / 2);
}

/// Where the driving keys show once the player is in a car.
SceneObject& AddKeysHint(SceneObject& corner) {
    constexpr UiKit::KeyUse kKeys[] = {{"WASD", "hud.hint.walk"}, {"Shift", "hud.hint.run"}, {"Drag", "hud.hint.look"}};
    SceneObject& hint = UiKit::KeysCard(corner, "Walking Keys", kKeys);
    UiKit::RectOf(hint).Place(Anchor::kBottomLeft);
    return hint;
}

}  // namespace

void AddOnFootHud(const HudLayout& hud) {
    auto& canvas = hud.canvas.Add<Kel_CharacterCanvas>();

    Button& getIn = AddGetInPrompt(hud.instruments, canvas);  // Free while walking, and below the character's feet.
    UiKit::RectOf(getIn).Place(Anchor::kBottom, {0, Theme::kSpaceLarge});
    getIn.onClick.Bind(canvas, "Interact");
    canvas.getInPrompt = getIn.Owner();
    canvas.keysHint = AddKeysHint(hud.keysHints);

    Button& nextCamera = UiKit::IconButton(hud.actions, Kel_CharacterCanvas::kNextCameraButton, "visibility");
    nextCamera.onClick.Bind(canvas, "PressNextCamera");
    canvas.nextCameraButton = nextCamera.Owner();
    // The button is held twice, by itself and as one of the on-foot panels.
    canvas.onFootPanels.emplace_back(nextCamera.Owner());
}
