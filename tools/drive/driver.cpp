/*
 * Runs the game on virtual clocks for the script's commands. Open sets the clocks and opens the
 * application, but the first command that needs the game boots it, and what was overridden until
 * then is in place by that time. Frames asked for by count, by seconds or by condition pass
 * through RunFrames, which gives network requests some real time before each one. Overrides are
 * also recorded here, so that a restart can carry them into the next process.
 */
#include "tools/drive/driver.h"

#include <cmath>

#include "base/files.h"
#include "base/strings.h"
#include "engine/frame.h"
#include "engine/render/draw_frame.h"
#include "platform/network/http.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/stored_json.h"
#include "tools/drive/command.h"

namespace redoubt::drive::Driver {
namespace {

constexpr std::string_view kClocksFile = "driver-clocks.json";
constexpr std::string_view kRemoteFile = "driver-remote-config.json";
// One hour of up-time, for a data folder that has no stored clocks.
constexpr int64_t kFirstUpTimeMilliseconds = 3'600'000;
constexpr std::chrono::duration<float> kFrameDuration(kFrameSeconds);

bool booted = false;
bool drawing = false;
Json settings = Json::Members{};
Json remoteValues = Json::Members{};

/// The game fetches the overridden values as it would any others, from a document of their own.
void PublishRemoteValues() {
    if (remoteValues.AsObject().empty()) return;
    const std::string source = Settings::Text("remote_config");
    // An address cannot be read as a file, so the document then starts empty and holds the
    // overridden values alone. A local file keeps its other values.
    Json document = source.empty() || Contains(source, "://") ? Json::Members{} : Json::Parse(ReadFile(source));
    for (const auto& [key, value] : remoteValues.AsObject()) document.Set(key, value);
    WriteFile(DataFolder::PathOf(kRemoteFile), document.Text());
    // This goes straight to Settings, not through OverrideSetting, so the handover of a restart
    // does not name the generated file as an override.
    Settings::Set("remote_config", DataFolder::PathOf(kRemoteFile).string());
}

/// The virtual clock must not outrun a real server, or the game's own time limits would expire.
void GiveRequestsAFrame() {
    // This is real time, and at most one frame's length of it. With no request under way the loop
    // ends at once, and frames run as fast as they can.
    const auto end = std::chrono::steady_clock::now() + kFrameDuration;
    while (Http::IsBusy() && std::chrono::steady_clock::now() < end) Http::Update(1);
}

}  // namespace

void Open(const LaunchOptions& options, int64_t firstUnixMilliseconds) {
    // The services judge what they have stored by the clocks, so those come first.
    Clock::UseVirtual(firstUnixMilliseconds, kFirstUpTimeMilliseconds);
    DataFolder::Open(options.home);
    // Clocks kept by an earlier run replace the starting ones set above.
    ReadStoredJson(kClocksFile, [](const Json& clocks) {
        Clock::UseVirtual(clocks.At("calendar").AsInteger(), clocks.At("upTime").AsInteger());
    });
    Application::Open(options);
}

void KeepClocks() {
    const Json clocks = Json::Members{{"calendar", Clock::UnixMilliseconds()}, {"upTime", Clock::UpTimeMilliseconds()}};
    DataFolder::Write(kClocksFile, clocks.Text());
}

void Close() {
    KeepClocks();
    Application::Close();
}

bool HasBooted() {
    return booted;
}

void Boot(const std::string& scene) {
    // The flag is set before the work, so a call made while booting returns at once. A scene named
    // in a later call has no effect.
    if (std::exchange(booted, true)) return;
    PublishRemoteValues();
    Application::Boot(scene);
    Frame::Run();
}

void RequireNotBooted() {
    if (booted) Fail("The game is running: put this at the top of the script, or straight after `restart`");
}

void EnsureRunning() {
    Boot();
    // RunFrames asks this before each frame, so a game that quits halfway through a long wait
    // fails the command there.
    if (Frame::IsQuitRequested()) Fail("The game has closed itself; `restart` starts it again");
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        EnsureRunning();
        GiveRequestsAFrame();
        Frame::Run();
        if (drawing) DrawFrame();
    }
}

void RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool RunUntil(const std::function<bool()>& condition, double seconds) {
    Boot();
    // The time is rounded to whole frames. The condition is tested before each frame and once more
    // after the last, so even zero seconds gives it one test.
    for (int64_t framesLeft = std::llround(seconds / kFrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void DrawEveryFrame(bool draw) {
    drawing = draw;
}

void OverrideSetting(const std::string& key, const Json& value) {
    Settings::Set(key, value);
    settings.Set(key, value);
}

void OverrideRemoteValue(const std::string& key, const Json& value) {
    // Nothing reaches the game here: Boot publishes these values, so they have to be set before
    // it.
    remoteValues.Set(key, value);
}

Json Overrides() {
    return Json::Members{{"settings", settings}, {"remote", remoteValues}};
}

void RestoreOverrides(const Json& overrides) {
    // Going through OverrideSetting both applies and records each one, so a second restart hands
    // them on again.
    for (const auto& [key, value] : overrides.At("settings").AsObject()) OverrideSetting(key, value);
    remoteValues = overrides.At("remote");
}

}  // namespace redoubt::drive::Driver
