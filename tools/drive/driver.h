#pragma once

#include <functional>
#include <string>

#include "base/json.h"
#include "platform/application.h"

/// The game under the driver's control. It boots when a command first needs it, so the commands that come before can
/// arrange what it finds: its save, its settings, its remote configuration.
namespace redoubt::drive::Driver {

/// Takes the data folder and sets the clocks to where the last run on that folder left them.
void Open(const LaunchOptions& options, int64_t firstUnixMilliseconds);
/// As if the window were closed.
void Close();
/// Only keeps the clocks, for the process that comes next: the game itself ends as a killed one does, with nothing of
/// its closing run and nothing written that it had not written already.
void KeepClocks();

bool HasBooted();
/// Does nothing the second time.
void Boot(const std::string& scene = Application::kBootScene);
/// Fails the command unless the game has yet to boot.
void RequireNotBooted();

/// These boot the game if need be, and fail the command if the game has closed itself.
void EnsureRunning();
void RunFrames(int count);
void RunSeconds(double seconds);
/// False if the time runs out first.
bool RunUntil(const std::function<bool()>& condition, double seconds);

/// Off by default: the game's state does not depend on drawing, so only measurements need it.
void DrawEveryFrame(bool draw);

/// Both hold for the rest of the script, through restarts.
void OverrideSetting(const std::string& key, const Json& value);
void OverrideRemoteValue(const std::string& key, const Json& value);

/// For a restart: `RestoreOverrides` takes what `Overrides` gave.
Json Overrides();
void RestoreOverrides(const Json& overrides);

}  // namespace redoubt::drive::Driver
