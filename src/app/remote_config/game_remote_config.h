#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"

namespace redoubt {

enum class AddTowerTypes;
enum class ConveyorEventLogicType;
enum class TimedSalePackSkinType;
struct ExtraPowerRemoteConfig;
struct FirstPurchaseConfig;
struct ForceUpdateRecord;
struct MilestoneOfferData;
struct PopularProductConfigs;

/// When a seasonal offer runs, in UTC, and how it is dressed. The skin may be a number that has no name.
struct SaleWindow {
    DateTime start;
    DateTime end;
    TimedSalePackSkinType skin{};

    /// Strictly between its ends: a window whose start and end are the same never runs.
    bool IsRunningAt(DateTime now) const { return start < now && now < end; }
    TimeSpan LeftAt(DateTime now) const { return end - now; }
};

struct PackSale : SaleWindow {
    std::vector<std::string> products;
};

struct DiscountSale : SaleWindow {
    int discount = 0;
};

/// Each text is a comma list with one number per currency pack.
struct CurrencySale : SaleWindow {
    std::string soft;
    std::string hard;
};

struct ConveyorVictoryReward {
    int firstAmount = 0;
    int amount = 0;
    int count = 0;
};

/// The game's one door to remote configuration. A getter never fails: without a backend, a network or a readable value
/// it answers the built-in default from remote_config_data.h. Read a value when it is needed rather than keeping it, or
/// refresh on `ON_REMOTE_CONFIG_RETRIEVED`, which comes once with the defaults and again if a fetch succeeds.
namespace GameRemoteConfig {

/// True once the fetch has ended, however it went.
inline bool IsRemoteConfigInitialized = false;
/// True once the getters answer from a fetched document, and no longer from the defaults alone.
inline bool AreFetchedValuesActive = false;

/// Installs the defaults and starts the process's one fetch.
void Init();

// Experiments. The store, packs and level branches come as a suffix for names: "_b", or "" for the main branch.
std::string GetVariant();
std::string GetStoreBranch();
std::string GetPacksBranch();
std::string GetLevelBranch();
std::string GetEventBranch();
std::string GetThemeBranch();
std::string GetDuelBranch();
std::string GetInflation();
/// False once the first tutorial is finished.
bool IsTutorialBranchNew();

// Campaign and levels.
/// Holds only letters, digits, "-" and "_", since it becomes part of a link.
std::string GetLevelsBranch();
/// JSON; see `RemoteConfigLevels`.
std::string GetLevels();
bool ChangeLevels(bool shouldFirstLevelChange);
/// Whether the seasons come in their other order. Asking before the player has a season settles it for good.
bool GetIsChangeableSeaseon();
int GetUnlockSeasonStarCount();
bool IsStoryEnable();
bool GetSeason4WelcomePooster();
float GetLevelTokenRewardX();

// In a match.
bool GetTokenAddTowerEnable();
float GetTokenAddTowerCooldown();
int GetTokenAddTowerCountPerGame();
AddTowerTypes GetTokenAddTowerType();
int GetPowerUpCooldownAdCount();
ExtraPowerRemoteConfig GetExtraPower();
bool IsVerifyTurret();
bool IsSeparateBtnSpeed();

// Modes and events.
bool GetEndlessModeActive();
int GetEndlessMaxTurretsActive();
bool GetTrainModeActive();
bool GetConveyorModeActive();
int GetTokenRefreshConveyormode();
int GetVideoCountRefreshConveyormode();
int GetConveyorSpawnCardTimer();
std::string GetConveyorLiveOpsName();
bool GetConveyorLiveOpsAnimation();
ConveyorEventLogicType GetConveyorLogicType();
ConveyorVictoryReward GetConveyorVictoryReward();
/// JSON: the list of live events.
std::string GetEventData();
std::string GetLeaderboardOnOffData();

// Store and offers.
PackSale GetTimedSalePacksDate();
PackSale GetAllInOneOfferData();
DiscountSale GetVipPassDiscount();
DiscountSale GetNoAdsDiscount();
CurrencySale GetCurrencyDiscount();
MilestoneOfferData GetMilestoneOfferData();
FirstPurchaseConfig GetConfigFirstPurchase();
PopularProductConfigs GetConfigPopularProduct();
bool IsDoubleStarterEnable();
bool GetActiveDefaultPiggyBank();
bool GetChangeUXShopItems();
bool IsShopHangarButtonChange();
/// The new store; off, the older three-tab store with its shortfall notice and receipt.
bool IsStoreBranchNew();
bool IsDailyRewardsActive();
bool IsDailyRewardPopupActive();
int GetDailyRewardNotifTime();

// Advertisements.
std::string GetAdProviderName();
std::string GetR_AdProviderName();
/// JSON: the list of placements that may show a rewarded advertisement.
std::string GetAdsOnOffData();
int GetInterstitialWaveInterval();
int GetInterstitialTimeInterval();
std::string CanShowInterstitialDialog();
bool IsAdChestPopupActive();

// Updates and support.
/// The record for this build's store. Its versions are always well formed.
ForceUpdateRecord GetForceVersion();
std::string GetSupportName();
std::string GetSupportDeskAppId();
std::string GetSupportDeskDomain();
bool GetSessionRecorderActive();
std::string GetSessionRecorderMission();

// Settled experiments: these no longer listen to their keys.
std::string GetMinimumUpgradeWarningValue();
std::string GetUpgradeLegendaryWithCashValue();
std::string GetNotifsKeys();
std::string GetOfferPackToolTipVariant();
bool IsVipPassOn();
bool IsMainOfferPacksOn();

}  // namespace GameRemoteConfig
}  // namespace redoubt
