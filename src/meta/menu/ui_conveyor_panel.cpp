/*
 * Runs the conveyor page: it swaps the front, upgrade and reward panels, starts the mode, and
 * fades an info box in and out. ShowOnly switches the three parts, while the button handlers also
 * tell CommonUI which page its frame has to match. Each activation returns to the front with the
 * info box hidden, and RefreshUI then picks the page or its cover from the remote config, as it
 * does again when the config arrives or the splash ends.
 */
#include "meta/menu/ui_conveyor_panel.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "meta/battery/battery_manager.h"
#include "meta/menu/common_ui.h"
#include "meta/menu/ui_main_menu_script.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

REGISTER_COMPONENT(UIConveyorPanel);

namespace {

constexpr int kLevelsBeforeConveyor = 6;
constexpr float kConveyorInfoSeconds = 0.2f;

}  // namespace

void UIConveyorPanel::Describe(Fields& fields) {
    FIELDS(_uiConveyorCommingSoon, _uiConveyorRoot, _front, _conveyorUpgradePanel, _conveyorRewardPanel,
           _conveyorUpgradeBackButton, _conveyorUpgradeButton, _conveyorRewardBackButton, _conveyorRewardButton,
           _playButton, _hangarButton, _infoButton, _closeInfoButton, _info);
}

void UIConveyorPanel::OnCreated() {
    _conveyorUpgradeButton->Clicked.Connect(this, [this] {
        ShowOnly(_conveyorUpgradePanel);
        CommonUI::Instance->ShowUI(CommonUIPages::ConveyorUpgrade);
    });
    _conveyorRewardButton->Clicked.Connect(this, [this] {
        ShowOnly(_conveyorRewardPanel);
        CommonUI::Instance->ShowUI(CommonUIPages::ConveyorReward);
    });
    _conveyorUpgradeBackButton->Clicked.Connect(this, &UIConveyorPanel::ClosePanel);
    _conveyorRewardBackButton->Clicked.Connect(this, &UIConveyorPanel::ClosePanel);
    _playButton->Clicked.Connect(this, &UIConveyorPanel::OnPlayButtonButtonClicked);
    _hangarButton->Clicked.Connect(this, [] { UIManager::Open(ScreenIds::UIHangarScreen); });
    _infoButton->Clicked.Connect(this, &UIConveyorPanel::OpenInfo);
    _closeInfoButton->Clicked.Connect(this, &UIConveyorPanel::CloseInfo);
}

void UIConveyorPanel::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &UIConveyorPanel::RefreshUI);
    EventManager::SubscribeWhileActive(EventKeys::ON_SPLASH_END, this, &UIConveyorPanel::RefreshUI);
    _info->SetActive(false);
    ShowOnly(_front);
    RefreshUI();
}

void UIConveyorPanel::RefreshUI() {
    const bool isOn = GameRemoteConfig::GetConveyorModeActive();
    _uiConveyorCommingSoon->SetActive(!isOn);
    _uiConveyorRoot->SetActive(isOn);
}

void UIConveyorPanel::ShowOnly(Ref<Object> part) {
    for (const Ref<Object>& each : {_front, _conveyorUpgradePanel, _conveyorRewardPanel}) each->SetActive(each == part);
}

// Shared by the two back buttons and by CloseUpgrade and CloseReward, which the main menu calls
// for its own back key.
void UIConveyorPanel::ClosePanel() {
    ShowOnly(_front);
    CommonUI::Instance->ShowUI(CommonUIPages::Conveyor);
}

void UIConveyorPanel::OnPlayButtonButtonClicked() {
    // The limit itself is still locked: a last level number of 6 shows the dialog, and 7 goes on.
    if (GameProgressManager::GetLastLevelNumber() <= kLevelsBeforeConveyor)
        return UIManager::ShowBasicDialog(Wording::Of("CHAOS_LOCK_MSG"));
    GameManager::SetCurrentSeason(SeasonNumbers::kConveyorMode);
    GameManager::CurrentLevel = 0;
    if (!BatteryManager::TryStartPlay()) return;
    // Set only once the start is granted, so that the menu's next Initialize opens on this page.
    // That call also resets it to the campaign.
    UIMainMenuScript::initId = MainMenuScreenIds::Conveyor;
    LevelSceneManager::LoadGame(MainMode::Main);
}

void UIConveyorPanel::OpenInfo() {
    _info->SetActive(true);
    // A closing fade that is still running would pull the alpha back to 0 and then deactivate the
    // box just opened.
    Tween::CancelAll(_info);
    _info->SetAlpha(0);
    Tween::Fade(_info, 1, kConveyorInfoSeconds).With(Ease::OutCubic);
}

// Stays true during the closing fade, because the box is deactivated only when that fade ends.
bool UIConveyorPanel::IsInfoOpen() const {
    return _info->Host().IsActiveInScene();
}

void UIConveyorPanel::CloseInfo() {
    Tween::CancelAll(_info);
    // Deactivating the box at once would cut off the fade, so it waits for the tween to finish.
    Tween::Fade(_info, 0, kConveyorInfoSeconds).With(Ease::OutCubic).Then(this, [this] { _info->SetActive(false); });
}

}  // namespace redoubt
