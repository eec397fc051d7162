#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/extra_powers/extra_power_info.h"
#include "level/save_wave/wave_state.h"
#include "liveops/events/liveops_event.h"
#include "liveops/tutorials/tutorial_seen_data.h"
#include "modes/train/train_mode_data.h"
#include "online/leaderboards/participated_leaderboard.h"
#include "state/record/season.h"
#include "store/offers/active_offer_pack.h"

namespace redoubt {

struct ConveyorModeData;
struct DuelSeason;
struct EndlessData;
struct TrainSeason;

/// Everything about the player that outlives a run. The fields' names are the save file's keys, so none is ever renamed
/// or removed. Times are ticks of `DeviceUpTimeManager::Now` unless they say otherwise.
/// There is only one, so its fields stay grouped by topic rather than packed.
struct GameState {  // NOLINT(clang-analyzer-optin.performance.Padding)
    static constexpr int kVersion = 2;

    GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    ~GameState();

    int CampaignStars() const;

    /// Gives the order of the save file.
    void Describe(Fields& fields);

    // Who plays, and how.
    std::string UserID;
    /// The private key, in hexadecimal, whose public half the server ties to `UserID` at the first registration. It
    /// travels with the id, so a restored copy of the record goes on as the same player.
    std::string PlayerKey;
    int Version = kVersion;
    std::vector<std::string> InstalledVersions;
    bool privacyPolicyScene = false;  ///< Consent was given.
    int UserAge = 0;
    bool FirstSession = false;
    std::string LocaleCode;
    float MusicVolume = 1;
    float SoundVolume = 1;
    std::optional<std::string> duelName;
    std::vector<int> unlockedAvatars{0, 1, 2, 3, 4};

    // The up-time clock, in milliseconds: its last stamp, and what it carries over restarts of the device.
    int64_t lastOsUptime = 0;
    int64_t OsUptimeReminder = 0;
    OrderedMap<std::string, int64_t> TimeDict;  ///< Calendar ticks.

    // The wallet. The first economy counts what came in and what went out; the second keeps two balances.
    std::string Inflation = "default";  ///< The economy that the amounts are held in.
    int Token = 0;
    int PurchasedToken = 0;
    int SpentToken = 0;
    int PurchasedMoney = 0;  ///< Can be spent in every season.
    int SpentMoney = 0;      ///< What the seasons' own money did not cover.
    int SoftCurrency = 0;
    int HardCurrency = 0;
    int TrainTicket = 1;
    OrderedMap<std::string, ExtraPowerInfo> ExtraPowers;

    // The campaign.
    std::vector<Season> Seasons;
    bool IsChangeSeason = false;                          ///< This player has the alternative order of seasons.
    OrderedMap<std::string, WaveState> StoredWaveStates;  ///< By level name, with its branch.
    std::vector<std::string> LevelSaveWave;               ///< Levels in which saving a wave is free.
    std::vector<SeasonLevelWave> loseLevels;

    // The modes. Their records are made when the player first enters them.
    Nullable<DuelSeason> Duel;
    Nullable<EndlessData> Endless;
    Nullable<ConveyorModeData> ConveyorMode;
    int ConveyorVictoryCount = 0;
    Nullable<TrainSeason> Train;
    redoubt::TrainModeData TrainModeData;
    NullableList<LiveopsEvent2> EventList;
    std::vector<int> CompletedEvents;
    std::vector<ParticipatedLeaderboard> leaderboards;

    // Hangar deliveries, by their key.
    OrderedMap<std::string, int64_t> DeliveryTimeStamps;
    OrderedMap<std::string, int> DeliveryNotificationId;
    std::vector<std::string> isDeliveryUsedAd;

    // Energy.
    float BatteryCharge = 100;
    int64_t LastTimeBatteryCharged = 0;
    int64_t LastTimeAdBatteryCharge = 0;         ///< Shared with the train tickets.
    int64_t LastTimeUnlimitedBatteryCharge = 0;  ///< When unlimited energy ends.

    // The daily reward and the advertisement chest.
    int DailyRewardDay = 0;
    bool DailyRewardAdBonus = false;
    bool DailyRewardFinished = false;
    int64_t NextDailyRewardTimer = 0;
    int videoAdWatched = 0;
    bool advChestIsEnded = false;
    int64_t NextAdvChestTimer = 0;

    // Purchases and offers.
    int PurchaseCount = 0;
    std::vector<std::string> UnsentPurchases;
    std::string LastPurchasedProductId;  ///< The offer pack that is being bought.
    bool NoAd = false;
    bool UnlimitedSuperTower = false;
    std::vector<OfferPackType> PurchasedOfferPacks;
    std::vector<ActiveOfferPack> ActiveOfferPacks;
    bool isDubleStarterPack = false;
    int64_t TimedSalePacksId = 0;
    int TimedSalePacksPopupCount = 0;
    int MilestoneOfferId = 0;
    int MilestoneOfferItemIndex = 0;
    int PiggyBankSoftCurrency = 0;
    int PiggyBankHardCurrency = 0;
    int64_t PiggyBankTimerEndTicks = 0;  ///< Calendar ticks in UTC; 0 for no timer.

    // Tutorials and prompts that have been shown.
    TutorialSeenData SeenTutorials;
    bool Tutorial = false;
    bool HangarTutorial = false;
    bool HangarTutorial2 = false;
    bool SaveWaveTutorial = false;
    bool HasSeenTrainModeTutorial = false;
    bool isWatchedSeason4Poster = false;
    bool ReviewPopup = false;  ///< A rating was given.
    int ReviewPopupIndex = 0;  ///< The level at which one was last asked for.
    int UpdateReward = 0;
    std::string LastUpdateRewardVersion = "1";

    // Reserved: read and written back, and nothing else.
    std::string DefaultInflation = "default";
    int AllLevelCount = 0;
    int ReviewPopupCount = 0;
    Nullable<LiveopsEvent> Event;
    std::vector<std::string> purchasedPacks;
    std::vector<std::string> starterPackShowed;
    std::vector<std::string> packsShowed;
    int LastConveyorWaveIndex = -1;
    int ConveyorLeprechaunCount = 0;
    NullableList<bool> isChestGiven;
    int ConveyorLeprechaunAwardsReceivedCount = 0;
    std::string LastConveyorEventID;
    OrderedMap<std::string, int64_t> activeOfferPacks;
    int64_t LastTimeAdTicketCharge = 0;
};

}  // namespace redoubt
