#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "base/json.h"

// A command or a section of `look` is one constant at namespace scope, in any file below tools/drive:
//
//     const Command kSkip("skip", "SECONDS", "moves the clocks on", [](Arguments& arguments) { ... });
//     const LookSection kScene("scene", [] { return Json(Scene::Name()); });
namespace redoubt::drive {

/// Ends the command with `{"ok":false,"error":...}`, as any other exception would.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The words of a command line, taken from the left. A word with blanks in it stands in double quotes, as in JSON.
/// Asking for one that is not there fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    /// What has not been taken yet, as it was written.
    const std::string& Peek() const { return _rest; }

    std::string Word();
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    double Number();
    int Integer();
    /// One JSON value, which may have blanks inside it.
    Json Value();
    /// All that is left: without its quotes, if it is one quoted text.
    std::string Rest();

private:
    std::string TakeToken();

    std::string _rest;
};

class Command {
public:
    /// `run` takes `Arguments&` and returns nothing, or a JSON object whose members join the answer.
    template <class Run>
    Command(std::string_view name, std::string_view usage, std::string_view purpose, Run run)
        : _name(name), _usage(usage), _purpose(purpose), _run([run](Arguments& arguments) {
              if constexpr (std::is_void_v<decltype(run(arguments))>) {
                  run(arguments);
                  return Json(Json::Members{});
              } else {
                  return Json(run(arguments));
              }
          }) {
        All().push_back(this);
    }

    /// Runs a whole line, such as "tap Play", and throws if it fails. Commands may be built from others this way.
    static Json Execute(std::string_view line);
    static std::string Help();

private:
    static std::vector<const Command*>& All();

    std::string_view _name;
    std::string_view _usage;
    std::string_view _purpose;
    std::function<Json(Arguments&)> _run;
};

class LookSection {
public:
    /// A section that reads as null is left out, as `match` is outside a level.
    LookSection(std::string_view name, Json (*read)());

    /// An object of every section, or of the one that is named.
    static Json Look(std::string_view only = "");

private:
    static std::vector<const LookSection*>& All();

    std::string_view _name;
    Json (*_read)();
};

}  // namespace redoubt::drive
