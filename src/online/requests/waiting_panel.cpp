/*
 * Shows the panel while a request is out and hides it at the answer. `_request` stands for the
 * wait in progress: once it is replaced or reset, the earlier callback finds its owner gone and
 * does nothing.
 */
#include "online/requests/waiting_panel.h"

#include "app/toasts/toast_manager.h"

namespace redoubt {

REGISTER_COMPONENT(WaitingPanel);

OnFinished WaitingPanel::Until(OnFinished onFinished) {
    SetActive(true);
    _request = std::make_unique<Tracked>();
    return IfAlive(_request.get(), [this, onFinished = std::move(onFinished)](bool succeeded) {
        // This comes first because `onFinished` may begin another wait, which a later `Dismiss`
        // would end.
        Dismiss();
        onFinished(succeeded);
    });
}

OnFinished WaitingPanel::UntilSuccess(std::function<void()> onSuccess) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): a false finding inside std::function.
    return Until([onSuccess = std::move(onSuccess)](bool succeeded) { succeeded ? onSuccess() : ShowTryAgainLater(); });
}

void WaitingPanel::Dismiss() {
    _request.reset();
    SetActive(false);
}

void ShowTryAgainLater() {
    ToastManager::ShowLocalizedToast("TRY_AGAIN_LATER");
}

}  // namespace redoubt
