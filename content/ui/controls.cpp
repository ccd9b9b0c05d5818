/*
 * Builds buttons, sliders and dropdowns from the containers and labels. The button functions lay
 * out an icon or a text in the ink of their look and end in AddButton, which puts on the face, the
 * Button and the click sound. Sliders and dropdowns build their parts first and then hand them to
 * the engine's component. A look sets the fill in FillOf and the ink in InkOn, so a change to one
 * has to be weighed against the other.
 */
#include "content/ui/controls.h"

#include "content/ui/click_sound.h"

using namespace Theme;

namespace UiKit {
namespace {

constexpr float kTrackThickness = 8;
constexpr float kHandleSize = 24;

// Indexed by the order of Look, so a new look needs its fill at the same place; one past the end
// makes at() throw. Danger shares its fill with Secondary and differs only in its ink.
Color FillOf(Look look) {
    constexpr std::array kFills{kAccent, kMoney, kRaised, kRaised, kGlass};
    return kFills.at(static_cast<size_t>(look));
}

void AddFace(SceneObject& object, Look look, float cornerRadius) {
    UiImage& face = AddGlass(object, cornerRadius);
    // Glass keeps all that AddGlass has set. The other looks keep its border but lose its shadow.
    if (look == Look::Glass) return;
    face.color = FillOf(look);
    face.bottomTint = look == Look::Primary ? Color{1, 0.82f, 0.6f} : kWhite.Scaled(0.84f);
    face.shadowSize = 0;
}

/// A control's height, with its contents in a padded row.
SceneObject& ControlRow(SceneObject& parent, std::string name, float sidePadding) {
    SceneObject& row = Row(parent, std::move(name));
    row.Get<ListLayout>()->padding = Insets::Symmetric(sidePadding, 0);
    row.Get<ListLayout>()->alignment = Anchor::kCenter;
    RectOf(row).sizeDelta = Vec2(kControlHeight);
    return row;
}

// Builds the list that a dropdown takes as its template: a hidden card with a single sample
// option. The card's wide padding and gaps are cut down, so that options lie directly under each
// other.
RectTransform& OptionList(SceneObject& dropdown) {
    SceneObject& list = Card(dropdown, "Options", kControlHeight);
    list.SetActive(false);
    list.Get<ListLayout>()->padding = Insets::All(kSpaceTiny);
    list.Get<ListLayout>()->spacing = 0;
    UiImage& glass = *list.Get<UiImage>();
    glass.color = kRaised;
    glass.bottomTint = kWhite;
    glass.cornerRadius = kControlRadius;

    SceneObject& item = ControlRow(list, "Option", kSpace);
    auto& face = item.Add<UiImage>();
    face.color = kRaised;
    // Less by the list's padding, so that the corners of the option run parallel to those of the
    // list: 12 outside with a padding of 4 gives 8.
    face.cornerRadius = kControlRadius - kSpaceTiny;
    item.Add<Button>();
    // The label takes the spare width, which pushes the check mark to the right end.
    RectOf(Readout(item, "Label")).grow = 1;
    Icon(item, "check", 20, kAccent).Owner().SetName("Check");
    return RectOf(list);
}

}  // namespace

Color InkOn(Look look) {
    if (look == Look::Primary || look == Look::Money) return kTextOnBright;
    return look == Look::Danger ? kDanger : kText;
}

Button& AddButton(SceneObject& object, Look look, float cornerRadius) {
    AddFace(object, look, cornerRadius);
    auto& button = object.Add<Button>();
    object.Add<ClickSound>();
    // Dark glass cannot get much darker.
    if (look == Look::Glass) button.pressedHighlight = kAccent.WithAlpha(0.55f);
    // Dark ink would vanish in a faded button, so a bright one turns grey.
    if (InkOn(look) == kTextOnBright) {
        button.disabledHighlight = kDisabled;
        button.disabledOpacity = 1;
    }
    return button;
}

Button& TextButton(SceneObject& parent, const LocalizedString& text, Look look, std::string_view icon) {
    SceneObject& row = ControlRow(parent, text.key, kSpaceLarge);
    const Ref<ListLayout> list = parent.Get<ListLayout>();
    // Only a parent that lays its children out in a row lets the button grow. In a column, or
    // under an object without a list, it stays at 0.
    RectOf(row).grow = list && list->direction == kHorizontal ? 1 : 0;
    if (!icon.empty()) Icon(row, icon, 22, InkOn(look));
    Label(row, text, kStrong.In(InkOn(look))).Owner().SetName("Label");
    return AddButton(row, look, look == Look::Glass ? kFullyRound : kControlRadius);
}

Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, Look look, float size) {
    SceneObject& disc = Box(parent, std::move(name), Vec2(size));
    // Rounding the half and doubling it makes the icon's size even, so that it centres on whole
    // units in an even disc: a size of 50 gives 13 and then 26, with 12 left on each side.
    Icon(disc, icon, 2 * std::round(size * 0.26f), InkOn(look));
    return AddButton(disc, look, kFullyRound);
}

