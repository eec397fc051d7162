/*
 * Splits command lines into arguments, runs the command they name, and gathers the sections of
 * `look`. Commands and sections add themselves to static lists from their constructors, before
 * anything searches those lists. `Command::Execute` takes the name off the line, passes the rest
 * to the command and insists that nothing is left over. Failures leave as exceptions.
 */
#include "tools/drive/command.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"

namespace redoubt::drive {
namespace {

/// Up to the first blank outside quotes and brackets.
size_t TokenLength(std::string_view text) {
    bool quoted = false;
    int depth = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') quoted = !quoted;
        if (quoted) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // text.
            at += c == '\\';
        } else if ((c == ' ' || c == '\t') && depth <= 0) {
            return at;
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return text.size();
}

}  // namespace

Arguments::Arguments(std::string_view text) : _rest(Trim(text)) {}

std::string Arguments::TakeToken() {
    if (IsEmpty()) Fail("An argument is missing");
    std::string token = _rest.substr(0, TokenLength(_rest));
    // `_rest` stays trimmed between calls, so the next token starts at its first character.
    _rest = Trim(_rest.substr(token.size()));
    return token;
}

std::string Arguments::Word() {
    // A quoted word is read as JSON, which also resolves its escapes.
    return _rest.starts_with('"') ? Value().AsString() : TakeToken();
}

bool Arguments::Accept(std::string_view word) {
    if (IsEmpty() || _rest.substr(0, TokenLength(_rest)) != word) return false;
    TakeToken();
    return true;
}

double Arguments::Number() {
    const std::string word = TakeToken();
    const std::optional<double> number = ParseDouble(word);
    if (!number) Fail("\"{}\" is not a number", word);
    return *number;
}

int Arguments::Integer() {
    const std::string word = TakeToken();
    const std::optional<int> number = ParseInt(word);
    if (!number) Fail("\"{}\" is not a whole number", word);
    return *number;
}

Json Arguments::Value() {
    const std::string token = TakeToken();
    try {
        return Json::Parse(token);
    } catch (const DataError&) {
        Fail("{} is not JSON (a text stands in double quotes)", token);
    }
}

std::string Arguments::Rest() {
    // Several tokens are returned as written, quotes included. With nothing left, `Word` fails.
    return TokenLength(_rest) == _rest.size() ? Word() : std::exchange(_rest, {});
}

std::vector<const Command*>& Command::All() {
    // Created on first use, so constants in any file can register, whatever order the files are
    // initialised in.
    static std::vector<const Command*> commands;
    return commands;
}

Json Command::Execute(std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto found = std::ranges::find(All(), name, &Command::_name);
    if (found == All().end()) Fail("There is no command \"{}\"", name);

    Json answer = (*found)->_run(arguments);
    // Can only be tested after the run, since each command decides what it takes. Its effects
    // remain.
    if (!arguments.IsEmpty()) Fail("Too many arguments for \"{} {}\"", name, (*found)->_usage);
    return answer;
}

std::string Command::Help() {
    std::ranges::sort(All(), {}, &Command::_name);
    std::string help = "Commands:";
    for (const Command* command : All()) {
        help += fmt::format("\n  {:<27} {}", fmt::format("{} {}", command->_name, command->_usage), command->_purpose);
    }
    return help;
}

LookSection::LookSection(std::string_view name, Json (*read)()) : _name(name), _read(read) {
    All().push_back(this);
}

std::vector<const LookSection*>& LookSection::All() {
    static std::vector<const LookSection*> sections;
    return sections;
}

Json LookSection::Look(std::string_view only) {
    // A misspelt name fails, while a known section that reads as null gives an empty object.
    if (!only.empty() && std::ranges::count(All(), only, &LookSection::_name) == 0) {
        Fail("`look` has no section \"{}\"", only);
    }
    Json look = Json::Members{};
    for (const LookSection* section : All()) {
        if (!only.empty() && section->_name != only) continue;
        if (Json value = section->_read(); !value.IsNull()) look.Set(section->_name, std::move(value));
    }
    return look;
}

}  // namespace redoubt::drive
