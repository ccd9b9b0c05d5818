#pragma once

#include "content/ui/theme.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/ui_image.h"

namespace UiKit {

inline RectTransform& RectOf(SceneObject& object) { return RectTransform::Of(object); }
inline RectTransform& RectOf(const Component& widget) { return RectTransform::Of(widget.Owner()); }

// Unseen, and no obstacle to a pointer.

SceneObject& Box(SceneObject& parent, std::string name, Vec2 size);
/// Covers its parent, even a row or a column.
SceneObject& Cover(SceneObject& parent, std::string name, Insets insets = {});
/// Its children are centred on one line.
SceneObject& Row(SceneObject& parent, std::string name, float spacing = Theme::kSpaceSmall);
/// Its children are as wide as it is.
SceneObject& Column(SceneObject& parent, std::string name, float spacing = Theme::kSpaceSmall);
/// With 0 `columns`, as many as fit the width that its parent gives it.
SceneObject& Grid(SceneObject& parent, std::string name, Vec2 cellSize, int columns = 0);
/// Takes up the spare room of a row or column.
void Spacer(SceneObject& parent);

// Surfaces.

/// A padded column on dark glass. With a `width` of 0 it is as wide as its content.
SceneObject& Card(SceneObject& parent, std::string name, float width = 0);
/// A row in a glass capsule, for the wallet, a prompt or a toast.
SceneObject& Pill(SceneObject& parent, std::string name, float height = Theme::kControlHeight);
/// A padded column, sunk into a card.
SceneObject& Well(SceneObject& parent, std::string name);
/// A plain shape that pointers pass through: a needle, a dot, a swatch.
UiImage& Block(SceneObject& parent, std::string name, Vec2 size, Color color, float cornerRadius = 0);
/// Puts an object on glass.
UiImage& AddGlass(SceneObject& object, float cornerRadius);
void Divider(SceneObject& column);
}  // namespace UiKit
