/*
 * Carries out sharing on a desktop, where texts, pictures and files all end as one message passed
 * to Desktop::Share. A picture is first written to the data folder and then shared as a file; the
 * target app is ignored on the way. The dummy service logs the operation's name instead.
 */
#include "online/engagement/share_content.h"

#include "base/encoding.h"
#include "base/log.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/device.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"

namespace redoubt {
namespace {

constexpr std::string_view kPictureFile = "MyImage.png";

/// The first number in the system's name.
float SystemVersion() {
    // A name such as "Windows 10.0" gives 10, because atoi stops at the point; a name without a
    // digit gives 0.
    const std::string name = Device::OperatingSystem();
    const size_t digit = name.find_first_of("0123456789");
    return digit == name.npos ? 0 : static_cast<float>(std::atoi(&name[digit]));
}

void RequireMessage(const std::string& message) {
    if (message.empty()) throw std::invalid_argument("There is no message to share");
}

}  // namespace

void IShareContent::ShareForTelegram(const std::string& picture, const std::string& message) {
    using enum ESocialNetworkType;
    // GoldenTelegram is preferred where it is found; DesktopShare finds no app, so there the
    // target is Telegram.
    SharePicture(picture, GetAppExistence(GoldenTelegram) ? GoldenTelegram : Telegram, message);
}

float DesktopShare::Version() const {
    return SystemVersion();
}

void DesktopShare::ShareSmsText(const std::string& message) {
    Desktop::Share(message);
}

void DesktopShare::ShareText(const std::string& message, ESocialNetworkType) {
    RequireMessage(message);
    Desktop::Share(message);
}

void DesktopShare::SharePicture(const std::string& picture, ESocialNetworkType target, const std::string& message) {
    RequireMessage(message);
    // The message is checked first, so a refused picture writes no file. If writing fails, the
    // empty path does not exist and ShareFile sends the message alone.
    ShareFile(DataFolder::Write(kPictureFile, picture) ? DataFolder::PathOf(kPictureFile) : "", target, message);
}

void DesktopShare::ShareFile(const std::filesystem::path& file, ESocialNetworkType, const std::string& message) {
    Desktop::Share(exists(file) ? message + "\n" + file.string() : message);
}

float DummyShare::Version() const {
    return SystemVersion();
}

bool DummyShare::OpenPage(ESocialNetworkType app, const std::string& name) {
    // The name is escaped because it becomes part of a URL.
    if (app == ESocialNetworkType::Instagram) Desktop::OpenUrl(Settings::Text("photo_page_url") + UrlEscape(name));
    return Note("OpenPage");
}

bool DummyShare::Note(std::string_view operation) {
    Log::Info("{}", operation);
    return true;
}

}  // namespace redoubt
