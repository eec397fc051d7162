/*
 * Collects facts about the player, the device and the installation, and hands them to a web page
 * or to the support desk. Gather takes them all at once, so Open and the two formatting methods
 * work from that copy; Open first chooses the channel, then builds only the form which that
 * channel takes.
 */
#include "app/settings/support_request.h"

#include "app/boot/platform_specific.h"
#include "app/remote_config/game_remote_config.h"
#include "base/encoding.h"
#include "base/format.h"
#include "online/support/catch_exception_handler.h"
#include "online/support/support_desk_manager.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/device.h"
#include "platform/settings.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

SupportRequest SupportRequest::Gather() {
    const GameState& player = *GameStateManager::State;
    // Texts are escaped one by one here, because WebLink puts them into the address as they are.
    // The age and the level are numbers and need no escaping. A player without an id is sent as
    // "none", so that the field is never blank.
    return {.version = UrlEscape(Settings::Text("version")),
            .store = UrlEscape(NameOf(Settings::AppStore())),
            .id = player.UserID.empty() ? "none" : UrlEscape(player.UserID),
            .system = UrlEscape(Device::OperatingSystem()),
            .model = UrlEscape(Device::Model()),
            .versions = UrlEscape(GameStateManager::GetInstalledVersionsAsString()),
            .age = player.UserAge,
            .level = GameProgressManager::GetLastLevelNumber(),
            .ad = UrlEscape(GameRemoteConfig::GetAdProviderName()),
            .logs = UrlEscape(CatchExceptionHandler::GetLogs())};
}

bool SupportRequest::UsesWebPage(std::string_view supportName, bool isInsideCountry) {
    // Inside the country the web page is used whatever the configuration says; elsewhere only the
    // exact name "web" selects it.
    return isInsideCountry || supportName == "web";
}

void SupportRequest::Open() const {
    if (UsesWebPage(GameRemoteConfig::GetSupportName(), PlatformSpecific::IsInsideCountry())) {
        Desktop::OpenUrl(WebLink());
    } else {
        SupportDeskManager::ShowFaq(DeskMetadata());
    }
}

std::string SupportRequest::WebLink() const {
    // Packs the details into a single query value with "--" between them: age 20, level 7 and
    // version list 1.0 give "vsn:1.0--age:20--lvl:7" in its middle.
    const std::string device =
        Format("{0}--{1}--vsn:{2}--age:{3}--lvl:{4}--ad:{5}--log:({6})", system, model, versions, age, level, ad, logs);
    // The version and the store share one parameter, joined by a hyphen.
    return Format("{0}?userId={1}&appVersion={2}-{3}&device={4}", Settings::Text("support_url"), id, version, store,
                  device);
}

std::vector<std::pair<std::string, std::string>> SupportRequest::DeskMetadata() const {
    // The same ten facts as in the link, but each under its own key, with the two numbers turned
    // into text.
    return {{"version", version}, {"store", store},       {"id", id},           {"system", system},
            {"model", model},     {"versions", versions}, {"age", ToText(age)}, {"level", ToText(level)},
            {"ad", ad},           {"logs", logs}};
}

}  // namespace redoubt
