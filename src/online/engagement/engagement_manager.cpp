/*
 * Fills the invitation with both store links and the player's short id, then hands it to the share
 * service of the manager's instance, which must therefore exist.
 */
#include "online/engagement/engagement_manager.h"

#include <fmt/core.h>

#include "app/resources/common_resource_data.h"
#include "online/profile/profile_manager.h"
#include "platform/settings.h"

namespace redoubt {

REGISTER_COMPONENT(EngagementManager);

void EngagementManager::ShareInviteIdId() {
    const auto links = Asset<CoreConfigSO>::Load("config/CoreConfig");
    // Each store other than Myket gets the Bazaar link.
    const std::string& android = Settings::AppStore() == CustomAppStore::Myket ? links->MyketUrl : links->BazaarUrl;
    const std::string invitation =
        fmt::format("Android:\n{}\n\nIOS:\n{}\n\n\nInstall and Use my code to get reward\nReferral Code: {}", android,
                    links->AppleUrl, ProfileManager::ShortId());
    Instance->_shareContent->ShareText(invitation, ESocialNetworkType::None);
}

}  // namespace redoubt
