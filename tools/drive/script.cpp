/*
 * Holds the script as a queue of lines with their places. A file is read whole at the start, its
 * includes spread out in order, so a missing include fails before the first command runs. Standard
 * input is read when the queue runs dry. Remainder and FromRemainder carry the queue over a
 * restart.
 */
#include "tools/drive/script.h"

#include <unistd.h>

#include "base/files.h"
#include "base/strings.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

constexpr int kDeepestInclude = 8;

/// A byte at a time: what a buffer had read ahead would be lost in a restart.
std::optional<std::string> ReadInputLine() {
    std::string line;
    for (char c = 0; read(STDIN_FILENO, &c, 1) == 1; line += c) {
        if (c == '\n') return line;
    }
    // A last line without a newline still counts; nothing at all means the end of the input.
    return line.empty() ? std::nullopt : std::optional(line);
}

}  // namespace

Script::Script(const std::filesystem::path& file) : _readsInput(file.empty()) {
    if (!_readsInput) AddFile(file, 0);
}

std::vector<std::string> Script::OptionsIn(const std::filesystem::path& file) {
    constexpr std::string_view kMark = "# options:";
    std::vector<std::string> options;
    for (const std::string& line : Split(ReadFile(file), '\n')) {
        if (!line.starts_with(kMark)) continue;
        // Several marked lines add up, in their order.
        for (Arguments words(line.substr(kMark.size())); !words.IsEmpty();) options.push_back(words.Word());
    }
    return options;
}

std::optional<Script::Line> Script::Next() {
    // A loop, since a blank line, a comment or an include of an empty file adds nothing to the
    // queue.
    while (_lines.empty()) {
        const std::optional<std::string> text = _readsInput ? ReadInputLine() : std::nullopt;
        if (!text) return std::nullopt;
        // With no folder of its own, an include typed here is relative to the working directory.
        Add("", {"input", Trim(*text)}, 0);
    }
    Line line = std::move(_lines.front());
    _lines.pop_front();
    return line;
}

void Script::Add(const std::filesystem::path& folder, Line line, int depth) {
    if (line.text.empty() || line.text.starts_with('#')) return;
    if (Arguments arguments(line.text); arguments.Accept("include")) {
        // The script itself has depth 0, so eight includes may nest and a ninth fails.
        if (depth == kDeepestInclude) Fail("{}: the includes go round in a loop", line.place);
        // Relative to the including file, not to the working directory.
        AddFile(folder / arguments.Rest(), depth + 1);
    } else {
        _lines.push_back(std::move(line));
    }
}

void Script::AddFile(const std::filesystem::path& file, int depth) {
    int number = 0;
    for (const std::string& text : Split(ReadFile(file), '\n')) {
        // The number goes up before Add drops blank lines and comments, so places match the file
        // as an editor shows it.
        Add(file.parent_path(), {fmt::format("{}:{}", file.string(), ++number), Trim(text)}, depth);
    }
}

Json Script::Remainder() const {
    Json::Array lines;
    for (const Line& line : _lines) lines.push_back(Json::Members{{"place", line.place}, {"text", line.text}});
    return Json::Members{{"lines", std::move(lines)}, {"readsInput", _readsInput}};
}

Script Script::FromRemainder(const Json& remainder) {
    Script script;
    script._readsInput = remainder.At("readsInput").AsBool();
    for (const Json& line : remainder.At("lines").AsArray()) {
        // These lines have been through Add once, with includes spread out, so they go straight
        // into the queue.
        script._lines.push_back({line.At("place").AsString(), line.At("text").AsString()});
    }
    return script;
}

}  // namespace redoubt::drive
