#pragma once

#include <string_view>

#include "online/requests/log_event_data.h"
#include "state/record/game_state.h"

namespace redoubt {

class JsonDict;
struct LiveOpsData;
struct LiveopsReward;

/// Owns the player's record. Whoever changes `State` calls `Save`, and the file is written once at the end of the
/// frame; the operations here do so themselves. Keep no pointer into the record across frames: a cloud copy replaces
/// it whole.
class GameStateManager {
public:
    /// Missing until the game has booted.
    static inline Nullable<GameState> State;
    /// The record format that this program writes.
    static constexpr int BuildVersion = GameState::kVersion;
    static constexpr std::string_view FileName = "GameState";

    // These two last for one run and are never saved.
    static inline std::optional<WaveState> reviveWaveState;
    /// What the store's tutorial pack holds, once it has been worked out.
    static inline int iapTutorialValue = -1;

    // The save file (save/save_pipeline.cpp).

    /// Loads the record, or begins a new one when there is none that can be read.
    static void InitializeGameStateManager();
    /// Makes it the player's record, giving it an id, a key and a first season if it lacks them.
    static void Adopt(std::shared_ptr<GameState> record);
    /// The private key that signs what the player's requests do, in raw bytes; empty until the game has booted.
    static std::string PlayerKey();
    static void Save() { ++SaveQueueCount; }
    /// The writer, for `GameStateSaver`. A write that fails is tried again.
    static void Save_DontCall();
    /// Requests since the last write.
    static inline int SaveQueueCount = 0;
    /// Deletes the save, the profile and the preferences.
    static void DeleteLocalData();

    /// The up-time clock in milliseconds, carried across restarts of the device.
    static int64_t GetCurrentOsUpTime();
    /// After a restart of the device, lets the clock go on from its last stamp.
    static void CheckDeviceShutDown();
    static void SetLatestOsUptime();

    // Analytics events for our server, kept in the preferences (save/unsent_logs.cpp).

    /// When the queue is full the oldest event is dropped.
    static void AddLogEvent(LogEventData logEventData);
    static void RemoveUnsentEventLogs(int countOfUnsentLogs);
    static const std::vector<LogEventData>& UnsentLogs() { return _logEvents; }
    static int CountOfUnsentLogs() { return static_cast<int>(_logEvents.size()); }
    static bool HasAnyLogEvent() { return !_logEvents.empty(); }

    // Settings, times and what a level leaves behind (operations/player.cpp).

    static void SetLocaleCodeAndSave(std::string_view code);
    /// Empty until a language was chosen.
    static std::string GetLocaleCode();
    static std::string GetInstalledVersionsAsString();
    static void isWatchedSeason4Poster();
    static void SetTime(const std::string& key, DateTime time);
    static std::optional<DateTime> GetTime(std::string_view key);
    /// Keeps at most three waves for a level; a fourth replaces the first.
    static void AddToLoseLevel(int season, int level, int wave);
    static void ClearFromLevel(int season, int level);
    /// Of the current level in the current branch; null if there is none.
    static const WaveState* GetCurrentStoredWaveState();
    static void AddOrUpdateWaveState(WaveState state);
    /// Reaches the disk with the next save.
    static void RemoveCurrentWaveState();
    static void UpdateReviveWaveState(WaveState state) { reviveWaveState = std::move(state); }

    // Purchases, offers and gifts (operations/store.cpp).

    static void IncreasePurchaseCount();
    /// Also true while the VIP pass is owned.
    static bool NoAd();
    static void SetNoAd(bool noAd);
    static bool UnlimitedSuperTower();
    static void SetUnlimitedSuperTower(bool unlimited);
    /// In percent.
    static int GetShopDiscount();
    static bool IsSaveWaveFree();
    static void SetLastPurchasedProduct(std::string_view id);
    static void ResetLastPurchasedProduct();
    static std::string GetLastPurchasedProduct();

    static void AddToOfferPackPurchased(OfferPackType type);
    /// Starts the offer anew, for that many hours.
    static void AddToActiveOfferPacks(OfferPackType type, int duration);
    /// Forgets the offers and purchases of every pack that can be bought again.
    static void ResetActiveOfferPacks();

