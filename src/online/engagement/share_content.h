#pragma once

#include <filesystem>
#include <string>

namespace redoubt {

enum class ESocialNetworkType { None, Telegram, Line, Instagram, GoldenTelegram, Email, Myket, Whatsapp, Sms };

/// How a platform hands texts, pictures and files to other apps. A picture is the bytes of a PNG.
class IShareContent {
public:
    virtual ~IShareContent() = default;

    /// The operating system's major version.
    virtual float Version() const = 0;

    virtual void ShareSmsText(const std::string& message) = 0;
    virtual void ShareText(const std::string& message, ESocialNetworkType target) = 0;
    virtual void SharePicture(const std::string& picture, ESocialNetworkType target, const std::string& message) = 0;
    virtual void ShareFile(const std::filesystem::path& file, ESocialNetworkType target,
                           const std::string& message) = 0;
    void ShareForTelegram(const std::string& picture, const std::string& message);

    virtual bool GetAppExistence(ESocialNetworkType app) const = 0;
    virtual bool GetAppExistence(const std::string& packageName) const = 0;

    // False if the page could not be opened.
    bool OpenTelegramPage(const std::string& channel) { return OpenPage(ESocialNetworkType::Telegram, channel); }
    bool OpenGoldenTelegramPage(const std::string& channel) {
        return OpenPage(ESocialNetworkType::GoldenTelegram, channel);
    }
    bool OpenInstagramPage(const std::string& page) { return OpenPage(ESocialNetworkType::Instagram, page); }
    virtual bool DisplayGamePage(const std::string& packageName) = 0;

private:
    virtual bool OpenPage(ESocialNetworkType app, const std::string& name) = 0;
};

/// Has no apps to share with: a text goes to the clipboard, and a file is named after its message. Sharing an empty
/// text, or a picture without one, throws `std::invalid_argument`.
class DesktopShare : public IShareContent {
public:
    float Version() const override;
    void ShareSmsText(const std::string& message) override;
    void ShareText(const std::string& message, ESocialNetworkType target) override;
    void SharePicture(const std::string& picture, ESocialNetworkType target, const std::string& message) override;
    void ShareFile(const std::filesystem::path& file, ESocialNetworkType target, const std::string& message) override;
    bool GetAppExistence(ESocialNetworkType) const override { return false; }
    bool GetAppExistence(const std::string&) const override { return false; }
    bool DisplayGamePage(const std::string&) override { return false; }

private:
    bool OpenPage(ESocialNetworkType, const std::string&) override { return false; }
};

/// Pretends that every app is there, and only logs what it is asked to share.
class DummyShare : public IShareContent {
public:
    float Version() const override;
    void ShareSmsText(const std::string&) override { Note("ShareSMSText"); }
    void ShareText(const std::string&, ESocialNetworkType) override { Note("ShareText"); }
    void SharePicture(const std::string&, ESocialNetworkType, const std::string&) override { Note("SharePicture"); }
    void ShareFile(const std::filesystem::path&, ESocialNetworkType, const std::string&) override { Note("ShareFile"); }
    bool GetAppExistence(ESocialNetworkType) const override { return Note("GetAppExistence"); }
    bool GetAppExistence(const std::string&) const override { return Note("GetAppExistence"); }
    bool DisplayGamePage(const std::string&) override { return Note("DisplayGamePage"); }
    bool RateToApp(const std::string& /*packageName*/) { return Note("RateToApp"); }

private:
    bool OpenPage(ESocialNetworkType app, const std::string& name) override;
    static bool Note(std::string_view operation);
};

}  // namespace redoubt
