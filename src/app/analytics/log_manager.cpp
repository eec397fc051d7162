/*
 * Turns calls from the game into events made of a name and text parameters, and hands each one to
 * both sinks in `kAnalyticsList`. Most functions end in `Send`; those that belong to a match go
 * through `SendWithWave`, which asks the source set by `SetWaveSource` and drops the event when
 * there is no wave. Events for campaigns take `SendAttributed`, which adds the attribution service
 * after the sinks. Purchase details, resource flows and user properties skip `Send` and call the
 * sinks' own methods for them.
 */
#include "app/analytics/log_manager.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/sinks.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/guarded.h"
#include "modes/endless/endless_gamemode_manager.h"
#include "modes/endless/endless_manager.h"
#include "platform/settings.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt::LogManager {
namespace {

using namespace LogKeys;
using namespace LogParameters;

// Built on first use and never deleted, so the function can be set or asked at any time, even
// while other static objects are being built or destroyed.
std::function<std::optional<int>()>& WaveSource() {
    static auto& source = *new std::function<std::optional<int>()>;
    return source;
}

/// The campaign levels whose first victory is also an event of its own.
constexpr int kMilestoneLevels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 21, 25, 30, 35, 40, 45, 50, 55, 60};
// Caps the purchase count sent as a user property: 7 purchases are sent as 7, but 35 are sent as
// 20.
constexpr int kMostPurchasesCounted = 20;
constexpr char kTrainPrefix[] = "train_";

BackendAnalytics backendAnalytics;
ServerAnalytics serverAnalytics;
// Every loop over the sinks follows this order, so the backend gets an event before it is queued
// for the server.
IAnalytics* const kAnalyticsList[] = {&backendAnalytics, &serverAnalytics};

using Values = std::vector<std::pair<std::string, FormatArg>>;

// Values become text once, before the loop, so both sinks get the same parameters in the order in
// which the caller listed them.
void Send(std::string_view name, const Values& values) {
    EventParameters parameters;
    for (const auto& [key, value] : values) parameters.emplace_back(key, ToText(value));
    for (IAnalytics* sink : kAnalyticsList) sink->LogEvent(name, parameters);
}

/// For the events by which advertising campaigns are judged.
void SendAttributed(std::string_view name) {
    Log(name);
    AttributionManager::SendEvent(name);
}

// Joins a name and a number with an underscore: "Endless" and 3 give "Endless_3".
std::string Numbered(std::string_view name, int number) {
    return Format("{0}_{1}", name, number);
}

bool IsTrainRace() {
    return GameManager::MainMode == MainMode::Train;
}

std::string LevelName() {
    return LevelSceneManager::GetCurrentLevelName(true);
}

// In the train race a level named "12" becomes "train_12", which keeps its results apart from
// those of a campaign level with the same name.
std::string RaceOrLevelName() {
    return (IsTrainRace() ? kTrainPrefix : "") + LevelName();
}

/// Outside a match there is no wave to name, and nothing is sent.
void SendWithWave(std::string_view name, const Values& more = {}, std::string (*levelName)() = LevelName) {
    // An empty `std::function` throws when called, so a source that was never set is checked first
    // and counts as no wave.
    const std::optional<int> wave = WaveSource() ? WaveSource()() : std::nullopt;
    if (!wave) return;
    // The source counts waves from 0 and the events from 1, so wave 0 is sent as 1. `levelName` is
    // a function, not a text, so the name is looked up only once a wave is known.
    Values values{{LEVEL_NAME, levelName()}, {WAVE_NUMBER, *wave + 1}};
    values.insert(values.end(), more.begin(), more.end());
    Send(name, values);
}

// Sends one parameter for each season the game has, not just for those in the player record. With
// three seasons and one saved, numbers 1 and 2 are sent as 0, so the event has the same keys for
// every player. The numbers here start at 0, while those in `SeasonFullStar` start at 1.
void SendSeasonBalances() {
    const std::vector<Season>& saved = GameStateManager::State->Seasons;
    Values values{{LEVEL_NAME, LevelName()}};
    for (int season = 0; season < SizeOf(LevelSceneManager::Seasons()); ++season) {
        values.emplace_back(Numbered(SOFT_CURRENCY, season), IsIndexOf(saved, season) ? saved[season].GetMoney() : 0);
    }
    Send(LEVEL_CURRENCY, values);
}

