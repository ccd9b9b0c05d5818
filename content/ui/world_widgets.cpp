/*
 * Makes cards, signs and popups that stand in the world, and a popup for the screen.
 * `AddWorldCanvas` turns an object into a world canvas; `WorldCard` applies it to a themed card,
 * and `WorldSign` fills such a card and loosens its limits. Both popups start from the same
 * hidden, outlined text in `Popup`.
 */
#include "content/ui/world_widgets.h"

using namespace Theme;

namespace UiKit {
namespace {

// 3.5 times the scale of a card: a title of 22 units becomes 0.77 m high.
constexpr float kSignMetresPerUnit = 0.035f;
constexpr float kSignRange = 160;
constexpr float kCardRange = 45;
/// A sign may stand out more than a card, as a place's name does.
constexpr float kSignMaxScreenScale = 2;

FloatingNumber& Popup(SceneObject& parent, std::string name, TextStyle style) {
    Text& text = Readout(parent, std::move(name), style);
    text.outlineColor = kTextOutline;
    // The pattern is hidden before the remaining components are added, so they join an inactive
    // object.
    text.Owner().SetActive(false);
    text.Owner().Add<CanvasGroup>();
    return text.Owner().Add<FloatingNumber>();
}

}  // namespace

Canvas& AddWorldCanvas(SceneObject& object, float metresPerUnit) {
    // One canvas unit becomes `metresPerUnit` metres, so sizes below this object are still given
    // in canvas units.
    object.SetLocalScale(Vec3(metresPerUnit));
    RectOf(object);
    auto& canvas = object.Add<Canvas>();
    canvas.space = CanvasSpace::World;
    return canvas;
}

SceneObject& WorldCard(SceneObject& parent, std::string name, Vec3 localPosition, float metresPerUnit) {
    SceneObject& card = Card(parent, std::move(name));
    card.SetLocalPosition(localPosition);
    // With the pivot at the bottom, the card grows upwards from `localPosition` as content is
    // added.
    RectOf(card).pivot = Anchor::kBottom;
    card.Get<UiImage>()->shadowSize = 0;

    ListLayout& list = *card.Get<ListLayout>();
    list.padding = Insets::Symmetric(kSpaceLarge, kSpace);
    list.spacing = 0;
    list.stretchChildren = false;
    list.alignment = Anchor::kCenter;

    Canvas& canvas = AddWorldCanvas(card, metresPerUnit);
    canvas.faceCamera = true;
    canvas.maxDistance = kCardRange;
    canvas.minScreenScale = kWorldCardScreenScale;
    canvas.maxScreenScale = kWorldCardMaxScreenScale;
    return card;
}

SceneObject& WorldSign(SceneObject& parent, const LocalizedString& text, std::string_view icon, Vec3 localPosition,
                       Color color) {
    SceneObject& card = WorldCard(parent, text.key + " sign", localPosition, kSignMetresPerUnit);
    Canvas& canvas = *card.Get<Canvas>();
    // Replaces what `WorldCard` has just set: the range goes from 45 to 160 and the largest screen
    // scale from 1.25 to 2. The smallest scale stays at 0.75.
    canvas.maxDistance = kSignRange;
    canvas.maxScreenScale = kSignMaxScreenScale;
    SceneObject& row = Row(card, "Row");
    Icon(row, icon, 30, color);
    Label(row, text, kTitle);
    return card;
}

FloatingNumber& WorldPopup(SceneObject& parent, std::string name, Color color, Vec3 localPosition) {
    FloatingNumber& popup = Popup(parent, std::move(name), kDisplay.In(color));
    popup.Owner().SetLocalPosition(localPosition);
    popup.rise = 160;
    // The popup carries its own canvas, so its parent need not be on one. `ScreenPopup` adds none
    // and needs a parent that is.
    Canvas& canvas = AddWorldCanvas(popup.Owner());
    canvas.faceCamera = true;
    canvas.alwaysOnTop = true;  // It starts inside the car that was bought or sold.
    canvas.maxDistance = kCardRange;
    return popup;
}

FloatingNumber& ScreenPopup(SceneObject& parent, std::string name, Color color) {
    FloatingNumber& popup = Popup(parent, std::move(name), kPrice.In(color));
    popup.rise = 40;
    return popup;
}

}  // namespace UiKit
