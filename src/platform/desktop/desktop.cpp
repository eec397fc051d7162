/*
 * Acts on the surroundings of the game, or only records the request while `connected` is false.
 * OpenUrl and ShowNotice start a separate program through Launch, which keeps it in `children`
 * until Reap finds that it has ended. Nothing waits for that end, so a link can fail at once in
 * OpenUrl or later in Reap. Both put it into `unopened`, which TakeUnopened hands over and
 * empties.
 */
#include "platform/desktop/desktop.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.h"
#include "base/strings.h"

namespace redoubt::Desktop {
namespace {

constexpr std::array<std::string_view, 6> kOpenedSchemes{"https:", "http:", "mailto:", "market:", "bazaar:", "myket:"};

bool connected = false;
std::vector<std::string> recorded;
std::string recordedClipboard;
std::string launchLink;
bool isOpenerMissing = false;
std::vector<std::string> unopened;

/// A program started for the game, and the link that it was given to open, if any.
struct Child {
    pid_t pid;
    std::string link;
};
std::vector<Child> children;

/// Forgets the programs that have ended, and notes the links that their openers failed to open.
void Reap() {
    // A process that still runs gives 0 and stays in the list. Death by a signal counts as a
    // failure, like an exit code other than 0. If waitpid itself fails, `status` keeps its initial
    // 0 and the child is dropped without being counted as failed.
    std::erase_if(children, [](const Child& child) {
        int status = 0;
        if (waitpid(child.pid, &status, WNOHANG) == 0) return false;
        const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (failed && !child.link.empty()) {
            Log::Warning("The opener could not open \"{}\"", child.link);
            unopened.push_back(child.link);
        }
        return true;
    });
}

/// No shell comes between: every argument reaches the program as it is.
bool Launch(std::vector<std::string> command, std::string link = {}) {
    // A child that has ended stays a zombie until it is waited for, so each launch first clears
    // away the earlier ones.
    Reap();

    // These point into the strings of `command`, which must stay unchanged until the program has
    // been started. The null pointer at the end marks where the arguments stop.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("Cannot start {}: {}", command[0], std::strerror(error));
        return false;
    }
    children.push_back({child, std::move(link)});
    return true;
}

// Only a copy is lowered, so that "HTTPS:" passes as well. The unsigned parameter matters: where
// char is signed, a UTF-8 byte above 127 would be negative and be taken for a control character.
bool MayOpen(std::string_view url) {
    const std::string lowered = ToLower(url);
    return std::ranges::any_of(kOpenedSchemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool OpenUrl(std::string_view url) {
    bool opened = false;
    if (!MayOpen(url)) {
        Log::Warning("Refused to open the link \"{}\"", url);
    } else if (connected) {
        opened = Launch({"xdg-open", std::string(url)}, std::string(url));
    } else {
        recorded.emplace_back(url);
        opened = !isOpenerMissing;
    }
    // Takes links that were refused or whose opener did not start. A result of true from Launch
    // says only that the opener is running; its failure is noted by Reap.
    if (!opened) unopened.emplace_back(url);
    return opened;
}

std::vector<std::string> TakeUnopened() {
    if (!children.empty()) Reap();
    return std::exchange(unopened, {});
}

void SetOpenerMissing(bool isMissing) {
    isOpenerMissing = isMissing;
}

void Share(std::string_view text) {
    SetClipboardText(text);
    if (connected) {
        ShowNotice("Redoubt", text);
    } else {
        recorded.push_back(fmt::format("share: {}", text));
    }
}

void ShowNotice(std::string_view title, std::string_view text) {
    if (connected) {
        // The "--" ends the options, so a title that begins with a dash is still taken as text.
        Launch({"notify-send", "--app-name=Redoubt", "--", std::string(title), std::string(text)});
    } else {
        recorded.push_back(fmt::format("notice: {}: {}", title, text));
    }
}

std::string ClipboardText() {
    if (!connected) return recordedClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(std::string_view text) {
    if (!connected) {
        recordedClipboard = text;
    } else if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Log::Warning("Cannot write to the clipboard: {}", SDL_GetError());
    }
}

const std::string& LaunchLink() {
    return launchLink;
}

void SetLaunchLink(std::string link) {
    launchLink = std::move(link);
}

void Connect() {
    connected = true;
}

void Disconnect() {
    connected = false;
    isOpenerMissing = false;
    recorded.clear();
    recordedClipboard.clear();
    launchLink.clear();
    unopened.clear();
}

const std::vector<std::string>& Recorded() {
    return recorded;
}

}  // namespace redoubt::Desktop
