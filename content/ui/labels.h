#pragma once

#include <span>

#include "content/ui/containers.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace UiKit {

/// A text of the string table. It shrinks if it lacks room.
Text& Label(SceneObject& parent, const LocalizedString& text, Theme::TextStyle style = Theme::kBody);
/// The same, broken into lines at the width of its column.
Text& Paragraph(SceneObject& column, const LocalizedString& text, Theme::TextStyle style = Theme::kMuted);
/// A label whose text the game writes.
Text& Readout(SceneObject& parent, std::string name, Theme::TextStyle style = Theme::kBody, std::string text = {});
/// What feeds the first `Label` or `Paragraph` on or below that widget.
LocalizedText& BindingOf(const Component& widget);

/// By its name in the icon font.
UiImage& Icon(SceneObject& parent, std::string_view icon, float size = Theme::kIconSize, Color color = Theme::kText);
/// A key of the keyboard, for prompts and the list of controls.
Text& KeyCap(SceneObject& parent, std::string key);
/// A key and what it does.
struct KeyUse {
    const char* key;
    const char* action;  ///< A key of the string table.
};
/// A small card of key caps and what they do, for a newcomer's first minutes. Hidden, and no obstacle to a pointer.
SceneObject& KeysCard(SceneObject& parent, std::string name, std::span<const KeyUse> keys);

/// A caption on the left. What is added to the row goes on the right.
SceneObject& CaptionRow(SceneObject& column, const LocalizedString& caption);
/// A caption row with a readout.
Text& ValueRow(SceneObject& column, const LocalizedString& caption, Theme::TextStyle style = Theme::kStrong);

// Set `fillAmount` on what these return.

UiImage& ProgressBar(SceneObject& parent, std::string name, Color color = Theme::kAccent, Vec2 size = {160, 10});
/// An arc of `sweep` degrees with its gap at the bottom, filled clockwise.
UiImage& ProgressRing(SceneObject& parent, std::string name, float diameter, float thickness,
                      Color color = Theme::kAccent, float sweep = 360);

}  // namespace UiKit
