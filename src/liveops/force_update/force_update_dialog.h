#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

/// Leads to the newer version in the store.
class ForceUpdateDialog : public UIScreen {
public:
    void Init(bool /*isForce*/, int /*rewardAmount*/) {}
};

/// Thanks the player for having updated.
class ForceUpdateRewardDialog : public UIScreen {
public:
    void Init(int /*rewardAmount*/) {}
};

}  // namespace redoubt
