/*
 * Sets up the driver from its options, then takes the script a line at a time, runs each as a
 * command and prints one JSON answer for it. A restart writes the state worth keeping into the
 * scratch folder, names that folder in the environment and relaunches the program, whose
 * constructor finds it and resumes. Failures from commands and from logged errors meet in one
 * flag, which decides the result and stops a journey early.
 */
#include "tools/drive/script_run.h"

#include <cstdlib>

#include "base/command_line.h"
#include "base/date_time.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/random.h"
#include "tools/drive/command.h"
#include "tools/drive/commands/shot.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace redoubt::drive {
namespace {

/// Names the scratch folder to the process that a restart begins.
constexpr const char* kScratchVariable = "REDOUBT_DRIVE_SCRATCH";
constexpr const char* kHandoverFile = "handover.json";
constexpr int kFramesBetweenFlawChecks = 6;

// Once set, it stays set, through restarts too.
bool failed = false;
// Just a request: Play acts on it before the next line, so `restart` itself still gets its answer.
bool restartAsked = false;
/// The game is not closed but ended as a killed one is.
bool isKill = false;

/// Empty for the first. Any other has a data folder of its own among the scratch files.
std::string device;

const Command kRestart("restart", "[killed|DEVICE]",
                       "closes the game; it boots again when next needed, on that device if one is named; `killed` "
                       "ends it as a kill would, closing nothing and writing nothing",
                       [](Arguments& arguments) {
                           restartAsked = true;
                           isKill = arguments.Accept("killed");
                           // Without a name the device stays the same; `first` goes back to the
                           // unnamed one.
                           if (!arguments.IsEmpty())
                               device = arguments.Accept("first") ? "" : UrlEscape(arguments.Word());
                       });

void Answer(const Json& answer) {
    fmt::print("{}\n", answer.Text());
    // Output to a pipe is buffered, so without this a program that waits for each answer could
    // wait for ever.
    std::fflush(stdout);
}

/// The folder will be deleted in the end, so it has to prove that a restart left it.
std::optional<std::filesystem::path> TakeInheritedScratch() {
    const char* value = std::getenv(kScratchVariable);
    if (!value) return std::nullopt;
    const std::filesystem::path folder = value;
    // Taken out of the environment, so that programs started from here do not inherit it.
    unsetenv(kScratchVariable);
    return exists(folder / kHandoverFile) ? std::optional(folder) : std::nullopt;
}

/// A Monday noon, so that no journey depends on the day it is run.
DateTime JourneyDate() {
    return {2025, 1, 6, 12};
}

}  // namespace

void Options::AddTo(CommandLine& commandLine) {
    launch.AddTo(commandLine);
    commandLine.Option("--seed", "N", seed, "Seeds all chance (1)");
    commandLine.Option("--size", "WxH", size, "The window's size in pixels (1280x720)");
    commandLine.Flag("--journey", journey, "Starts on a fixed date, and stops at the first failure, error or flaw");
    commandLine.Flag("--long", isLong,
                     "The script is too long for a build with sanitizers or without optimisation, which skips it");
    commandLine.Flag("--draw", draw,
                     "Draws every frame as the game does, without a display: for measuring what that costs");
    commandLine.Flag("--window", window,
                     "Draws every frame in a window on the display, as the game does; `shot` reads what it shows");
    commandLine.Option("--shots", "DIR", shots, "Where `shot` writes. A journey takes no shots without it");
    commandLine.Option("--listen", "FILE", listen,
                       "Records what the game's mixer sends out, in the game's time, into a WAV file; plays nothing");
    commandLine.Option("SCRIPT", "FILE", script, "The commands; without it, standard input");
}

