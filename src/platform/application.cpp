#include "platform/application.h"

#include <csignal>
#include <system_error>

#include <unistd.h>

#include "base/command_line.h"
#include "engine/assets/data.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/device.h"
#include "platform/desktop/notifications.h"
#include "platform/network/http.h"
#include "platform/network/remote_values.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace redoubt {

void LaunchOptions::AddTo(CommandLine& commandLine) {
    commandLine.Option("--home", "DIR", home, "The data folder, which holds the save");
    commandLine.Option("--settings", "FILE", settings, "Settings to lay over config/settings.json");
    commandLine.Option("--data", "DIR", data, "A folder to search before the game's own data");
    commandLine.Option("--link", "URL", link, "The link that the game is opened with");
    commandLine.Flag("--developer", developer, "Shows the level editor and the debug scene");
}

namespace Application {
namespace {

/// Owns the services' subscriptions to the frame.
std::optional<Tracked> run;
bool restartRequested = false;

void ReadSettings(const LaunchOptions& options) {
    Settings::Reset();
    for (const std::filesystem::path& file : options.settings) Settings::Overlay(file);
    if (options.developer) Settings::Set("developer", true);
}

void AddData(const std::filesystem::path& folder) {
    std::error_code error;
    if (!is_directory(folder, error)) throw StartError("There is no folder of data at " + folder.string());
    Data::AddFolder(folder);
}

/// Text fields are the engine's and know no clipboard, so what is pasted reaches them as typing.
void PasteOnRequest() {
    if (Input::KeyIsHeld(Key::Control) && Input::KeyWentDown(Key::V)) Input::QueueText(Desktop::ClipboardText());
}

void StoreChanges(bool isClosing = false) {
    Notifications::Update(isClosing);
    Preferences::Save(isClosing);
    Device::StoreIds(isClosing);
}

}  // namespace

void Open(const LaunchOptions& options) {
    std::signal(SIGPIPE, SIG_IGN);  // A server that hangs up must fail its request, not end the game.
    ReadSettings(options);
    for (const std::filesystem::path& folder : options.data) AddData(folder);
    DataFolder::Open(options.home.empty() ? DataFolder::Default() : options.home);
    Preferences::Load();
    Notifications::Load();
    Desktop::SetLaunchLink(options.link);

    run.emplace();
    Frame::OnBegin().Connect(*run, [] { Http::Update(); });
    Frame::OnEnd().Connect(*run, PasteOnRequest);
    Frame::OnEnd().Connect(*run, [] { StoreChanges(); });
}

void Boot(const std::string& scene) {
    if (!Scene::Load(scene)) throw StartError("The game's data is damaged: it cannot load the scene " + scene);
    Scene::FinishLoading();
}

void Close() {
    if (!run) return;
    Frame::Quit();
    run.reset();
    Http::CancelAll();
    StoreChanges(true);
    // Nothing of this game may run on into one booted after it in the same process.
    Scene::Close();
    RemoteValues::Forget();
    DataFolder::Close();
}

void RequestRestart() {
    restartRequested = true;
    Frame::RequestQuit();
}

bool IsRestartRequested() {
    return restartRequested;
}

void Relaunch(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    std::fflush(nullptr);
    // By its name if it can be, since that names the process; the file may have been rebuilt in the meantime.
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), pointers.data());
    execv("/proc/self/exe", pointers.data());
    throw std::system_error(errno, std::generic_category(), "Cannot start again");
}

}  // namespace Application
}  // namespace redoubt
