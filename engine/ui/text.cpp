/*
 * Measures and paints a label through a `TextBlock`, which works in ems, so its widths and heights
 * are multiplied by the font size. Measuring and painting both pass the current text to the block
 * first, so changing a public field needs no further call. Layout asks for the width before the
 * height, since wrapped lines depend on the final width.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_block.h"

namespace {

/// In ems. Keeps rounding from wrapping a text whose rectangle was fitted to it.
constexpr float kFitTolerance = 0.01f;
/// Shrunk sizes come in steps of this many units, so that a changing text does not fill the atlas.
constexpr float kShrinkStep = 0.5f;

void PaintLines(Painter& painter, const TextBlock& block, Rect rect, Vec2 alignment, float size, Color color,
                bool outline) {
    // An alignment of 1 puts the text at the top and 0 at the bottom: a block of 40 in a rectangle
    // of 100, aligned at 0.5, starts 30 below the top.
    const float top = rect.max.y - (rect.Size().y - block.Height() * size) * (1 - alignment.y);
    // Centres the capitals, rather than the whole glyph box, within the line's height.
    float baseline = top - (Fonts::kLineHeight + Fonts::kCapHeight) / 2 * size;
    for (const TextBlock::Line& line : block.Lines()) {
        Vec2 pen = painter.Snap(Vec2(rect.min.x + (rect.Size().x - line.width * size) * alignment.x, baseline));
        for (const auto& [codepoint, glyph, width] : line.characters) {
            // A character's cell can differ in width from its glyph's advance, so the glyph is
            // centred in the cell.
            painter.DrawGlyph(glyph, pen + Vec2((width - glyph.advance) / 2 * size, 0), size, color, outline);
            pen.x += width * size;
        }
        baseline -= Fonts::kLineHeight * size;
    }
}

}  // namespace

// Defined here because the header only declares `TextBlock`, and `std::unique_ptr` needs the full
// type to delete it.
Text::Text() : block_(std::make_unique<TextBlock>()) {}
Text::~Text() = default;

TextBlock& Text::Shaped() {
    block_->SetText(text, weight, tabularDigits);
    return *block_;
}

const TextBlock& Text::BrokenIntoLines() {
    // An infinite width means that no line is broken for lack of room.
    Shaped().BreakLines(overflow == TextOverflow::Wrap ? Rectangle().Size().x / fontSize + kFitTolerance : INFINITY);
    return *block_;
}

void Text::OnEnable() {
    Graphic::OnEnable();
    const Ref<Canvas> canvas = Owner().GetInParent<Canvas>();
    if (!canvas || canvas->space != CanvasSpace::World) return;
    for (const TextBlock::Character& character : Shaped().Characters()) {
        Fonts::PrepareField(character.glyph, false);
        if (outlineColor.a > 0) Fonts::PrepareField(character.glyph, true);
    }
}

float Text::ContentSize(Axis2D axis) {
    // The width is that of the unwrapped text, even if the text wraps.
    return fontSize * (axis == kHorizontal ? Shaped().NaturalWidth() : BrokenIntoLines().Height());
}

void Text::Paint(Painter& painter) {
    const TextBlock& block = BrokenIntoLines();
    const Rect rect = Rectangle().LocalRect();
    float size = fontSize;
    if (overflow == TextOverflow::Shrink && (block.NaturalWidth() - kFitTolerance) * size > rect.Size().x) {
        // Rounds down to a step so that the line still fits: a width of 100 for 7 ems gives 14.28,
        // so 14. A very narrow rectangle can reach 0, and then nothing is painted.
        size = std::floor(rect.Size().x / block.NaturalWidth() / kShrinkStep) * kShrinkStep;
    }
    if (size <= 0 || color.a <= 0) return;
    if (outlineColor.a > 0)
        PaintLines(painter, block, rect, alignment, size, outlineColor.WithAlpha(outlineColor.a * color.a), true);
    // Painted after all the outlines, so that no outline covers a neighbouring letter.
    PaintLines(painter, block, rect, alignment, size, color, false);
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("weight", &Text::weight)
        .Field("alignment", &Text::alignment)
        .Field("overflow", &Text::overflow)
        .Field("tabularDigits", &Text::tabularDigits)
        .Field("outlineColor", &Text::outlineColor)
        .Method("SetText", &Text::SetText);
}