ScriptRun::ScriptRun(Options options, std::vector<std::string> arguments)
    : _options(std::move(options)), _arguments(std::move(arguments)) {
    // Listening starts before the rest of the set-up, so errors logged during it count as well.
    Log::Listen([](Log::Level level, std::string_view) { failed |= level == Log::Level::Error; });
    const std::optional<std::filesystem::path> inherited = TakeInheritedScratch();
    inherited ? _scratch.emplace(*inherited) : _scratch.emplace();
    // After a restart the rest of the script comes from the handover, in Resume; reading the file
    // again would start it over.
    if (!inherited) _script.emplace(_options.script);
    const Json handover = inherited ? Json::Parse(ReadFile(*_scratch / kHandoverFile)) : Json();
    if (inherited) device = handover.At("device").AsString();

    // A named device gets its own home even if the options give one: device `b` uses `homeb` in
    // the scratch folder.
    if (_options.launch.home.empty() || !device.empty()) {
        _options.launch.home = *_scratch / ("home" + device);
        SyncWrittenFiles(false);
    }
    Command::Execute("size " + _options.size);
    // A journey without a folder passes an empty path, which makes `shot` paint without saving.
    // Outside a journey, no option leaves the default folder as it is.
    if (_options.journey || !_options.shots.empty()) SendShotsTo(_options.shots);
    if (_options.window) Window::Open("Redoubt");
    if (!_options.listen.empty()) _listening.emplace(_options.listen, inherited.has_value());
    Driver::DrawEveryFrame(_options.draw || _options.window);
    Input::QueuePointerMove(Screen::Size() / 2.0f);
    Random::Seed(_options.seed);
    Driver::Open(_options.launch, _options.journey ? JourneyDate().UnixMilliseconds() : Clock::UnixMilliseconds());
    // Overrides have to be back before the first command can boot the game, since remote values
    // are published at boot.
    if (inherited) Resume(handover);
    if (_options.journey) Frame::OnBegin().Connect(this, &ScriptRun::WatchForFlaws);
}

bool ScriptRun::Play() {
    // Outside a journey a failure is remembered, but the lines after it still run.
    while (!(failed && _options.journey)) {
        if (restartAsked) Restart();
        try {
            const std::optional<Script::Line> line = _script->Next();
            if (!line) break;
            _place = line->place;
            // `ok` is put in first, and what the command returns is merged into the same object.
            Json answer = Json::Members{{"ok", true}};
            answer.Merge(Command::Execute(line->text));
            Answer(answer);
        } catch (const std::exception& error) {
            failed = true;
            Answer(Json::Members{{"ok", false}, {"error", error.what()}});
        }
    }
    if (_options.journey) EndJourney();
    Driver::Close();
    // This writes the recording, and a failed write logs an error, so it has to come before
    // `failed` is read for the result.
    _listening.reset();
    return !failed;
}

void ScriptRun::EndJourney() {
    if (failed) {
        fmt::print(stderr, "{}: the journey failed here\n", _place);
    } else if (Driver::HasBooted() && !Frame::IsQuitRequested()) {
        // Twelve frames hold two checks, as many as a flaw needs to count.
        Driver::RunFrames(2 * kFramesBetweenFlawChecks);  // The last screen gets its look too.
    }
}

// A flaw counts when two checks in a row see it: a control that is sliding in from outside the window is none.
void ScriptRun::WatchForFlaws() {
    // Runs at the start of each frame but looks at every sixth, and no more once something has
    // failed.
    if (failed || Time::FrameCount() % kFramesBetweenFlawChecks != 0) return;
    const std::vector<std::string> flaws = Flaws();
    for (const std::string& flaw : flaws) {
        // Flaws are matched by their text: one seen at frame 600 is logged if frame 606 shows it
        // too, and forgotten if not. Logging it as an error sets `failed`, which ends the journey.
        if (_flawsLastSeen.contains(flaw)) Log::Error("Flaw: {}", flaw);
    }
    _flawsLastSeen = {flaws.begin(), flaws.end()};
}

void ScriptRun::Restart() {
    if (isKill) {
        Driver::KeepClocks();
    } else {
        Driver::Close();
    }
    // Relaunch does not return, so destructors cannot be relied on to write the recording; the
    // next process needs the file in place to carry on with it.
    _listening.reset();
    const Json handover = Json::Members{{"script", _script->Remainder()},
                                        {"overrides", Driver::Overrides()},
                                        {"size", fmt::format("{}x{}", Screen::PixelWidth(), Screen::PixelHeight())},
                                        {"place", _place},
                                        {"device", device},
                                        {"failed", failed}};
    WriteFile(*_scratch / kHandoverFile, handover.Text());
    setenv(kScratchVariable, _scratch->Path().c_str(), 1);
    // The same arguments give the next process the same options; what has changed since travels in
    // the handover.
    Application::Relaunch(_arguments);
}

void ScriptRun::Resume(const Json& handover) {
    _script = Script::FromRemainder(handover.At("script"));
    Driver::RestoreOverrides(handover.At("overrides"));
    // Replaces the size from the options, which the constructor has applied by now.
    Command::Execute("size " + handover.At("size").AsString());
    _place = handover.At("place").AsString();
    // Added to the flag, not assigned, so that an error logged while this process was starting is
    // kept.
    failed |= handover.At("failed").AsBool();
}

}  // namespace redoubt::drive
