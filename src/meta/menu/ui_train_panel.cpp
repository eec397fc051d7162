/*
 * Shows the player's train race on its menu page: title, time, stars, rank, medal and the button
 * that fits the race's state. Setup redraws all of it from TrainModeManager and ProfileManager;
 * the main menu calls it when the mode is on, and the data refresh event calls it while the panel
 * is active. The click handlers are free functions, since they need only the race data and not the
 * panel.
 */
#include "meta/menu/ui_train_panel.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/localization/text_localizer.h"
#include "app/screens/ui_manager.h"
#include "app/toasts/toast_manager.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "modes/train/train_mode_manager.h"
#include "online/profile/profile_manager.h"
#include "platform/desktop/device.h"

namespace redoubt {

REGISTER_COMPONENT(UITrainPanel);

namespace {

const TrainModeData& Race() {
    return TrainModeManager::GetPlayersData();
}

// A state of NotStarted is not enough to say there was no race: with Rewarded set, it still counts
// as one.
bool HasEverRaced() {
    return Race().State != TrainModeState::NotStarted || Race().Rewarded;
}

std::string RaceCountdown() {
    const TimeSpan left = TrainModeManager::GetRemainingTime();
    // A race whose time has run out gives zero or a negative span, which is not passed to the
    // formatter.
    if (left <= TimeSpan()) return "0:0";
    return Format(TextLocalizer::GetStringFromMainTable("TIME"), left.ToString("hh"), left.ToString("mm"),
                  left.ToString("ss"));
}

// Serves both the play and the continue button. The connection is checked first; after that, any
// state but NotStarted goes straight to StartMode, and the ticket count matters only for a new
// race.
void OnClickPlay() {
    if (!Device::IsNetworkReachable()) return ToastManager::ShowLocalizedToast("MULTIPLAYER_CHECK_CONNECTIVITY");
    if (Race().State != TrainModeState::NotStarted) return TrainModeManager::StartMode();
    UIManager::Open(GameManager::GetTicket() > 0 ? ScreenIds::TrainSearchPopup : ScreenIds::UITicketDialogPopUp);
}

void OnClickClaimReward() {
    UIManager::Open(ScreenIds::UITrainEnd);
}

}  // namespace

void UITrainPanel::Describe(Fields& fields) {
    FIELDS(_playButton, _continueButton, _rewardButton, _medalImage, _avatarImage, _titleText, _playerNameText,
           _timerText, _starText, _rankText, _claimRewardsText);
}

void UITrainPanel::OnCreated() {
    _playButton->Clicked.Connect(this, OnClickPlay);
    _continueButton->Clicked.Connect(this, OnClickPlay);
    _rewardButton->Clicked.Connect(this, OnClickClaimReward);
}

void UITrainPanel::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_TRAIN_DATA_REFRESH, this, &UITrainPanel::Setup);
    // The title of a running race is joined from translated pieces, so it has to be built again in
    // the new language.
    Translations::LanguageChanged().Connect(Activation(), [this] { ShowTitle(); });
}

void UITrainPanel::Setup() {
    ShowTitle();
    ShowStanding();
    ShowButtons();
    _avatarImage->SetPicture(ProfileManager::GetCurrentAvatar());
    _playerNameText->SetText(ProfileManager::UserName());
}

void UITrainPanel::ShowTitle() {
    if (Race().State == TrainModeState::InProgress) {
        // The remaining time is the value at this call, and it changes on screen only when the
        // title is shown again.
        _titleText->SetText(TextLocalizer::GetStringFromMainTable("TRAIN_MENU_CURRENTMATCH") + " " + RaceCountdown());
    } else {
        _titleText->SetKey(HasEverRaced() ? "TRAIN_MENU_LASTMATCH" : "TRAIN_MENU_NOMATCH");
    }
}

void UITrainPanel::ShowStanding() {
    if (!HasEverRaced()) {
        _medalImage->SetActive(false);
        _timerText->SetKey("TBD");
        _starText->SetKey("TBD");
        return;
    }
    const int seconds = Race().PlayTimeInSeconds;
    const int rank = TrainModeManager::GetPlayerRank();
    // A negative play time is shown as a dash, while 0 is still formatted as a time.
    _timerText->SetText(seconds < 0 ? "-" : TimeSpan::FromSeconds(seconds).ToString("hh:mm"));
    _starText->SetText(std::to_string(TrainModeManager::GetPlayerData().GetStarCount()));
    _rankText->SetText(std::to_string(rank));
    _medalImage->SetPicture(TrainModeManager::GetPlayerMedal(rank));
    // After the race, the medal stays visible only for a player who is in the final station.
    _medalImage->SetActive(Race().State == TrainModeState::InProgress || TrainModeManager::IsPlayerInFinalStation());
}

// Exactly one of the three buttons is left active. A finished race shows the reward button until
// Rewarded is set, and the play button after that.
void UITrainPanel::ShowButtons() {
    const bool isUnclaimed = Race().State == TrainModeState::Finished && !Race().Rewarded;
    const bool isRunning = Race().State == TrainModeState::InProgress;
    _rewardButton->SetActive(isUnclaimed);
    _continueButton->SetActive(isRunning);
    _playButton->SetActive(!isUnclaimed && !isRunning);
    if (isUnclaimed)
        _claimRewardsText->SetKey(TrainModeManager::IsPlayerInFinalStation() ? "CLAIM_REWARD" : "TRAIN_SHOW_RESULTS");
}

}  // namespace redoubt
