/*
 * Builds texts, icons, key caps and progress widgets under a given parent, and mostly returns the
 * component that a caller will go on to change. `Readout` is the base of all text here: `Label`
 * adds a binding to the string table, and `Paragraph` turns a label into wrapped text. The
 * progress widgets nest a fill in a track and return the fill.
 */
#include "content/ui/labels.h"

using namespace Theme;

namespace UiKit {
namespace {

// Centres the gap at the bottom: a sweep of 270 starts at -135 and ends at 135, which leaves 90
// degrees open. A full ring starts at 0 instead of -180, so that it fills from the top.
UiImage& Arc(UiImage& image, float thickness, Color color, float sweep) {
    image.borderWidth = thickness;
    image.borderColor = color;
    image.fillMethod = FillMethod::Radial;
    image.fillStartAngle = sweep < 360 ? -sweep / 2 : 0;
    image.fillSweep = sweep;
    return image;
}

}  // namespace

Text& Readout(SceneObject& parent, std::string name, TextStyle style, std::string text) {
    auto& label = Box(parent, std::move(name), {}).Add<Text>();
    RectOf(label).fitWidth = RectOf(label).fitHeight = true;
    label.text = std::move(text);
    label.fontSize = style.size;
    label.weight = style.weight;
    label.color = style.color;
    label.alignment = Anchor::kLeft;
    return label;
}

Text& Label(SceneObject& parent, const LocalizedString& text, TextStyle style) {
    Text& label = Readout(parent, text.key, style);
    auto& binding = label.Owner().Add<LocalizedText>();
    // Bound before `SetReference`, so that the listener is in place whenever the first text
    // arrives.
    binding.onTextUpdated.Bind(label, "SetText");
    binding.SetReference(text);
    return label;
}

Text& Paragraph(SceneObject& column, const LocalizedString& text, TextStyle style) {
    Text& label = Label(column, text, style);
    label.overflow = TextOverflow::Wrap;
    // The column now sets the width. Fitted to its own text, the label would have no edge to wrap
    // at; its height still fits the lines.
    RectOf(label).fitWidth = false;
    return label;
}

LocalizedText& BindingOf(const Component& widget) {
    // The widget must have a bound text on or below it; a plain `Readout` has none. Inactive
    // objects are searched too, so this also works on a hidden card.
    return *widget.Owner().GetInChildren<LocalizedText>(Include::Inactive);
}

UiImage& Icon(SceneObject& parent, std::string_view icon, float size, Color color) {
    UiImage& image = Block(parent, "Icon", Vec2(size), color);
    if (!icon.empty()) image.sprite = Sprite::FromIcon(icon);
    return image;
}

Text& KeyCap(SceneObject& parent, std::string key) {
    SceneObject& cap = Row(parent, "Key");
    cap.Get<ListLayout>()->padding = Insets::Symmetric(kSpaceSmall, 0);
    cap.Get<ListLayout>()->alignment = Anchor::kCenter;
    RectOf(cap).sizeDelta = Vec2(26);
    auto& face = cap.Add<UiImage>();
    face.color = kText;
    face.bottomTint = kWhite.Scaled(0.82f);
    face.cornerRadius = 6;
    face.blocksPointer = false;
    // Returns the text inside the cap, so the cap itself is the parent of the text's owner.
    // `KeysCard` relies on this nesting.
    return Readout(cap, "Name", {kCaption.size, FontWeight::Bold, kTextOnBright}, std::move(key));
}

SceneObject& KeysCard(SceneObject& parent, std::string name, std::span<const KeyUse> keys) {
    constexpr float kKeyColumn = 64;
    SceneObject& card = Card(parent, std::move(name));
    card.Get<ListLayout>()->padding = Insets::All(kSpace);
    card.Get<ListLayout>()->spacing = kSpaceSmall;
    card.Get<UiImage>()->blocksPointer = false;
    for (const auto& [key, action] : keys) {
        SceneObject& row = Row(card, action, kSpaceSmall);
        // The fixed slot lines up the descriptions, however wide each cap is.
        SceneObject& slot = Box(row, "Key Slot", {kKeyColumn, 26});
        RectOf(*KeyCap(slot, key).Owner().Parent()).Place(Anchor::kLeft);
        Label(row, action, kCaption.In(kText));
    }
    card.SetActive(false);
    return card;
}

SceneObject& CaptionRow(SceneObject& column, const LocalizedString& caption) {
    SceneObject& row = Row(column, caption.key + " row", kSpace);
    // The caption takes the spare width, which pushes whatever is added later to the right.
    RectOf(Label(row, caption, kMuted)).grow = 1;
    return row;
}

Text& ValueRow(SceneObject& column, const LocalizedString& caption, TextStyle style) {
    return Readout(CaptionRow(column, caption), "Value", style);
}

UiImage& ProgressBar(SceneObject& parent, std::string name, Color color, Vec2 size) {
    UiImage& track = Block(parent, std::move(name), size, kTrack, kFullyRound);
    UiImage& fill = Block(track.Owner(), "Fill", {}, color, kFullyRound);
    RectOf(fill).Stretch();
    // Fills along the longer side: 160 x 10 runs horizontally, 10 x 160 vertically, and a square
    // horizontally.
    fill.fillMethod = size.x >= size.y ? FillMethod::Horizontal : FillMethod::Vertical;
    return fill;
}

UiImage& ProgressRing(SceneObject& parent, std::string name, float diameter, float thickness, Color color,
                      float sweep) {
    // The block is clear, and only its rounded border shows as the ring. Track and fill share
    // diameter, thickness and sweep, so a full fill covers the track exactly.
    UiImage& track = Arc(Block(parent, std::move(name), Vec2(diameter), kClear, kFullyRound), thickness, kTrack, sweep);
    return Arc(Block(track.Owner(), "Fill", Vec2(diameter), kClear, kFullyRound), thickness, color, sweep);
}

}  // namespace UiKit
