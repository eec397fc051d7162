#pragma once

#include <functional>

#include "base/ref.h"

namespace redoubt {

/// What `AdManager` needs of an advertising service. It also raises the manager's signals.
class mAdProvider : public Tracked {
public:
    virtual void init() = 0;
    virtual void ShowInterstitial() = 0;
    /// `onFinished` is told once whether the reward was earned; an error counts as no.
    virtual void ShowRewarded(std::function<void(bool)> onFinished) = 0;
    virtual bool CanShowRewarded() const = 0;
    virtual bool CanShowInterstitial() const = 0;
    virtual void PrepareRewarded() = 0;
    virtual void FrameUpdate() {}
    virtual void ShowPrivacyOptionsForm() = 0;
    virtual void OpenDebugger() {}
};

}  // namespace redoubt
