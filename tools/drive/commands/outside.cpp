// What passes between the game and the device around it.
#include "engine/frame.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/notifications.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace redoubt::drive {
namespace {

// Recorded() is called once for the beginning and once for the end, so it must return the same
// container both times and not a fresh copy.
const LookSection kOpened("opened",
                          [] { return Json(Json::Array(Desktop::Recorded().begin(), Desktop::Recorded().end())); });

const LookSection kClipboardSection("clipboard", [] { return Json(Desktop::ClipboardText()); });

// Tells that quitting was asked for; the process itself is still there to answer.
const LookSection kClosed("closed", [] { return Json(Frame::IsQuitRequested()); });

const LookSection kNotifications("notifications", [] {
    Json::Array scheduled;
    for (const Notifications::Notice& notice : Notifications::Scheduled()) {
        // The time is given to the minute, so notices that differ by seconds can read alike.
        scheduled.push_back(Json::Members{{"id", notice.id},
                                          {"title", notice.title},
                                          {"text", notice.text},
                                          {"time", notice.fireTime.ToString("yyyy-MM-dd HH:mm")}});
    }
    return Json(std::move(scheduled));
});

const Command kClipboard("clipboard", "TEXT", "puts text on the clipboard",
                         [](Arguments& arguments) { Desktop::SetClipboardText(arguments.Rest()); });

const Command kBrowser("browser", "none|present",
                       "whether the system can open links; with none, each is recorded and then reported unopened",
                       [](Arguments& arguments) {
                           const std::string choice = arguments.Word();
                           // Tested here because the next line would take any other word for
                           // "present".
                           if (choice != "none" && choice != "present") Fail("Expected none or present");
                           Desktop::SetOpenerMissing(choice == "none");
                       });

const Command kFocus("focus", "true|false", "the window gains or loses the focus", [](Arguments& arguments) {
    // The signal is emitted directly, without the system's part in it, so the game must be up to
    // hear it. The one frame afterwards lets it act on the change before the next command.
    Driver::Boot();
    Frame::OnFocusChanged().Emit(arguments.Value().AsBool());
    Driver::RunFrames(1);
});

}  // namespace
}  // namespace redoubt::drive
