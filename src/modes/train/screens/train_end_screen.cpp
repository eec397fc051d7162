/*
 * Shows the player's outcome and leads back to the main menu. Initialize fills the labels from the
 * race's record, so it relies on that record still holding the finished race. What is shown as due
 * hangs on whether the player reached the final station, not on rank alone. The button then calls
 * ClaimReward, which pays by the same test.
 */
#include "app/resources/common_resource_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/train/train_mode_config.h"
#include "modes/train/train_mode_manager.h"
#include "online/profile/profile_manager.h"

namespace redoubt {

/// The player's result when the race's time is up. Its one button claims whatever is due.
class TrainEndScreen : public UIScreen {
public:
    void Describe(Fields& fields) override {
        FIELDS(_rankText, _nameText, _starsText, _wagonsText, _timeText, _rewardText, _claimText, _medalImage,
               _avatarImage, _claimButton, _rewards, _noRewardsMsg);
    }

    void OnCreated() override { _claimButton->Clicked.Connect(this, &TrainEndScreen::OnClickClaim); }
    // The back button does nothing, so the player leaves through the claim button, which also
    // frees the race for a new start.
    void HandleBackButtonPressed() override {}

private:
    void Initialize() override {
        const TrainPlayerData& player = TrainModeManager::GetPlayerData();
        const int seconds = TrainModeManager::GetPlayersData().PlayTimeInSeconds;
        _nameText->SetText(ProfileManager::UserName());
        _avatarImage->SetPicture(CommonResourceManager::GetAvatarSprite(player.AvatarIndex));
        _starsText->SetText(std::to_string(player.GetStarCount()));
        _wagonsText->SetText(std::to_string(player.WagonsLeft));
        // A negative time means that no run at the final station was timed.
        _timeText->SetText(seconds < 0 ? "-" : TimeSpan::FromSeconds(seconds).ToString("mm:ss"));

        const int rank = TrainModeManager::GetPlayerRank();
        // Ranks count from 1 and rewards from 0, so rank 1 reads the reward at index 0. The text
        // is set even for a player who gets nothing, as its parent is hidden below.
        _rankText->SetText(std::to_string(rank));
        _medalImage->SetPicture(TrainModeManager::GetPlayerMedal(rank));
        _rewardText->SetText(TrainModeManager::GetConfig().Rewards.at(rank - 1).Text());

        const bool hasArrived = TrainModeManager::IsPlayerInFinalStation();
        _medalImage->SetActive(hasArrived);
        _rewards->SetActive(hasArrived);
        _noRewardsMsg->SetActive(!hasArrived);
        _claimText->SetKey(hasArrived ? "CLAIM" : "MENU_CLOSE");
    }

    void OnClickClaim() {
        // Needed even when the button reads as a plain close: it pays nothing then, but still
        // turns the finished race back to NotStarted, without which StartMode would not begin
        // another.
        TrainModeManager::ClaimReward();
        UIManager::ClosePanel(ScreenIds::UITrainMap);
        Close();
        // Set before the main menu opens, so that the choice is in place by then.
        UIMainMenuScript::initId = MainMenuScreenIds::Train;
        UIManager::Open(ScreenIds::UIMainMenu, ScreenLocationTypes::Main);
    }

    Ref<Label> _rankText;
    Ref<Label> _nameText;
    Ref<Label> _starsText;
    Ref<Label> _wagonsText;
    Ref<Label> _timeText;
    Ref<Label> _rewardText;
    Ref<Label> _claimText;
    Ref<Image> _medalImage;
    Ref<Image> _avatarImage;
    Ref<Button> _claimButton;
    Ref<Object> _rewards;
    Ref<Object> _noRewardsMsg;
};

REGISTER_COMPONENT(TrainEndScreen);

}  // namespace redoubt
