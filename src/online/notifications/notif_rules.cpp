// The conditions and times that data/config/NotifConfig.yaml can name.
#include "app/remote_config/game_remote_config.h"
#include "liveops/events/event_button.h"
#include "meta/battery/battery_manager.h"
#include "modes/train/train_mode_manager.h"
#include "online/notifications/notif_config_so.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "store/offers/offer_pack_manager.h"

namespace redoubt {
namespace {

// Holds until the saved state marks the daily reward as finished.
struct DailyRewardNotifConditionSO : NotifConditionSO {
    bool CanUse() const override { return !GameStateManager::State->DailyRewardFinished; }
};

/// A full battery is news only while there is an event to spend it on.
struct FullBatteryNotifConditionSO : NotifConditionSO {
    bool CanUse() const override { return EventButton::IsEventActiveNow(); }
};

// Holds the level for the two comparisons below. It is only their base: it is not registered, and
// its own `CanUse` would stay false.
struct LevelNotifCondition : NotifConditionSO {
    int level = 0;

    void Describe(Fields& fields) override { FIELDS(level); }
};

// The limit itself counts: with a level of 10, a last level of 10 passes.
struct GreaterLevelNotifConditionSO : LevelNotifCondition {
    bool CanUse() const override { return GameProgressManager::GetLastLevelNumber() >= level; }
};

// The limit counts here too, so a player at exactly 10 passes both this and the condition above
// when both are set to 10.
struct LessLevelNotifConditionSO : LevelNotifCondition {
    bool CanUse() const override { return GameProgressManager::GetLastLevelNumber() <= level; }
};

// Holds only at the listed levels, not between them. An empty list never holds.
struct InLevelsNotifConditionSO : NotifConditionSO {
    std::vector<int> levels;

    bool CanUse() const override { return std::ranges::count(levels, GameProgressManager::GetLastLevelNumber()) > 0; }
    void Describe(Fields& fields) override { FIELDS(levels); }
};

struct StartEventNotifConditionSO : NotifConditionSO {};

// Once the race is no longer in progress, the next update of a group with this condition cancels
// its slots.
struct TrainHalfTimeNotifConditionSO : NotifConditionSO {
    bool CanUse() const override { return GameStateManager::State->TrainModeData.State == TrainModeState::InProgress; }
};

// The same rule under a type of its own, so that configuration can name it separately.
struct Train2HTimeNotifConditionSO : TrainHalfTimeNotifConditionSO {};

// Holds from the showing of the starter pack until the final pack can be shown.
struct ReturnOfferPackNotifConditionSO : NotifConditionSO {
    bool CanUse() const override {
        return OfferPackManager::IsStarterPackShowed() && !OfferPackManager::CanShowFinalPack();
    }
};

// Counted from the moment of scheduling, so each update of the group puts the notification off
// again.
struct FixedNotifTimeSO : NotifTimeSO {
    int time = 0;

    int GetTime() const override { return time; }
    void Describe(Fields& fields) override { FIELDS(time); }
};

// Remote configuration sets the minutes. A value under the manager's minimum of ten cancels the
// slot.
struct DailyRewardNotifTimeSO : NotifTimeSO {
    int GetTime() const override { return GameRemoteConfig::GetDailyRewardNotifTime(); }
};

struct FullBatteryNotifTimeSO : NotifTimeSO {
    int GetTime() const override {
        // The part still to be charged, measured against the charge that is shown as full. It is
        // zero or less at or above that charge, and the slot is then cancelled.
        const float missing = 1 - BatteryManager::CurrentCharge() / BatteryManager::kShownAsFull;
        // The charging time is in seconds. With a quarter missing and 7200 seconds for the whole,
        // this gives 30 minutes.
        return static_cast<int>(missing * static_cast<float>(BatteryManager::TimeToFullyCharge()) / 60);
    }
};

struct StartEventNotifTimeSO : NotifTimeSO {
    int GetTime() const override { return 9999; }
};

/// Due when one part in `kParts` of the race is left.
template <int kParts>
struct TrainStageNotifTime : NotifTimeSO {
    int GetTime() const override {
        // The length of the stage that should be left when the notification fires. In a race of 24
        // hours, 12 parts make it 2 hours.
        const TimeSpan stage(TrainModeManager::DurationInSeconds() / kParts * TimeSpan::kTicksPerSecond);
        // With 20 hours remaining and a stage of 2, it is due in 18 hours, or 1080 minutes. Once
        // less than the stage remains the result is negative, and the manager cancels the slot.
        return static_cast<int>((TrainModeManager::GetRemainingTime() - stage).TotalMinutes());
    }
};

struct TrainHalfTimeNotifTimeSO : TrainStageNotifTime<2> {};
// A twelfth is two hours only in a race of 24 hours; with another duration the moment shifts in
// proportion.
struct Train2HTimeNotifTimeSO : TrainStageNotifTime<12> {};

}  // namespace

// A new kind needs a line here as well as its struct. The shared bases have none, since they are
// not meant to be named in configuration.
REGISTER_ASSET(DailyRewardNotifConditionSO);
REGISTER_ASSET(FullBatteryNotifConditionSO);
REGISTER_ASSET(GreaterLevelNotifConditionSO);
REGISTER_ASSET(LessLevelNotifConditionSO);
REGISTER_ASSET(InLevelsNotifConditionSO);
REGISTER_ASSET(StartEventNotifConditionSO);
REGISTER_ASSET(TrainHalfTimeNotifConditionSO);
REGISTER_ASSET(Train2HTimeNotifConditionSO);
REGISTER_ASSET(ReturnOfferPackNotifConditionSO);
REGISTER_ASSET(FixedNotifTimeSO);
REGISTER_ASSET(DailyRewardNotifTimeSO);
REGISTER_ASSET(FullBatteryNotifTimeSO);
REGISTER_ASSET(StartEventNotifTimeSO);
REGISTER_ASSET(TrainHalfTimeNotifTimeSO);
REGISTER_ASSET(Train2HTimeNotifTimeSO);

}  // namespace redoubt
