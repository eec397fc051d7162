/*
 * Draws the daily reward as a card with a timeline, as a popup and as a menu button. None of them
 * keeps rules of its own: they read the day and stage from DailyCalendar and send claims back to
 * it. The card's Refresh compares that pair with the one last drawn and rebuilds its contents only
 * on a change, so both claim paths call Refresh once the state has moved on. When the calendar is
 * over, the card closes the feature down instead of drawing.
 */
#include <optional>

#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "state/game_state_manager.h"
#include "store/ads/adv_reward_button.h"
#include "store/catalogue/iap_manager.h"
#include "store/daily_reward/daily_calendar.h"
#include "store/daily_reward/daily_reward_so.h"
#include "store/widgets/live_widget.h"
#include "store/widgets/reward_chip.h"

namespace redoubt {

namespace {

using DailyCalendar::Stage;
using DailyRewards = std::vector<Asset<DailyRewardSO>>;

/// One day of the timeline.
class DailyRewardTimelineItem : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_active, _claimed, _text, iconsParent, _iconTemplate); }

    void Refresh(int day, int today) {
        // Today is marked as active even after its reward has been claimed; the claimed mark is
        // for the days before it.
        _active->SetActive(day == today);
        _claimed->SetActive(day < today);
        _text->SetKey("DAILYREWARD_DAY", day + 1);
        // The icons are kept and reused, and those that this day does not need are hidden.
        const auto& rewards = DailyCalendar::Days().at(day).MainRewards;
        while (_createdIcons.size() < rewards.size()) _createdIcons.push_back(_iconTemplate.Create(iconsParent));
        for (size_t i = 0; i < _createdIcons.size(); ++i) {
            // Icons left over from a day with more rewards are hidden, and the bound is checked
            // again before the reward is read.
            _createdIcons[i]->SetActive(i < rewards.size());
            if (i < rewards.size()) _createdIcons[i]->SetPicture(rewards[i]->Sprite);
        }
    }

private:
    Ref<Object> _active;
    Ref<Object> _claimed;
    Ref<Label> _text;
    Ref<Object> iconsParent;
    Template<Image> _iconTemplate;
    std::vector<Ref<Image>> _createdIcons;
};

/// The card of the day's reward and its bonus, in the popup and in the store.
class IAPDailyRewardItemUI : public LiveWidget {
public:
    void Describe(Fields& fields) override {
        FIELDS(_timeline, _mainItems, _adItems, _claimedMainRewards, _claimedAdRewards, _claim, _watch, _timer,
               _timerTxt, _chip);
    }

    void OnCreated() override {
        _claim->Clicked.Connect(this, [this] {
            DailyCalendar::ClaimMainReward();
            // Redraws at once, so the claim button gives way to the bonus.
            Refresh();
        });
    }

    void Refresh() override {
        const std::pair now(DailyCalendar::CurrentDay(), DailyCalendar::CurrentStage());
        // Set ahead of the early return, because the countdown moves on while the day and stage
        // stay the same.
        _timerTxt->SetText(DailyCalendar::TimeToNextDay().ToString());
        // Stores the new pair and compares the old one in a single step. The optional starts empty
        // and so differs from any pair, which makes the first call draw.
        if (std::exchange(_shown, now) == now) return;
        now.second == Stage::Over ? Finish() : Show(now.first, now.second);
    }

private:
    void Show(int day, Stage stage) {
        const auto days = _timeline->GetAllInChildren<DailyRewardTimelineItem>();
        // The number of day items under the timeline sets its length. With 7 items and 30 days,
        // day 10 is drawn in a row from day 7 to day 13.
        int shownDay = DailyCalendar::TimelineStart(day, static_cast<int>(days.size()));
        for (const auto& item : days) item->Refresh(shownDay++, day);

        const DailyRewardItem& today = DailyCalendar::Days().at(day);
        ShowRewards(today.MainRewards, _mainItems, stage == Stage::MainReward);
        ShowRewards(today.AdRewards, _adItems, stage == Stage::AdBonus);
        // The marks follow the order of claiming: neither at the main reward, the first during the
        // bonus, and both while waiting, when the timer takes the place of the buttons.
        _claimedMainRewards->SetActive(stage != Stage::MainReward);
        _claimedAdRewards->SetActive(stage == Stage::Waiting);
        _claim->SetActive(stage == Stage::MainReward);
        _timer->SetActive(stage == Stage::Waiting);
        _watch->SetActive(stage == Stage::AdBonus);
        if (stage != Stage::AdBonus) return;
        // The day is captured when the button is set up, so an advertisement that ends after the
        // next day has come due is still checked against its own day.
        _watch->Initialize([this, day](bool isWatched) { OnAdFinished(day, isWatched); }, "daily-reward");
        _watch->Activate();
    }

