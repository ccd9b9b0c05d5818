/*
 * Decodes UTF-8 into measured glyphs and breaks them into lines. SetText rebuilds the characters
 * and lays them out at unlimited width, which gives the natural width. BreakLines then calls
 * TakeLine until the characters run out. Lines are spans into the character list, so they must be
 * rebuilt whenever that list changes, and a caller that wants a width limit must call BreakLines
 * again after a new text.
 */
#include "engine/ui/text_block.h"

#include <bit>
#include <optional>
#include <utility>

namespace {

/// Takes one character off the front of a UTF-8 text. A malformed one reads as the replacement character.
char32_t TakeCodepoint(std::string_view& text) {
    // The text must not be empty here.
    const auto take = [&text] {
        const auto byte = static_cast<uint8_t>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const uint8_t lead = take();
    // The leading one bits give the sequence length. For C3 A9, the lead 11000011 gives 2, its low
    // five bits give 3, and 3 << 6 | 0x29 is U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'\uFFFD';
    char32_t codepoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the text, so decoding resumes with it as the next lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'\uFFFD';
        codepoint = codepoint << 6 | (take() & 0x3F);
    }
    return codepoint;
}

}  // namespace

void TextBlock::SetText(const std::string& text, FontWeight weight, bool tabularDigits) {
    if (text == text_ && weight == weight_ && tabularDigits == tabularDigits_) return;
    text_ = text;
    weight_ = weight;
    tabularDigits_ = tabularDigits;

    characters_.clear();
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t codepoint = TakeCodepoint(rest);
        const Glyph glyph = Fonts::Character(weight, codepoint);
        const bool widened = tabularDigits && codepoint >= '0' && codepoint <= '9';
        // A narrow digit takes the advance of '0' as its width but keeps its own glyph, so
        // changing numbers don't shift their neighbours.
        characters_.push_back({codepoint, glyph, widened ? Fonts::Character(weight, '0').advance : glyph.advance});
    }

    // NaN equals nothing, so BreakLines can't return early and leave spans into the old
    // characters.
    maxWidth_ = NAN;
    BreakLines(INFINITY);
    naturalWidth_ = 0;
    for (const Line& line : lines_) naturalWidth_ = std::max(naturalWidth_, line.width);
}

void TextBlock::BreakLines(float maxWidth) {
    if (std::exchange(maxWidth_, maxWidth) == maxWidth) return;
    lines_.clear();
    for (size_t next = 0; next < characters_.size();) next = TakeLine(next);
}

size_t TextBlock::TakeLine(size_t first) {
    const std::span<const Character> rest = std::span(characters_).subspan(first);
    Line line;
    std::optional<Line> upToLastSpace;
    // With widths of 1 and a limit of 4, "ab cd" overflows at 'd'. The line becomes "ab", and the
    // next starts at index 3, past the space.
    for (size_t i = 0; i < rest.size() && rest[i].codepoint != '\n'; ++i) {
        // This comes before the width check so that a space which itself overflows still ends the
        // line and is swallowed.
        if (rest[i].codepoint == ' ') upToLastSpace = line;
        // The first character is taken even if it is too wide, so each call moves forward.
        if (i > 0 && line.width + rest[i].width > maxWidth_) {
            lines_.push_back(upToLastSpace.value_or(line));
            return first + (upToLastSpace ? upToLastSpace->characters.size() + 1 : i);
        }
        line = {rest.first(i + 1), line.width + rest[i].width};
    }
    lines_.push_back(line);
    // The extra one skips the newline. At the end of the text it points past the last character,
    // which also ends the caller's loop.
    return first + line.characters.size() + 1;
}
