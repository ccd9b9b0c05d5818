#pragma once

#include "engine/ui/font_weight.h"
#include "engine/ui/widget.h"

class TextBlock;

enum class TextOverflow {
    Spill,   ///< Lines run past the rectangle.
    Wrap,    ///< Lines break between words.
    Shrink,  ///< The type gets smaller until the longest line fits.
};

/// A label.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    /// UTF-8; "\n" starts a line.
    std::string text;
    /// The height of an em, in canvas units.
    float fontSize = 18;
    FontWeight weight = FontWeight::Medium;
    /// Where in the rectangle the text sits: an `Anchor`.
    Vec2 alignment = Anchor::kCenter;
    TextOverflow overflow = TextOverflow::Shrink;
    /// Makes all digits equally wide, so that a changing number stays in place.
    bool tabularDigits = false;
    /// A dark edge keeps text readable straight over the world.
    Color outlineColor = kClear;

    /// For listeners bound in scene data.
    void SetText(const std::string& value) { text = value; }

    float ContentSize(Axis2D axis) override;
    void Paint(Painter& painter) override;

    static void Describe(TypeBuilder<Text>& type);

protected:
    /// In the world, starts the distance fields of its glyphs on their way.
    void OnEnable() override;

private:
    TextBlock& Shaped();
    const TextBlock& BrokenIntoLines();

    std::unique_ptr<TextBlock> block_;
};
