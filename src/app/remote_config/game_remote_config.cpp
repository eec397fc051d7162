/*
 * Turns remote values into the typed answers the game asks for. Init clears the two progress
 * flags, hands the built-in texts to RemoteValues, starts a fetch and fires the retrieved event; a
 * successful fetch activates its values and fires the event again. Many getters pass a value
 * straight through, while others make a branch suffix, a parsed JSON record, an enum or a sale
 * window of it. Nothing is cached here, so an answer can change once fetched values become active;
 * GetIsChangeableSeaseon alone writes its answer into the player's saved state.
 */
#include "app/remote_config/game_remote_config.h"

#include "app/events/event_manager.h"
#include "app/remote_config/extra_power_remote_config.h"
#include "app/remote_config/remote_config_data.h"
#include "base/log.h"
#include "base/strings.h"
#include "liveops/updates/force_update_data.h"
#include "modes/conveyor/conveyor_event_logic_type.h"
#include "platform/network/remote_values.h"
#include "platform/settings.h"
#include "state/game_state_manager.h"
#include "state/record/game_state.h"
#include "store/catalogue/first_purchase_config.h"
#include "store/catalogue/popular_product_configs.h"
#include "store/offers/milestone_offer_data.h"

namespace redoubt::GameRemoteConfig {
namespace {

using namespace RemoteConfigData;

/// So old that it asks nobody to update.
constexpr char kOldestVersion[] = "1";

// Asks RemoteValues directly and so skips the readiness check in RemoteKey::Value. Until the
// backend is ready, the log can therefore differ from what the getters answer.
void PrintRemoteConfigKeys() {
    if (!Settings::Flag("developer")) return;
    Log::Info("Remote Config Parameters:");
    for (const auto& [key, text] : DefaultParameters()) Log::Info("Remote Config {}: {}", key, RemoteValues::Text(key));
}

void Announce() {
    PrintRemoteConfigKeys();
    EventManager::Fire(EventKeys::ON_REMOTE_CONFIG_RETRIEVED);
}

void SetRemoteConfigDefaults() {
    for (const auto& [key, text] : DefaultParameters()) RemoteValues::SetDefault(key, text);
}

// Activation has to come before the event, because listeners refresh by calling the getters again
// and would otherwise read the old values.
void ActivateRetrievedRemoteConfigValues() {
    RemoteValues::Activate();
    AreFetchedValuesActive = true;
    Announce();
}

// Needs a loaded game state, since the user id comes from it. The initialized flag is set on
// failure too, and before activation, so that listeners to the second event already find it true.
// After a failure no second event follows.
void FetchRemoteConfig() {
    RemoteValues::Fetch(Owner::Process(), GameStateManager::State->UserID, [](bool fetched) {
        IsRemoteConfigInitialized = true;
        Log::Info("The fetch of remote configuration {}", fetched ? "succeeded" : "failed");
        if (fetched) ActivateRetrievedRemoteConfigValues();
    });
}

// The comparison is exact: an empty value and "default" are the main branch, but "Default" would
// count as a branch of its own.
bool IsMainBranch(const Text& key) {
    const std::string branch = key.Value();
    return branch.empty() || branch == "default";
}

std::string BranchSuffix(const Text& key) {
    return IsMainBranch(key) ? "" : "_" + key.Value();
}

// Capitals pass because the test runs on a lower-cased copy, while the caller keeps its own
// spelling. "Default" and "set-2_b" pass; an empty text, "a b" and "a/b" do not.
bool IsPlainName(std::string_view name) {
    const auto isPlain = [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || c == '-' || c == '_'; };
    return !name.empty() && std::ranges::all_of(ToLower(name), isPlain);
}

/// The key's JSON document, or its default one if that cannot be read. An empty text is an empty record.
template <class Record>
Record Parsed(const Text& key) {
    const auto parse = [](const std::string& text) {
        return text.empty() ? Record{} : FromJson<Record>(Json::Parse(text));
    };
    try {
        return parse(key.Value());
    } catch (const DataError& error) {
        Log::Warning("The remote value of \"{}\" is unreadable: {}", key.name, error.what());
        // Nothing here catches a second DataError, so the built-in default of a key read this way
        // must be empty or a document that fits Record.
        return parse(key.defaultValue);
    }
}

/// A window that reaches beyond the calendar is a mistake, and gives the default one, which is long over.
SaleWindow Window(const Long& startSeconds, const Int& hours, const Int& skin) {
    const DateTime start = DateTime::FromUnixSeconds(startSeconds.Value());
    const TimeSpan length = TimeSpan::FromHours(hours.Value());
    const DateTime end = start + length;
    const TimedSalePackSkinType skinType{skin.Value()};
    // Both steps are checked by undoing them: if the date or the sum could not be held, the round
    // trip does not give the input back. A start of 1000 seconds and a length of 2 hours end at
    // 8200, and 8200 - 1000 is again 7200 seconds, so that window stands.
    if (start.UnixSeconds() == startSeconds.Value() && end - start == length) return {start, end, skinType};

    const DateTime epoch = DateTime::FromUnixSeconds(0);
    return {epoch, epoch, skinType};
}

}  // namespace

// The defaults go in before the event is fired, so that listeners to the first one find a value
// behind every declared key.
void Init() {
    IsRemoteConfigInitialized = false;
    AreFetchedValuesActive = false;
    SetRemoteConfigDefaults();
    FetchRemoteConfig();
    Announce();
}

// clang-format off
std::string GetVariant() { return VARIANT.Value(); }
std::string GetStoreBranch() { return BranchSuffix(STORE_BRANCH); }
std::string GetPacksBranch() { return BranchSuffix(PACKS_BRANCH); }
std::string GetLevelBranch() { return BranchSuffix(LEVEL_BRANCH); }
std::string GetEventBranch() { return EVENT_BRANCH.Value(); }
std::string GetThemeBranch() { return THEME_BRANCH.Value(); }
std::string GetDuelBranch() { return Duel_BRANCH.Value(); }
std::string GetInflation() { return INFLATION.Value(); }
std::string GetLevels() { return LEVELS.Value(); }
int GetUnlockSeasonStarCount() { return UNLOCK_SEASON_STAR_COUNT.Value(); }
bool IsStoryEnable() { return STORY.Value(); }
bool GetSeason4WelcomePooster() { return SEASON4_WELCOME_POPUP.Value(); }
float GetLevelTokenRewardX() { return LEVEL_TOKEN_REWARD_X.Value(); }
bool GetTokenAddTowerEnable() { return TOKEN_ADD_TOWER_ENABLE.Value(); }
float GetTokenAddTowerCooldown() { return TOKEN_ADD_TOWER_COOL_DOWN.Value(); }
int GetTokenAddTowerCountPerGame() { return TOKEN_ADD_TOWER_COUNT_PER_GAME.Value(); }
// The number is cast without a check against the enumerators, so a remote value can yield an
// AddTowerTypes that has no name.
AddTowerTypes GetTokenAddTowerType() { return AddTowerTypes{TOKEN_ADD_TOWER_TYPE.Value()}; }
int GetPowerUpCooldownAdCount() { return POWER_UP_COOL_DOWN_AD_COUNT.Value(); }
ExtraPowerRemoteConfig GetExtraPower() { return Parsed<ExtraPowerRemoteConfig>(EXTRA_POWER); }
bool IsVerifyTurret() { return VERIFYTURRET_ACTIVE_STATE.Value(); }
bool IsSeparateBtnSpeed() { return SEPARATE_BTN_SPEED_ACTIVE_STATE.Value(); }
bool GetEndlessModeActive() { return ENDLESS_MODE_ACTIVE_STATE.Value(); }
int GetEndlessMaxTurretsActive() { return ENDLESS_MAX_TURRETS.Value(); }
bool GetTrainModeActive() { return TRAIN_MODE_ACTIVE_STATE.Value(); }
bool GetConveyorModeActive() { return CONVEYOR_MODE_ACTIVE_STATE.Value(); }
int GetTokenRefreshConveyormode() { return CONVEYORMODE_REFRESH_HARDCURRENCY.Value(); }
int GetVideoCountRefreshConveyormode() { return CONVEYORMODE_REFRESH_VIDEOCOUNT.Value(); }
int GetConveyorSpawnCardTimer() { return CONVEYOR_SPAWN_CARD_TIMER.Value(); }
std::string GetConveyorLiveOpsName() { return CONVEYOR_LIVEOPS_NAME.Value(); }
bool GetConveyorLiveOpsAnimation() { return CONVEYOR_LIVEOPS_ANIMATION.Value(); }
ConveyorEventLogicType GetConveyorLogicType() { return ConveyorEventLogicType{CONVEYOR_LIVEOPS_LOGIC.Value()}; }
std::string GetEventData() { return EVENT_DATA.Value(); }
std::string GetLeaderboardOnOffData() { return LEADERBOARD.Value(); }
FirstPurchaseConfig GetConfigFirstPurchase() { return Parsed<FirstPurchaseConfig>(FIRST_PURCHASE_CONFIG); }
PopularProductConfigs GetConfigPopularProduct() { return Parsed<PopularProductConfigs>(POPULAR_PRODUCT_CONFIG); }
bool IsDoubleStarterEnable() { return DOUBLE_STARTER_PACK.Value(); }
bool GetActiveDefaultPiggyBank() { return PIGGYBANK_MODE_ACTIVE_STATE.Value(); }
bool GetChangeUXShopItems() { return CHANGE_UX_SHOPITEMS.Value(); }
bool IsShopHangarButtonChange() { return SHOP_HANGAR_BUTTON_CHANGE.Value(); }
bool IsStoreBranchNew() { return NEW_STORE.Value(); }
bool IsDailyRewardsActive() { return !IsMainBranch(DAILYREWARDS_BRANCH); }
bool IsDailyRewardPopupActive() { return DAILY_REWARD_POPUP.Value(); }
int GetDailyRewardNotifTime() { return DAILY_REWARD_NOTIF_TIME.Value(); }
std::string GetAdProviderName() { return AD_PROVIDER_NAME.Value(); }
std::string GetR_AdProviderName() { return R_AD_PROVIDER_NAME.Value(); }
std::string GetAdsOnOffData() { return ADS_ON_OFF.Value(); }
int GetInterstitialWaveInterval() { return INTER_WAVE_INTERVAL.Value(); }
int GetInterstitialTimeInterval() { return INTER_TIME_INTERVAL.Value(); }
std::string CanShowInterstitialDialog() { return WAVE_INTER_DIALOG.Value(); }
bool IsAdChestPopupActive() { return AD_CHEST_POPUP.Value(); }
std::string GetSupportName() { return SUPPORT_NAME.Value(); }
std::string GetSupportDeskAppId() { return SUPPORT_DESK_APP_ID.Value(); }
std::string GetSupportDeskDomain() { return SUPPORT_DESK_DOMAIN.Value(); }
bool GetSessionRecorderActive() { return SESSION_RECORDER_ACTIVE_STATE.Value(); }
std::string GetSessionRecorderMission() { return SESSION_RECORDER_ACTIVE_MISSION.Value(); }

std::string GetMinimumUpgradeWarningValue() { return "on"; }
std::string GetUpgradeLegendaryWithCashValue() { return "on"; }
std::string GetNotifsKeys() { return NOTIFS_KEYS.defaultValue; }
std::string GetOfferPackToolTipVariant() { return "on"; }
bool IsVipPassOn() { return true; }
bool IsMainOfferPacksOn() { return true; }
// clang-format on

bool IsTutorialBranchNew() {
    // Both conditions must hold, so a key that names another branch gives false even while the
    // Tutorial flag is unset.
    return !GameStateManager::State->Tutorial && IsMainBranch(TUTORIAL_BRANCH);
}

std::string GetLevelsBranch() {
    const std::string branch = LEVELS_BRANCH.Value();
    return IsPlainName(branch) ? branch : LEVELS_BRANCH.defaultValue;
}

bool ChangeLevels(bool shouldFirstLevelChange) {
    return shouldFirstLevelChange || NEW_MAP_THEME.Value();
}

bool GetIsChangeableSeaseon() {
    GameState& state = *GameStateManager::State;
    // While no season is recorded, each call takes the key's current value and saves it. From the
    // first season on the stored flag answers, so a later remote change cannot reorder the seasons
    // of a player who has begun.
    if (state.Seasons.empty()) {
        state.IsChangeSeason = CHANGE_SEASONS.Value();
        GameStateManager::Save();
    }
    return state.IsChangeSeason;
}

ConveyorVictoryReward GetConveyorVictoryReward() {
    return {CONVEYOR_FIRST_REWARD_AMOUNT.Value(), CONVEYOR_REWARD_AMOUNT.Value(), CONVEYOR_REWARD_COUNT.Value()};
}

// The sale is returned whether or not it is running, so a caller has to ask IsRunningAt before
// offering the products.
PackSale GetTimedSalePacksDate() {
    return {Window(TIMED_SALE_PACKS_STARTDATE, TIMED_SALE_PACKS_DURATION, TIMED_SALE_PACKS_SKIN),
            Split(TIMED_SALE_PACKS_PRODUCTS.Value(), ',')};
}

PackSale GetAllInOneOfferData() {
    return {Window(ALL_IN_ONE_OFFER_STARTDATE, ALL_IN_ONE_OFFER_DURATION, ALL_IN_ONE_OFFER_SKIN),
            Split(ALL_IN_ONE_OFFER_PRODUCTS.Value(), ',')};
}

DiscountSale GetVipPassDiscount() {
    return {Window(VIP_DISCOUNT_STARTDATE, VIP_DISCOUNT_DURATION, VIP_DISCOUNT_SKIN), VIP_DISCOUNT.Value()};
}

DiscountSale GetNoAdsDiscount() {
    return {Window(NO_ADS_DISCOUNT_STARTDATE, NO_ADS_DISCOUNT_DURATION, NO_ADS_DISCOUNT_SKIN), NO_ADS_DISCOUNT.Value()};
}

CurrencySale GetCurrencyDiscount() {
    return {Window(CURRENCY_DISCOUNT_STARTDATE, CURRENCY_DISCOUNT_DURATION, CURRENCY_DISCOUNT_SKIN),
            SOFT_CURRENCY_DISCOUNT.Value(), HARD_CURRENCY_DISCOUNT.Value()};
}

MilestoneOfferData GetMilestoneOfferData() {
    return {Window(MILESTONE_OFFER_STARTDATE, MILESTONE_OFFER_DURATION, MILESTONE_SKIN), MILESTONE_OFFER_ID.Value(),
            Parsed<std::vector<MilestoneOfferData::ItemInfo>>(MILESTONE_OFFER_PRODUCTS)};
}

ForceUpdateRecord GetForceVersion() {
    const std::string store = NameOf(Settings::AppStore());
    // The range is a data member of the returned temporary, which keeps the whole document alive
    // until the loop ends. The first record whose store matches, in any letter case, is copied
    // out.
    for (ForceUpdateRecord& record : Parsed<ForceUpdateData>(FORCE_UPDATE_V2).ForceUpdateRecords) {
        if (EqualsIgnoringCase(record.Store, store)) return record;
    }
    // Reached when the document is empty or does not list this store.
    return {.Store = store, .Force = kOldestVersion, .Notice = kOldestVersion};
}

}  // namespace redoubt::GameRemoteConfig
