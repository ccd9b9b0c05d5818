#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

/// A command could not be understood, or did not find what it expected.
class ScriptError : public std::runtime_error {
public:
    template <class... Args>
    explicit ScriptError(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

struct Word {
    std::string text;
    /// It began with a quote, so as a value it is plain text and never a path.
    bool quoted = false;

    /// Throws unless it is a finite number.
    double Number() const;
};

/// Splits a line at blanks, up to any comment. Double quotes protect both, anywhere in a word, and are dropped.
std::vector<Word> SplitWords(std::string_view line);
