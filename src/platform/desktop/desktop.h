#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The world outside the window: the browser, the clipboard, sharing and notices. Until a program connects the real
/// desktop, all of it is only recorded, so no test or journey can open anything.
namespace redoubt::Desktop {

/// Hands a link to the system's opener. Links come from remote configuration too, so anything but a web, mail or
/// app-store link is refused, with a warning.
bool OpenUrl(std::string_view url);

/// The links that were not opened since the last call, oldest first: refused, or with no opener to be started, or
/// given up by the opener, as on a system without a browser. The opener's verdict comes a moment after the link.
std::vector<std::string> TakeUnopened();
/// For tests, while the desktop is not connected: nothing opens links, as on a system without a browser.
void SetOpenerMissing(bool isMissing);

/// The desktop has no share sheet: the text goes to the clipboard, and a notice shows it.
void Share(std::string_view text);

void ShowNotice(std::string_view title, std::string_view text);

std::string ClipboardText();
void SetClipboardText(std::string_view text);

/// The link that the game was started with (--link), or empty.
const std::string& LaunchLink();
void SetLaunchLink(std::string link);

/// Needs the window to be open.
void Connect();
/// Goes back to recording, as before `Connect`, and forgets what was recorded and not opened: for tests that run one
/// after another in one process.
void Disconnect();

/// What would have been shown had the desktop been connected, oldest first: links as they are, notices as
/// "notice: TITLE: TEXT" and shared texts as "share: TEXT".
const std::vector<std::string>& Recorded();

}  // namespace redoubt::Desktop
