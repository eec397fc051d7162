#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace redoubt {

class CommandLine;

struct LaunchOptions {
    /// Empty for `DataFolder::Default`.
    std::filesystem::path home;
    /// Later ones win, in both lists.
    std::vector<std::filesystem::path> settings;
    std::vector<std::filesystem::path> data;
    std::string link;
    bool developer = false;

    void AddTo(CommandLine& commandLine);
};

/// One run of the game, the same in the window, in the driver and in a test: `Open`, `Boot`, `Frame::Run` for as long
/// as it lasts, and `Close`. The game's services are static, so a process boots only once.
namespace Application {

constexpr const char* kBootScene = "FirstScene";

/// Reads the settings, takes the data folder and has the frames keep the platform's services going. Throws
/// `StartError`.
void Open(const LaunchOptions& options);

/// The scene is there when this returns. Throws `StartError` if it cannot be built.
void Boot(const std::string& scene = kBootScene);

/// Unloads the scene, then saves, and lets go of the data folder.
void Close();

/// Closes the game after this frame, as `Frame::RequestQuit` does, and starts it again.
void RequestRestart();
bool IsRestartRequested();

/// Puts a new run of this program in place of this one. `arguments` starts with the program's name.
[[noreturn]] void Relaunch(std::vector<std::string> arguments);

}  // namespace Application
}  // namespace redoubt
