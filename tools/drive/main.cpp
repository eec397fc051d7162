#include "base/command_line.h"
#include "tools/drive/command.h"
#include "tools/drive/script_run.h"

namespace redoubt::drive {
namespace {

/// What ctest takes for a skipped test.
constexpr int kSkipped = 77;

// The longest journeys play whole seasons: under a minute in an optimised build, ten times that under the sanitizers or
// without optimisation, where they are left to the optimised build.
#if defined(REDOUBT_SANITIZED) || !defined(__OPTIMIZE__)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

Options ReadOptions(std::vector<std::string> arguments) {
    Options options;
    CommandLine commandLine("redoubt-drive", "Runs the game without a display: a command a line, a line of JSON each.",
                            Command::Help());
    options.AddTo(commandLine);
    commandLine.Parse(arguments);
    if (is_regular_file(options.script)) {
        const std::vector<std::string> own = Script::OptionsIn(options.script);
        arguments.insert(arguments.begin() + 1, own.begin(), own.end());
        commandLine.Parse(arguments);
    }
    return options;
}

int Main(const std::vector<std::string>& arguments) {
    std::optional<ScriptRun> run;
    try {
        const Options options = ReadOptions(arguments);
        if (kSlowBuild && options.isLong) return kSkipped;
        run.emplace(options, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "redoubt-drive: {}\n", error.what());
        return CommandLine::kBadUse;
    }
    return run->Play() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace redoubt::drive

int main(int argc, char** argv) {
    return redoubt::drive::Main({argv, argv + argc});
}