    static void AddPiggyBankSoftCurrency(int amount);
    static void AddPiggyBankHardCurrency(int amount);
    static int GetPiggyBankSoftCurrency();
    static int GetPiggyBankHardCurrency();
    /// In UTC.
    static void SetPiggyBankTimerEndTime(DateTime endTime);
    static std::optional<DateTime> GetPiggyBankTimerEndTime();
    static void ResetPiggyBankTimerEndTime();

    static void SetTimedSalePacksId(int64_t value);
    static int64_t GetTimedSalePacksId();
    static void SetTimedSalePacksPopupCount(int value);
    static int GetTimedSalePacksPopupCount();

    static void IncreaseVideoWatched();
    /// Draws and grants a reward, and starts the chest's recovery.
    static LiveopsReward ClaimAdvChest();
    static void RefreshAdvChest();
    /// The day's own reward moves on to the next day; the other is the day's bonus for an advertisement.
    static void ClaimDailyReward(bool mainReward);
    static void DailyRewardFinished();

    // The modes (operations/modes.cpp). Each `Add` of a mode makes its record if there is none; the rest need it.

    /// Also makes room for levels and turrets that are newer than the record.
    static void AddEndless();
    /// `count` may be negative.
    static void AddEndlessModeCards(ItemType type, int count);
    /// Keeps the best.
    static void EndlessSetWave(int level, int wave);
    /// Unlocks the level after this one.
    static void ProgressEndlessLevel(int levelIndex);
    /// Gains one level at most.
    static void EndlessHangarAddXp(int index, int xp);
    static void EndlessHangarAddLevel(int index);
    /// What the hangar multiplies a number of the named turret by. Level i adds, or takes off, 1 / (parameter + i);
    /// `parameter2` is the factor that a level gives at the least.
    static float EndlessHangarCalculate(std::string_view name, float parameter, float parameter2, bool isDecreased);
    /// Both take the parameters of the score's request.
    static void addToNotSubmittedScoreEndless(const JsonDict& request);
    static void removeFromNotSubmittedScoreEndless(const JsonDict& request);

    static void AddConveyorMode();
    /// `count` may be negative.
    static void AddConveyorModeCards(ItemType type, int count);
    static void UpgradeConveyor(int index);
    static void AddHonorToConveyorMode(int add);
    /// Notes the milestone as claimed and grants its reward.
    static void AddConveyorModeMilestone(int index);
    static void AddToUnlockConveyorMode(ItemType type);

    static void AddDuel();
    /// Counts a duel against the bot, and holds its stake open until the rating changes or `CloseDuelStake`.
    static void addToDuelCount();
    static void CloseDuelStake();
    static void addToMMR(int value);
    static void SetDuelName(std::string_view name);

    static void AddTrain();
    static void SeenTrainModeTutorial();
    static bool HasSeenTrainModeTutorial();

    /// Makes a record for each loaded live event that has none.
    static void AddNewEvent();
    static LiveopsEvent2* FindEvent(const LiveOpsData& data);

    // Prizes (operations/rewards.cpp).

    static void AddReward(const TacticalReward& reward);
    static std::vector<LeaderboardReward> EndlessLeaderboardReward();
    /// Remember, once, the weekly endless board and a live event's board.
    static void AddToLeaderboardLoop(LeaderboardType type, std::string id, std::vector<LeaderboardReward> rewards);
    static void AddToLeaderboard(LeaderboardType type, std::string id, std::vector<LeaderboardReward> rewards);
    /// An index of `GameState::leaderboards`, or -1. An event's board is found by its id alone.
    static int FindLeaderboard(std::string_view eventId, LeaderboardTypes type, bool isIdImportant);
    /// The prizes of the first tier that covers the rank.
    static std::vector<TacticalReward> SelectRewardLeaderboard(int rank, const std::vector<LeaderboardReward>& rewards);

private:
    static void LoadUnsentLogs();

    static inline std::vector<LogEventData> _logEvents;
};

}  // namespace redoubt
