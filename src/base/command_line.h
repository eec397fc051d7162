#pragma once

#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace redoubt {

/// A program's options, each bound to a variable that holds its default.
class CommandLine {
public:
    /// The exit code of a program that was asked for something it cannot do.
    static constexpr int kBadUse = 2;

    CommandLine(const std::string& program, const std::string& purpose, const std::string& moreHelp = "");
    ~CommandLine();

    /// `T` is `int`, `uint64_t`, a string, a path, or a list of paths for an option that may be repeated. A name
    /// without dashes is a positional argument.
    template <class T>
    void Option(const std::string& name, const std::string& valueName, T& value, const std::string& help);
    void Flag(const std::string& name, bool& value, const std::string& help);

    /// `arguments` starts with the program's name. Ends the program after --help, and with one line and `kBadUse` on a
    /// bad option.
    void Parse(const std::vector<std::string>& arguments);

private:
    std::unique_ptr<CLI::App> _app;
};

}  // namespace redoubt
