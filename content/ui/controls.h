#pragma once

#include "content/ui/labels.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"

namespace UiKit {

enum class Look {
    Primary,    ///< The one thing that a dialog is for.
    Money,      ///< The same, when it pays the player.
    Secondary,  ///< Any other button on a card.
    Danger,
    Glass,  ///< Straight over the world.
};

/// The colour of text and icons on a button of that look.
Color InkOn(Look look);

/// Makes any object a button, for one with contents of its own.
Button& AddButton(SceneObject& object, Look look, float cornerRadius = Theme::kControlRadius);
/// The buttons of a row share its spare width.
Button& TextButton(SceneObject& parent, const LocalizedString& text, Look look = Look::Secondary,
                   std::string_view icon = {});
/// Round.
Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, Look look = Look::Glass,
                   float size = Theme::kRoundButtonSize);

inline constexpr Vec2 kTileSize{72, 66};
/// An icon over a caption, for grids.
Button& TileButton(SceneObject& parent, const LocalizedString& caption, std::string_view icon,
                   Look look = Look::Secondary);

Slider& AddSlider(SceneObject& parent, std::string name, float minValue, float maxValue,
                  SliderDirection direction = SliderDirection::LeftToRight, float length = 200);
Dropdown& AddDropdown(SceneObject& parent, std::string name, const std::vector<LocalizedString>& options,
                      float width = 200);

}  // namespace UiKit
