#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

inline constexpr int kBadUsageStatus = 2;

/// A program's options. It keeps the parser, which is slow to compile, in one file.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void Flag(const std::string& name, bool& target, const std::string& help);
    /// `accept` takes the option's text, and returns false if it is not valid. A name without dashes is an argument
    /// that must be given.
    void Option(const std::string& name, const std::string& valueName, const std::string& help,
                std::function<bool(const std::string&)> accept);
    void Option(const std::string& name, const std::string& valueName, const std::string& help, std::string& target);
    void Version(const std::string& text);

    /// The status to exit with, if the program has nothing more to do: it has printed its help, version or usage.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> parser_;
};
