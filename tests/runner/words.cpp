/*
 * Cuts a command line into words in one pass, and reads a word as a finite number.
 */
#include "tests/runner/words.h"

#include <cmath>

#include "engine/core/parse.h"

double Word::Number() const {
    const std::optional<double> number = ParseAs<double>(text);
    if (!number || !std::isfinite(*number)) throw ScriptError("{} is not a number", text);
    return *number;
}

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char letter : line) {
        if (!inQuotes && letter == '#') break;
        const bool wasInWord = inWord;
        inWord = inQuotes || !std::isspace(static_cast<unsigned char>(letter));
        // Only a quote that opens the word marks it: "a b" is quoted, while x"a b"y becomes the
        // plain word xa by. An empty pair of quotes still makes a word.
        if (inWord && !wasInWord) words.push_back({.quoted = letter == '"'});
        if (letter == '"') {
            inQuotes = !inQuotes;
        } else if (inWord) {
            words.back().text += letter;
        }
    }
    if (inQuotes) throw ScriptError("a quote is not closed");
    return words;
}
