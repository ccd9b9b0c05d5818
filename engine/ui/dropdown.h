#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

class Button;
class Text;

/// Picks one of a few options from a list that opens over everything else.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    /// Shows the chosen option.
    Ref<Text> caption;
    /// An inactive object, copied when the list opens. It holds one button with a label, which is copied for each
    /// option and named after it; that button's child named "Check", if any, shows only on the chosen one.
    Ref<RectTransform> listTemplate;
    SceneEvent<int> onValueChanged;

    /// The index of the chosen option.
    int Value() const { return value_; }
    /// Clamps to the options, and raises `onValueChanged` if the value changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(overlay_); }
    /// While the list is open, one for each option.
    const std::vector<Ref<Button>>& Items() const { return items_; }

    void OnPointerClick(const UiPointerEvent& event) override;
    bool ArrangeChildren(Axis2D axis) override;

    static void Describe(TypeBuilder<Dropdown>& type);

private:
    void OnDisable() override;
    void ShowChoice() const;
    void Open();
    void Close();
    void AddItems(SceneObject& list);
    void PlaceList(RectTransform& list) const;

    int value_ = 0;
    Ref<SceneObject> overlay_;
    std::vector<Ref<Button>> items_;
};
