#pragma once

#include "engine/scene/component.h"
#include "online/requests/on_finished.h"

namespace redoubt {

/// The spinner that covers a part of a screen while a request is out; data/online/waiting.yaml.
class WaitingPanel : public Component {
public:
    /// Shows it, and answers the callback for the request. That hides it again and calls `onFinished`, unless a later
    /// request has taken over or `Dismiss` was called: an old answer never lands on what is shown now.
    OnFinished Until(OnFinished onFinished);
    /// The same, but it tells the player of a failure itself.
    OnFinished UntilSuccess(std::function<void()> onSuccess);

    void Dismiss();

private:
    std::unique_ptr<Tracked> _request;
};

void ShowTryAgainLater();

}  // namespace redoubt
