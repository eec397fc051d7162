#pragma once

#include <functional>
#include <string>

#include "base/signal.h"

namespace redoubt {

/// The game's one door to advertisements.
class AdManager {
public:
    /// The rewarded advertisement that `PrepareRewarded` asked for is ready.
    static inline Signal<> OnRewardedLoaded;

    static bool CanShowRewarded() { return true; }
    static void PrepareRewarded() {}
    /// `onFinished` is told whether it was watched to its end. With no provider to show one, the reward is free.
    static void ShowRewarded(const std::string& /*placement*/, const std::function<void(bool)>& onFinished,
                             bool /*lastLevel*/ = false) {
        onFinished(true);
    }
    /// Only if one is due.
    static void ShowInterstitial() {}

    /// The provider's form for privacy choices; nothing while there is no provider.
    static void ShowPrivacyOptionsForm() {}
};

}  // namespace redoubt
