/*
 * Opens a list of options on a canvas of its own and turns a click on one into the dropdown's
 * value. `Open` builds an overlay with a clear button across the screen and, after it, a copy of
 * the template filled by `AddItems`; `PlaceList` then sets it beside the dropdown. A click on an
 * item or outside the list, or disabling the dropdown, ends in `Close`, which drops the overlay.
 * `overlay_` alone tells whether the list is open.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace {

constexpr int kAboveEverything = 30000;
/// Between the dropdown and its list, in canvas units.
constexpr float kListGap = 4;

}  // namespace

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower bound comes last, so that without options the index is 0: min(index, -1) is at
    // most -1, and max makes it 0. With three options, 7 becomes 2.
    value_ = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    ShowChoice();
}

void Dropdown::ShowChoice() const {
    if (caption && value_ < std::ssize(options)) caption->text = options[value_];
}

bool Dropdown::ArrangeChildren(Axis2D axis) {
    // Writes the caption again at each layout, so that it follows changes made straight to
    // `options`. Once, on the horizontal pass, is enough.
    if (axis == kHorizontal) ShowChoice();
    return false;
}

void Dropdown::OnPointerClick(const UiPointerEvent&) {
    if (interactable && !IsOpen()) Open();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Open() {
    overlay_ = SceneObject::Create("Dropdown Overlay");
    auto& canvas = overlay_->Add<Canvas>();
    canvas.sortOrder = kAboveEverything;
    canvas.Rectangle().pivot = Anchor::kBottomLeft;

    // Added before the list, so hit testing, which tries the last child first, reaches it only
    // where the list is not hit.
    SceneObject& outside = overlay_->AddChild("Outside");
    RectTransform::Of(outside).Stretch();
    outside.Add<UiImage>().color = kClear;
    outside.Add<Button>().onClick.Add(this, &Dropdown::Close);

    SceneObject& list = listTemplate->Owner().Copy(overlay_);
    AddItems(list);
    list.SetActive(true);
    RectTransform::Of(list).sizeDelta.x = Rectangle().Size().x;
    // The list's height depends on its items, and `PlaceList` needs it.
    canvas.UpdateLayout();
    PlaceList(RectTransform::Of(list));
}

void Dropdown::AddItems(SceneObject& list) {
    // The copied list is still inactive here, so the search has to include inactive objects.
    const Ref<Button> pattern = list.GetInChildren<Button>(Include::Inactive);
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& item = CopyOf(pattern, pattern->Owner().Parent());
        SceneObject& object = item.Owner();
        object.SetName(options[index]);
        object.SetActive(true);
        object.GetInChildren<Text>()->text = options[index];
        if (const Ref<SceneObject> check = object.FindChild("Check")) check->SetActive(index == value_);
        item.onClick.Add(this, [this, index] {
            // Closes first, so that listeners to `onValueChanged` find the list shut and may open
            // it again.
            Close();
            SetValue(index);
        });
        items_.emplace_back(item);
    }
    pattern->Owner().SetActive(false);
}

/// Below the dropdown if there is room, else above it.
void Dropdown::PlaceList(RectTransform& list) const {
    const Rect own = Rectangle().ScreenRect();
    const float scale = Canvas::ScreenScale();
    // Pixels are divided by the scale to give canvas units. At a scale of 1.5, a dropdown whose
    // bottom is at pixel 300 leaves 200 - 4 - 150 = 46 for a list 150 high, so it fits below; from
    // pixel 180 it would be -34, and the list goes above.
    const float below = own.min.y / scale - kListGap - list.Size().y;
    // Held down where needed, so that the top of the list does not pass the top of the screen.
    const float above = std::min(own.max.y / scale + kListGap, Screen::Size().y / scale - list.Size().y);
    list.Place(Anchor::kBottomLeft, {own.min.x / scale, below >= 0 ? below : above});
}

void Dropdown::Close() {
    items_.clear();
    // `overlay_` is emptied before the overlay is taken down, so a further `Close` finds nothing
    // to do.
    if (const Ref<SceneObject> overlay = std::exchange(overlay_, nullptr)) {
        overlay->SetActive(false);
        overlay->Destroy();
    }
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::Value, &Dropdown::SetValue)  // Before the links, so that a copy disturbs nothing.
        .Field("caption", &Dropdown::caption)
        .Field("listTemplate", &Dropdown::listTemplate)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Property("IsOpen", &Dropdown::IsOpen)
        .Property("items", &Dropdown::Items);
}
