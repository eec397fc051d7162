#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The conveyor mode's page of the main menu.
class UIConveyorPanel : public Component {
public:
    bool IsUpgradePanelOpen() const { return false; }
    bool IsRewardPanelOpen() const { return false; }
    void CloseUpgrade() {}
    void CloseReward() {}
};

}  // namespace redoubt
