/*
 * Keeps the saved balances in step with the economy that remote configuration names.
 * UpdateInflation compares that name with the one in the record; on a difference it converts,
 * saves and fires the money and token events. It runs when a configuration arrives and also inside
 * GetInflation and IsDefault, so merely asking can change the record.
 */
#include "state/economy/inflation_manager.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "base/log.h"
#include "base/numbers.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

constexpr std::string_view kDefaultEconomy = "default";
constexpr std::string_view kSecondEconomy = "b";
constexpr int kTokensPerHardCurrency = 5;

// The money of a later season is worth more, as the second economy's prices grow with the seasons.
void ToSecondEconomy(GameState& state) {
    state.SoftCurrency = state.PurchasedMoney - state.SpentMoney;
    int worth = 0;
    // The n-th season's money counts n times: 100 and 50 in two seasons add 100 + 2 * 50 = 200.
    for (const Season& season : state.Seasons) state.SoftCurrency += ++worth * season.GetMoney();
    state.HardCurrency = (state.Token + state.PurchasedToken - state.SpentToken) / kTokensPerHardCurrency;
}

void ToDefaultEconomy(GameState& state) {
    for (Season& season : state.Seasons) season.Money = season.SpentMoney = 0;
    state.SpentMoney = state.PurchasedToken = state.SpentToken = 0;
    // The balance is divided by the season count: 300 over three seasons leaves 100.
    state.PurchasedMoney = state.Seasons.empty() ? 0 : state.SoftCurrency / SizeOf(state.Seasons);
    state.Token = state.HardCurrency * kTokensPerHardCurrency;
}

}  // namespace

REGISTER_COMPONENT(InflationManager);

void ConvertBalances(GameState& state, const std::string& economy) {
    // Inflation is written last, so at most one of the two conversions can run.
    if (state.Inflation == kDefaultEconomy && economy == kSecondEconomy) ToSecondEconomy(state);
    if (state.Inflation == kSecondEconomy && economy == kDefaultEconomy) ToDefaultEconomy(state);
    state.Inflation = economy;
}

std::string InflationManager::GetInflation() {
    UpdateInflation();
    return GameStateManager::State->Inflation;
}

bool InflationManager::IsDefault() {
    return GetInflation() == kDefaultEconomy;
}

void InflationManager::UpdateInflation() {
    if (!GameRemoteConfig::AreFetchedValuesActive) return;
    const std::string economy = GameRemoteConfig::GetInflation();
    if (economy == GameStateManager::State->Inflation) return;
    ConvertBalances(*GameStateManager::State, economy);
    GameStateManager::Save();
    // The record already holds the new name here, so a listener that asks for the economy does not
    // convert again.
    EventManager::Fire(EventKeys::ON_MONEY_CHANGED);
    EventManager::Fire(EventKeys::ON_TOKEN_CHANGED);
    Log::Info("Inflation Changed to '{}'", economy);
}

void InflationManager::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &UpdateInflation);
}

}  // namespace redoubt
