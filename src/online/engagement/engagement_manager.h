#pragma once

#include "app/boot/base_initializer.h"
#include "online/engagement/share_content.h"

namespace redoubt {

/// Sends the player's invitation out of the game.
class EngagementManager : public Manager<EngagementManager> {
public:
    /// Shares the store links and the player's code.
    static void ShareInviteIdId();

private:
    std::unique_ptr<IShareContent> _shareContent = std::make_unique<DesktopShare>();
};

}  // namespace redoubt
