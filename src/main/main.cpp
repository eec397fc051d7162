/*
 * Brings the game up, runs it frame by frame until a quit or a signal asks it to end, then closes
 * it and relaunches it if asked. If Start throws, main prints the reason and leaves before the
 * loop.
 */
#include <csignal>

#include "base/command_line.h"
#include "base/log.h"
#include "engine/audio/audio_manager.h"
#include "engine/frame.h"
#include "engine/render/draw_frame.h"
#include "engine/render/picture.h"
#include "engine/render/window.h"
#include "engine/scene/guarded.h"
#include "engine/scene/random.h"
#include "main/frame_pacer.h"
#include "main/window_events.h"
#include "platform/application.h"
#include "platform/desktop/desktop.h"

namespace redoubt {
namespace {

// This is the type that a signal handler may portably write; the loop reads it once per frame.
volatile std::sig_atomic_t askedToEnd = 0;

void Start(const LaunchOptions& options) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { askedToEnd = 1; });
    Application::Open(options);
    Window::Open("Redoubt");
    Window::SetIcon(Picture::Named("app/emblem"));
    // SDL names its driver only once video is running, so this check has to follow Window::Open.
    RequireDisplay();
    AudioManager::OpenDevice();
    Desktop::Connect();
    Random::Seed(Clock::UnixMilliseconds());
    Application::Boot();
}

void Play() {
    FramePacer pacer;
    while (!askedToEnd && !Frame::IsQuitRequested()) {
        // Sleeping first and taking events afterwards gives the frame the latest input. A frame
        // that is three periods late gets 0.05 seconds instead of 1/60.
        const float seconds = pacer.AwaitFrame();
        TakeWindowEvents();
        Frame::Run(seconds);
        // A hidden window skips only the drawing; the game itself runs on.
        if (IsWindowSeen()) Guarded("Drawing", DrawFrame);
    }
}

}  // namespace
}  // namespace redoubt

int main(int argc, char** argv) {
    using namespace redoubt;
    LaunchOptions options;
    CommandLine commandLine("redoubt", "Redoubt, a tower-defense game. The mouse is your finger.");
    options.AddTo(commandLine);
    const std::vector<std::string> arguments(argv, argv + argc);
    commandLine.Parse(arguments);

    try {
        Start(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "redoubt: {}\n", error.what());
        return CommandLine::kBadUse;
    }
    Play();
    Application::Close();
    AudioManager::CloseDevice();
    if (Application::IsRestartRequested()) Application::Relaunch(arguments);
}
