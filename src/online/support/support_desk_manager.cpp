/*
 * Reads the desk's app id and domain 4 seconds after `Initialize`, then adds them to the metadata
 * of each support request.
 */
#include "online/support/support_desk_manager.h"

#include "app/remote_config/game_remote_config.h"

namespace redoubt {

REGISTER_COMPONENT(SupportDeskManager);

void SupportDeskManager::Initialize() {
    constexpr float kInstallDelay = 4;
    AfterRealSeconds(this, kInstallDelay, [this] {
        _desk = {{"appId", GameRemoteConfig::GetSupportDeskAppId()},
                 {"domain", GameRemoteConfig::GetSupportDeskDomain()}};
    });
}

void SupportDeskManager::Show(std::string_view screen, Reports::Parameters metadata) {
    // An empty `_desk` means that the delay has not passed yet, and the request is dropped.
    if (!Instance || Instance->_desk.empty()) return;
    metadata.insert(metadata.end(), Instance->_desk.begin(), Instance->_desk.end());
    Reports::SupportRequest(screen, metadata);
}

}  // namespace redoubt
