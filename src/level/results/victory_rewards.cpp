/*
 * Works out what a victory is worth, from stars to cash, tokens and the piggy bank share. The
 * functions keep no state and pay nothing themselves; they read the level, its finish record and
 * the remote settings, and callers act on the results.
 */
#include "level/results/victory_rewards.h"

#include <array>

#include "app/remote_config/game_remote_config.h"
#include "base/numbers.h"
#include "level/results/level_finished_info.h"
#include "records/level_data.h"
#include "state/economy/inflation_manager.h"

namespace redoubt {

namespace {

// A configured multiplier below this switches the token payment off altogether.
constexpr float kLeastTokenMultiplier = 0.1f;
/// By stars, for the piggy bank that disregards the level's own amounts.
constexpr std::array<PiggyBankShare, kMostStars> kFlatShares{{{40, 4}, {100, 10}, {200, 20}}};

// A list shorter than the count is summed to its end, without reading past it.
int SumOfFirst(int count, const std::vector<InflatableInt>& amounts) {
    int sum = 0;
    for (int index = 0; index < std::min(count, SizeOf(amounts)); ++index) sum += amounts[index];
    return sum;
}

}  // namespace

// Reaching a threshold is enough: with thresholds 10 and 18, 18 hearts give three stars, 10 give
// two and 9 give one.
int CalculateStars(const LevelData& level) {
    if (level.Health >= level.ThreeStars) return 3;
    return level.Health < level.TwoStars ? 1 : 2;
}

// The bonus is taken from the full reward before any halving. A reward of 1000 with three stars
// pays 1000 and 400 the first time, 500 and 200 on a replay without a record.
VictoryPay PayForVictory(int completeReward, int stars, const LevelFinishedInfo& finish) {
    VictoryPay pay{.completion = completeReward, .starBonus = Fifths(stars - 1, completeReward)};
    if (!finish.NewLevel) pay.completion /= 2;
    if (!finish.NewRecord) pay.starBonus /= 2;
    pay.paysTokens =
        finish.NewRecord && stars == kMostStars && GameRemoteConfig::GetLevelTokenRewardX() >= kLeastTokenMultiplier;
    if (pay.paysTokens) pay.tokens = GetTokenReward(completeReward);
    return pay;
}

// Truncated once, at the end: 55 cash at 10 per token and a multiplier of 2 gives 11.
int GetTokenReward(int cash) {
    const float cashPerToken = InflationManager::IsDefault() ? 10 : 50;
    return static_cast<int>(static_cast<float>(cash) / cashPerToken * GameRemoteConfig::GetLevelTokenRewardX());
}

int Fifths(int count, int amount) {
    return static_cast<int>(static_cast<float>(amount) * (0.2f * static_cast<float>(count)));
}

// The level's lists hold an amount for each star and are added up, while the flat table already
// holds totals. Stars must be 1 to 3, or the table's at() throws.
PiggyBankShare ShareForPiggyBank(const LevelData& level, int stars) {
    if (!GameRemoteConfig::GetActiveDefaultPiggyBank()) return kFlatShares.at(stars - 1);
    return {SumOfFirst(stars, level.SoftCurrencyPiggyBankReward), SumOfFirst(stars, level.HardCurrencyPiggyBankReward)};
}

}  // namespace redoubt
