/*
 * Puts CLI11 behind a small class, so that its header is needed only here. Options and flags are
 * bound to the caller's variables by reference, and Parse writes into them, so they must live
 * until it has run.
 */
#include "base/command_line.h"

#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace redoubt {

CommandLine::CommandLine(const std::string& program, const std::string& purpose, const std::string& moreHelp)
    : _app(std::make_unique<CLI::App>(purpose, program)) {
    _app->footer(moreHelp);
}

// Defined here because the unique_ptr needs the whole CLI::App to delete it.
CommandLine::~CommandLine() = default;

template <class T>
void CommandLine::Option(const std::string& name, const std::string& valueName, T& value, const std::string& help) {
    constexpr bool kIsList = std::same_as<T, std::vector<std::filesystem::path>>;
    // Each use of an option takes one value, so a word after it is left for the positional
    // arguments.
    CLI::Option* option = _app->add_option(name, value, help)->option_text(valueName)->allow_extra_args(false);
    // An option given twice keeps its last value, whereas a list gathers them all.
    if (!kIsList && name.starts_with('-')) option->take_last();
}

using Text = const std::string&;
// The template's body is visible only in this file, so each type that callers use needs its line
// here.
template void CommandLine::Option(Text, Text, int&, Text);
template void CommandLine::Option(Text, Text, uint64_t&, Text);
template void CommandLine::Option(Text, Text, std::string&, Text);
template void CommandLine::Option(Text, Text, std::filesystem::path&, Text);
template void CommandLine::Option(Text, Text, std::vector<std::filesystem::path>&, Text);

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    _app->add_flag(name, value, help);
}

void CommandLine::Parse(const std::vector<std::string>& arguments) {
    try {
        // The program's name is left out: "tool --n 3" is passed as "3", "--n". The list must
        // therefore not be empty.
        _app->parse(std::vector(arguments.rbegin(), arguments.rend() - 1));  // It takes them from the back.
    } catch (const CLI::Success& request) {
        std::exit(_app->exit(request));
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", _app->get_name(), error.what());
        std::exit(kBadUse);
    }
}

}  // namespace redoubt
