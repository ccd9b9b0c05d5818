#pragma once

#include "engine/ui/fonts.h"

/// A text as lines of glyphs, measured in ems. It redoes only the work that a change calls for.
class TextBlock {
public:
    struct Character {
        char32_t codepoint = 0;
        Glyph glyph;
        /// The glyph is centred in it.
        float width = 0;
    };

    struct Line {
        std::span<const Character> characters;
        float width = 0;
    };

    void SetText(const std::string& text, FontWeight weight, bool tabularDigits);
    /// Breaks between words, and inside a word only if it is too long for a line of its own.
    void BreakLines(float maxWidth);

    const std::vector<Line>& Lines() const { return lines_; }
    std::span<const Character> Characters() const { return characters_; }
    /// Of the longest line, if only the text's own breaks are made.
    float NaturalWidth() const { return naturalWidth_; }
    float Height() const { return static_cast<float>(lines_.size()) * Fonts::kLineHeight; }

private:
    /// Adds the line that starts at `first`, and returns where the next one starts.
    size_t TakeLine(size_t first);

    std::string text_;
    FontWeight weight_ = FontWeight::Regular;
    bool tabularDigits_ = false;
    float maxWidth_ = INFINITY;
    float naturalWidth_ = 0;
    std::vector<Character> characters_;
    std::vector<Line> lines_;
};
