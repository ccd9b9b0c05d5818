/*
 * Binds a program's options to its own variables and callbacks, and fills them in from argv
 * through CLI11. Options are added first, then Parse is called; targets are held by reference, so
 * they must outlive that call.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<CLI::App>(description, program)) {
    parser_->failure_message([](const CLI::App* parser, const CLI::Error& error) {
        return parser->get_name() + ": " + error.what() + "\n\n" + parser->help();
    });
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& target, const std::string& help) {
    parser_->add_flag(name, target, help);
}

void CommandLine::Option(const std::string& name, const std::string& valueName, const std::string& help,
                         std::function<bool(const std::string&)> accept) {
    const auto take = [name, accept = std::move(accept)](const CLI::results_t& texts) {
        // ValidationError is a ParseError, so a refused text ends up in Parse's catch.
        if (!accept(texts.back())) throw CLI::ValidationError(name + " cannot be " + texts.back());
        return true;
    };
    parser_->add_option(name, CLI::callback_t(take), help)->type_name(valueName)->required(!name.starts_with('-'));
}

void CommandLine::Option(const std::string& name, const std::string& valueName, const std::string& help,
                         std::string& target) {
    Option(name, valueName, help, [&target](const std::string& text) { return !(target = text).empty(); });
}

void CommandLine::Version(const std::string& text) { parser_->set_version_flag("--version", text); }

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        parser_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too, with code 0. Here exit prints the message,
        // and codes other than 0 become 2.
        return parser_->exit(error) == 0 ? 0 : kBadUsageStatus;
    }
}
