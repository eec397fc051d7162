#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "base/json.h"

namespace redoubt::drive {

/// The commands still to come. Blank lines and comments (a line that starts with "#") are dropped, and
/// `include FILE` stands for that file's lines.
class Script {
public:
    struct Line {
        /// "file:number", for messages.
        std::string place;
        std::string text;
    };

    /// With an empty path, reads standard input, a line at a time.
    explicit Script(const std::filesystem::path& file);

    /// The words of the file's "# options:" line, if it has one.
    static std::vector<std::string> OptionsIn(const std::filesystem::path& file);

    std::optional<Line> Next();

    /// What a restarted driver needs to go on from here.
    Json Remainder() const;
    static Script FromRemainder(const Json& remainder);

private:
    Script() = default;

    void Add(const std::filesystem::path& folder, Line line, int depth);
    void AddFile(const std::filesystem::path& file, int depth);

    std::deque<Line> _lines;
    bool _readsInput = false;
};

}  // namespace redoubt::drive