void SendSpending(std::string_view currency, int amount, std::string_view itemType) {
    NewResourceEvent(ResourceFlowType::Sink, currency, static_cast<float>(amount), itemType);
}

}  // namespace

// Replaces the earlier source. Passing an empty function silences the events that need a wave.
void SetWaveSource(std::function<std::optional<int>()> source) {
    WaveSource() = std::move(source);
}

// clang-format off
void Log(std::string_view name) { Send(name, {}); }
void LogState(std::string_view eventName, std::string_view state) { Send(eventName, {{STATE, state}}); }

void EnterLevel(std::string_view levelName) { Send(ENTER_LEVEL, {{LEVEL_NAME, levelName}}); }
// Puts the prefix before the index, so index 4 enters the level "train_4".
void TrainLevelStarted(int levelIndex) { EnterLevel(kTrainPrefix + ToText(levelIndex)); }
void PlayConveyorLiveOps() { EnterLevel(Numbered(CONVEYOR_LEVEL, GameManager::CurrentLevel)); }
// The result is itself the name of the event, which carries no parameters.
void LevelEnd(std::string_view result) { Log(result); }
void ExitLevel(std::string_view level) { Send(EXIT_LEVEL, {{LEVEL_NAME, level}}); }

void GameOver() { SendWithWave(GAME_OVER, {}, RaceOrLevelName); }
void SurrenderLevel() { SendWithWave(QUIT_LEVEL, {}, RaceOrLevelName); }
void Revive() { SendWithWave(REVIVE); }
void ResetLevel() { SendWithWave(RESET_LEVEL); }
void SaveWave() { SendWithWave(SAVE_WAVE); }
void LoadWave() { SendWithWave(LOAD_WAVE); }
void RechargePowerup(std::string_view powerup) { SendWithWave(RECHARGE_POWERUP, {{POWERUP_NAME, powerup}}); }
void UseExtraPower(std::string_view name) { SendWithWave(USE_EXTRA_POWER, {{EXTRA_POWER_NAME, name}}); }

void LevelStars(int stars) { Send(LEVEL_STARS, {{LEVEL_NAME, LevelName()}, {STARS, stars}}); }
void EnterEvent(int eventId) { Send(ENTER_EVENT, {{EVENT_ID, eventId}}); }
void EventMilestone(int value) { Send(EVENT_MILESTONE, {{LEVEL_NAME, LevelName()}, {MILESTONE, value}}); }
// The value becomes part of the event's name, unlike in `EventMilestone`, where it is a parameter.
void ConveyorLiveOpsMilestone(int value) { Log(Numbered(CONVEYOR_LIVEOPS_MILESTONE, value)); }
// Id and step share one parameter: step 2 of "intro" is sent as "intro_2".
void TutorialStep(std::string_view id, int index) { Send(TUTORIAL_STEP, {{TUTORIAL_ID, Numbered(id, index)}}); }
void TutorialSkipped(std::string_view id) { Send(SKIP_TUTORIAL, {{TUTORIAL_ID, id}}); }

void EnteringPage(std::string_view pageName) { Send(ENTERING_PAGE, {{PAGE_NAME, pageName}}); }
void LogDeepLink(std::string_view id) { Send(DEEP_LINK, {{ID, id.empty() ? "None" : id}}); }
void LocalNotification(int id) { Send(LOCAL_NOTIFICATION, {{ID, id}}); }
void PushNotification(std::string_view id) { Send(PUSH_NOTIFICATION, {{ID, id}}); }

void InterAd() { Log(INTER_AD); }
void LogAddTower(std::string_view name) { Log(name); }
// The product's name serves as the event's name, for the sinks and for attribution alike.
void Purchase(std::string_view productName) { SendAttributed(productName); }
void TrainTicketPurchased(std::string_view pid) { Send(TRAIN_TICKET_PURCHASED, {{TRAIN_TICKET_ID, pid}}); }
void EndlessUpgradeCash(int cashAmount) { SendSpending("EndlessCash", cashAmount, "EndlessUpgradeCash"); }
void EndlessUpgradeToken(int tokenAmount) { SendSpending("EndlessToken", tokenAmount, "EndlessUpgradeToken"); }
// clang-format on

