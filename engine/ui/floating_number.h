#pragma once

#include "engine/scene/component.h"

/// A text that pops up, rises, fades and is gone. The object that holds it is the pattern for its popups, and is kept
/// inactive: either a world canvas, or a widget on a screen canvas. It has a `Text` and a `CanvasGroup`.
class FloatingNumber final : public Component {
public:
    float lifetime = 1.8f;
    /// In canvas units.
    float rise = 90;

    /// Shows a copy at a world position, which for a widget on the screen is in pixels. A popup in the world outlives
    /// the pattern.
    FloatingNumber& Spawn(Vec3 position, std::string text) const;
    /// The same, where the pattern is.
    FloatingNumber& Spawn(std::string text) const;

    static void Describe(TypeBuilder<FloatingNumber>& type);

private:
    void OnDisable() override;
    bool IsInWorld() const;
    Routine Float();

    bool floating_ = false;
};
