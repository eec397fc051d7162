#pragma once

#include "app/boot/base_initializer.h"

namespace redoubt {

/// Tells the player of a newer version or insists on it, as remote configuration says, and pays the tokens that were
/// promised for updating.
class ForceUpdateManager : public Manager<ForceUpdateManager> {
public:
    /// A newer version is on offer, but this one may still be played.
    static inline bool IsNotice = false;

private:
    void Initialize() override;
    void OnRemoteConfigRetrieved();
    Task GiveReward();
    Task ShowNotice(std::string notice);
};

}  // namespace redoubt
