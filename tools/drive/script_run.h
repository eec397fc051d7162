#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/ref.h"
#include "base/temporary_folder.h"
#include "platform/application.h"
#include "tools/drive/listening.h"
#include "tools/drive/script.h"

namespace redoubt::drive {

struct Options {
    LaunchOptions launch;
    std::filesystem::path script;
    uint64_t seed = 1;
    std::string size = "1280x720";
    bool journey = false;
    bool isLong = false;
    bool draw = false;
    bool window = false;
    std::filesystem::path shots;
    std::filesystem::path listen;

    void AddTo(CommandLine& commandLine);
};

/// Plays a script from its first line to its last. The game's services are static, so `restart` really starts the
/// program again, and hands the new process the rest of the script.
class ScriptRun : public Tracked {
public:
    /// Throws if the game cannot start as the options ask. `arguments` are those that the options were read from.
    ScriptRun(Options options, std::vector<std::string> arguments);

    /// False if a command failed or the game logged an error.
    bool Play();

private:
    void Resume(const Json& handover);
    void EndJourney();
    void WatchForFlaws();
    [[noreturn]] void Restart();

    Options _options;
    std::vector<std::string> _arguments;
    /// Holds the home when none was given, and the handover of a restart.
    std::optional<TemporaryFolder> _scratch;
    std::optional<Script> _script;
    std::optional<Listening> _listening;
    std::set<std::string> _flawsLastSeen;
    /// Of the line in hand.
    std::string _place;
};

}  // namespace redoubt::drive