    // The row is emptied first, so repeated calls do not pile up chips. The glow marks the row
    // that can be claimed now.
    void ShowRewards(const DailyRewards& rewards, Ref<Object> row, bool glow) {
        row->DestroyChildren();
        for (const auto& reward : rewards)
            _chip.Create(row)->Show(reward->Sprite, std::to_string(reward->Amount()), glow);
    }

    void OnAdFinished(int day, bool isWatched) {
        if (!isWatched) return UIManager::ShowBasicDialog(Wording::Of("DAILYREWARD_ONCLOSED_AD"));
        // A bonus that is no longer due, or was already paid, ends here without the success
        // dialog.
        if (!DailyCalendar::ClaimAdBonus(day)) return;
        Refresh();
        UIManager::ShowBasicDialog(Wording::Of("DAILYREWARD_ONFINISHED_AD"));
    }

    static void Finish() {
        // The end is recorded before the store's categories are refreshed, so that they are
        // rebuilt from the new state.
        GameStateManager::DailyRewardFinished();
        UIManager::RefreshStoreCategories();
        UIManager::ClosePanel(ScreenIds::DailyReward);
    }

    Ref<Object> _timeline;
    Ref<Object> _mainItems;
    Ref<Object> _adItems;
    Ref<Object> _claimedMainRewards;
    Ref<Object> _claimedAdRewards;
    Ref<Button> _claim;
    Ref<AdvRewardButton> _watch;
    Ref<Object> _timer;
    Ref<Label> _timerTxt;
    Template<RewardChip> _chip;
    std::optional<std::pair<int, Stage>> _shown;
};

class DailyRewardPopup : public UIScreen {
public:
    void Describe(Fields& fields) override { FIELDS(_closeButton); }
    void OnCreated() override { _closeButton->Clicked.Connect(this, &DailyRewardPopup::OnCloseClicked); }

private:
    void OnCloseClicked() { Close(); }

    Ref<Button> _closeButton;
};

/// The menu's way to the daily reward, with the time to the next one.
class DailyRewardMainUIButton : public LiveWidget {
public:
    void Describe(Fields& fields) override { FIELDS(_button, _timerLabel, _advObject); }
    void OnCreated() override { _button->Clicked.Connect(this, &DailyRewardMainUIButton::OnButtonClicked); }

    void Refresh() override {
        const Stage stage = DailyCalendar::CurrentStage();
        // Either switch is enough to offer the reward, but a finished calendar hides the button
        // whatever they say.
        const bool isOffered = IAPManager::Config().DailyReward.IsOffered() || GameRemoteConfig::IsAdChestPopupActive();
        _button->SetActive(isOffered && stage != Stage::Over);
        _advObject->SetActive(stage == Stage::AdBonus);
        // A reward is ready to claim, so a text takes the place of the countdown.
        if (stage == Stage::MainReward) return _timerLabel->SetKey("MULTIPLAYER_START");
        _timerLabel->SetText(DailyCalendar::TimeToNextDay().ToString());
    }

private:
    void OnButtonClicked() {
        // With the popup switched off, the same card is reached through the store's daily reward
        // section.
        if (!GameRemoteConfig::IsDailyRewardPopupActive()) return UIManager::OpenStoreScreen("daily_reward");
        UIManager::Open(ScreenIds::DailyReward);
    }

    Ref<Button> _button;
    Ref<Label> _timerLabel;
    Ref<Object> _advObject;
};

}  // namespace

REGISTER_COMPONENT(DailyRewardTimelineItem);
REGISTER_COMPONENT(IAPDailyRewardItemUI);
REGISTER_COMPONENT(DailyRewardPopup);
REGISTER_COMPONENT(DailyRewardMainUIButton);

}  // namespace redoubt
