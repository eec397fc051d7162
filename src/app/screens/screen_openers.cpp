/*
 * Opens the dialog or banner that fits a situation and hands it its data straight afterwards. The
 * result of `Open` is tested first, because it is empty when the screen has another type or no
 * template. Banners take their screen from the content mode, while an update notice either opens
 * directly or takes its turn in `PopupQueue`.
 */
#include "app/backend/backend_services_manager.h"
#include "app/dialogs/basic_dialog.h"
#include "app/dialogs/loading_dialog.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "liveops/updates/force_update_dialog.h"
#include "meta/hangar/delivery/open_delivery_dialog.h"
#include "meta/hangar/mini_hangar_ui.h"

namespace redoubt {

namespace {

// Train mode overrides the content mode. Otherwise the mode's own screen is used, except that
// `UIVipPassVictoryScreen` gives way to `UINormalVictoryScreen` while the pass is off.
ScreenIds VictoryScreenOf(ContentMode mode) {
    if (GameManager::MainMode == MainMode::Train) return ScreenIds::UITrainVictoryScreen;
    const ScreenIds screen = InfoOf(mode).victoryScreen;
    const bool passIsOff = screen == ScreenIds::UIVipPassVictoryScreen && !GameRemoteConfig::IsVipPassOn();
    return passIsOff ? ScreenIds::UINormalVictoryScreen : screen;
}

// `isForce` matters to the plain dialog alone; the reward page is set up with the amount. The
// answer is empty if the dialog did not open, which the queue takes as nothing to wait for.
Ref<UIScreen> OpenForceUpdate(bool isForce, bool isRewardPage, int reward) {
    constexpr ScreenLocationTypes kLayer = ScreenLocationTypes::ForceUpdate;
    if (isRewardPage) {
        const auto dialog = UIManager::Open<ForceUpdateRewardDialog>(ScreenIds::UIForceUpdateRewardDialogPopUp, kLayer);
        if (dialog) dialog->Init(reward);
        return dialog;
    }
    const auto dialog = UIManager::Open<ForceUpdateDialog>(ScreenIds::UIForceUpdatePopUp, kLayer);
    if (dialog) dialog->Init(isForce, reward);
    return dialog;
}

Task ShowForceUpdateWhenReady(Owner, bool isForce, bool isRewardPage, int reward) {
    // This path goes round the queue, which has its own check, and opening a screen needs the
    // manager's instance.
    co_await Until(UIManager::IsInitialized);
    OpenForceUpdate(isForce, isRewardPage, reward);
}

}  // namespace

void UIManager::ShowBasicDialog(const Wording& message, Action onClick) {
    if (const auto dialog = Open<BasicDialog>(ScreenIds::UIBasicDialogPopUp)) dialog->Show(message, std::move(onClick));
}

void UIManager::ShowLoadingDialog(const Wording& message, Action onClick) {
    if (const auto dialog = Open<LoadingDialog>(ScreenIds::UILoadingDialogPopUp))
        dialog->Show(message, std::move(onClick));
}

void UIManager::HideLoadingDialog() {
    ClosePanel(ScreenIds::UILoadingDialogPopUp);
}

// Unlike the victory banner, this takes the mode's screen as it stands, whatever the main mode or
// the pass.
void UIManager::ShowGameOverBanner(ContentMode mode) {
    if (const auto banner = Open<IUIGameOverBanner>(InfoOf(mode).defeatScreen)) banner->Show();
}

void UIManager::ShowVictoryBanner(ContentMode mode) {
    if (const auto banner = Open<IUIVictoryBanner>(VictoryScreenOf(mode))) banner->Show();
}

/// A version that may no longer be played stops everything at once. A notice waits its turn, unless the dialog that it
/// would set again is already open.
void UIManager::ShowForceUpdate(bool isForce, bool isRewardPage, int reward) {
    // With no update dialog open, (false, false, 50) joins the line. With `UIForceUpdatePopUp`
    // open it is set up again at once; in the line it could wait until that very dialog had
    // closed.
    if (isForce || IsShowingUI(ScreenIds::UIForceUpdatePopUp)) {
        ShowForceUpdateWhenReady(Owner::Process(), isForce, isRewardPage, reward);
        return;
    }
    // Captured by value, because the opener runs after this call has returned.
    PopupQueue::Enqueue(Owner::Process(), [=] { return OpenForceUpdate(isForce, isRewardPage, reward); });
}

void UIManager::OpenMiniHangar(Ref<ExtraPowerUIItem> item) {
    if (const auto hangar = Open<MiniHangarUi>(ScreenIds::UIMiniHangar)) hangar->Init(item);
}

void UIManager::OpenDeliveryDialog(int token, const std::string& hash, Ref<HangarSubUpgradeBtn> button) {
    // Qualified, since inside `UIManager` the bare name means this method and not the dialog
    // class.
    if (const auto dialog = Open<redoubt::OpenDeliveryDialog>(ScreenIds::UIDeliveryDialogPopUp)) {
        dialog->Setup(token, hash, button);
    }
}

}  // namespace redoubt