void PlayLevel() {
    if (!IsTrainRace()) EnterLevel(LevelName());
}

void EndlessLevelEnd() {
    // The menu that chose the level is gone by now; its choice is kept.
    if (!EndlessGamemodeManager::Instance) return;
    const int level = EndlessManager::level;
    // Both events carry the same parameters. They go straight through `Send`, so the wave source
    // is not asked and cannot hold them back.
    for (const char* name : {GAME_OVER, ENDLESS_ENDED}) {
        Send(name, {{LEVEL_NAME, Numbered("Endless", level)}, {WAVE_NUMBER, level}});
    }
}

void ConveyorModeLevelEnd() {
    // Without a running endless mode nothing is sent.
    if (const auto run = EndlessGamemodeManager::Instance) Send(ENDLESS_ENDED, {{WAVE_NUMBER, run->endlessWaveIndex}});
}

// Sends two events, and a third if the level is a milestone: level 15 also gets an event with 15
// in its name, level 16 does not.
void LevelVictory(int stars) {
    Send(LEVEL_VICTORY, {{LEVEL_NAME, LevelName()}, {LEVEL_STARS, stars}});
    SendSeasonBalances();
    const int level = LevelSceneManager::GetCurrentLevelNumber();
    if (std::ranges::count(kMilestoneLevels, level) > 0) Log(Numbered(LEVEL_VICTORY, level));
}

void SeasonFinished() {
    // With a current index of 2 this gives 1, which is sent; with 1 it gives 0, which means that
    // no season has been finished yet.
    const int finished = GameProgressManager::CurrentSeasonIndex() - 1;
    if (finished >= 1) SendAttributed(Numbered(SEASON_FINISHED, finished));
}

void SeasonFullStar() {
    const int season = GameManager::CurrentSeason();
    // Compares the season's total with the most it can hold, so a single missing star on any level
    // is enough to send nothing.
    if (GameProgressManager::GetSeasonLevelStars(season) < Season::kLevelCount * Season::kMostStars) return;
    // The season is an index from 0, but its event counts from 1: season 0 is reported with the
    // suffix 1.
    SendAttributed(Numbered(SEASON_FULL_STAR, season + 1));
}

void Rate(bool submitted, int score) {
    Send(RATE, {{RATE_SUBMITTED, submitted},
                {RATE_LAST_LEVEL, GameProgressManager::GetLastLevelNumber()},
                {RATE_SCORE, score}});
}

void RewardedAd(std::string_view reward, std::string_view levelName, std::string_view waveName) {
    Send(REWARDED_AD, {{LEVEL_NAME, levelName}, {WAVE_NUMBER, waveName}, {REWARD, reward}});
}

// The one event here that also goes to the social network, after the sinks and attribution. It is
// held back as soon as the player record counts one purchase.
void FirstPurchase() {
    if (GameStateManager::State->PurchaseCount > 0) return;
    SendAttributed(FIRST_PURCHASE);
    SocialSdkManager::SendEvent(FIRST_PURCHASE);
}

void PurchaseDetails(const PurchasedProduct& product) {
    // Purchases from any other store are not detailed at all.
    if (Settings::AppStore() != CustomAppStore::GooglePlay) return;
    // The purchase is paid for by now, so no failure here may reach the code that grants it.
    Guarded("purchase analytics", [&] {
        // Read once, so that both sinks report the same level, and inside the guard, so that a
        // failure in this lookup is held there too.
        const int lastLevel = GameProgressManager::GetLastLevelNumber();
        for (IAnalytics* sink : kAnalyticsList) sink->BusinessEvents(product, lastLevel);
    });
}

void NewResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount, std::string_view itemType) {
    for (IAnalytics* sink : kAnalyticsList) sink->ResourceEvent(flowType, currency, amount, itemType);
}

void SetUserProperty(std::string_view key, std::string_view value) {
    for (IAnalytics* sink : kAnalyticsList) sink->SetUserProperty(key, value);
    Log::Info("set user property: {}, {}", key, value);
}

void SetPurchaseCountUserProperty() {
    SetUserProperty(PURCHASE_COUNT, ToText(std::min(GameStateManager::State->PurchaseCount, kMostPurchasesCounted)));
}

}  // namespace redoubt::LogManager