Button& TileButton(SceneObject& parent, const LocalizedString& caption, std::string_view icon, Look look) {
    SceneObject& tile = Column(parent, caption.key, 2);
    RectOf(tile).Resize(kTileSize);
    tile.Get<ListLayout>()->padding = Insets::All(kSpaceTiny);
    tile.Get<ListLayout>()->alignment = Anchor::kCenter;
    Icon(tile, icon, 28, InkOn(look));
    Text& label = Label(tile, caption, {13, FontWeight::SemiBold, InkOn(look)});
    label.alignment = Anchor::kCenter;
    label.Owner().SetName("Label");
    return AddButton(tile, look);
}

Slider& AddSlider(SceneObject& parent, std::string name, float minValue, float maxValue, SliderDirection direction,
                  float length) {
    const bool level = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    // Lets the code below speak of along and across the slider's travel; for an upright slider the
    // two swap places.
    const auto inset = [level](float along, float across) {
        return level ? Insets::Symmetric(along, across) : Insets::Symmetric(across, along);
    };
    SceneObject& object =
        Box(parent, std::move(name), level ? Vec2(length, kControlHeight) : Vec2(kControlHeight, length));
    object.Add<UiImage>().color = kClear;  // The whole strip can be pressed, not only the thin track.

    SceneObject& track = Block(object, "Track", {}, kText.WithAlpha(0.16f), kFullyRound).Owner();
    // Half a handle is left free at both ends, so that the handle stays inside the strip at the
    // lowest and highest values: a length of 200 leaves a track of 176. Across, the insets leave
    // just the track's thickness.
    RectOf(track).Stretch(inset(kHandleSize / 2, (kControlHeight - kTrackThickness) / 2));
    // The fill and the handle are children of the track, so they are placed within its shortened
    // length and not within the whole strip.
    UiImage& fill = Block(track, "Fill", {}, kAccent, kFullyRound);
    UiImage& handle = Block(track, "Handle", Vec2(kHandleSize), kText, kFullyRound);
    handle.shadowSize = 5;

    auto& slider = object.Add<Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.direction = direction;
    slider.fill = RectOf(fill).Stretch();
    slider.handle = RectOf(handle);
    // Pressing looks the same as hovering, so the slider does not change shade when a drag begins.
    slider.pressedHighlight = slider.hoverHighlight;
    return slider;
}

Dropdown& AddDropdown(SceneObject& parent, std::string name, const std::vector<LocalizedString>& options, float width) {
    SceneObject& row = ControlRow(parent, std::move(name), kSpace + kSpaceTiny);
    RectOf(row).Resize({width, kControlHeight});
    // ControlRow pads both sides alike; the arrow at the right end needs less than the text at the
    // left.
    row.Get<ListLayout>()->padding.right = kSpaceSmall;
    // Only the face, not AddButton: the Dropdown takes the place of a Button, and no ClickSound is
    // added.
    AddFace(row, Look::Secondary, kControlRadius);

    auto& dropdown = row.Add<Dropdown>();
    // The texts are resolved here, once, and the dropdown holds plain strings from then on.
    for (const LocalizedString& option : options) dropdown.options.push_back(option.Resolve());
    dropdown.caption = Readout(row, "Label");
    RectOf(*dropdown.caption).grow = 1;
    Icon(row, "expand_more", kIconSize, kTextMuted);
    dropdown.listTemplate = OptionList(row);
    return dropdown;
}

}  // namespace UiKit
