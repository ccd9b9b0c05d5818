#pragma once

#include "content/ui/labels.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_number.h"

namespace UiKit {

/// At this scale body text is 17 cm high, and can be read from across a street.
inline constexpr float kWorldMetresPerUnit = 0.01f;
/// Further away, a card grows to keep its text at this share of the size of the screen's.
inline constexpr float kWorldCardScreenScale = 0.75f;
/// Nearer, it shrinks to keep its text at most this share of the size of the screen's, and never fills the view.
inline constexpr float kWorldCardMaxScreenScale = 1.25f;

/// Makes an object a fixed canvas in the world, read looking along its +z.
Canvas& AddWorldCanvas(SceneObject& object, float metresPerUnit = kWorldMetresPerUnit);

/// A small card that stands on `localPosition` and always faces the camera. Its children are centred in a column.
SceneObject& WorldCard(SceneObject& parent, std::string name, Vec3 localPosition,
                       float metresPerUnit = kWorldMetresPerUnit);
/// An icon and a name on a world card, large enough to find a place by.
SceneObject& WorldSign(SceneObject& parent, const LocalizedString& text, std::string_view icon, Vec3 localPosition,
                       Color color = Theme::kAccent);

// Hidden patterns for popups: `Theme::kMoney` for a gain, `Theme::kDanger` for a loss.

FloatingNumber& WorldPopup(SceneObject& parent, std::string name, Color color, Vec3 localPosition = {});
FloatingNumber& ScreenPopup(SceneObject& parent, std::string name, Color color);

}  // namespace UiKit
