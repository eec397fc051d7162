/*
 * Sizes and pays the rewards of the daily calendar. DailyRewardSO::Claim passes the reward to its
 * OnClaimed asset, which asks the reward for Amount and credits it as cash, tokens or a power.
 * Amount in turn asks the same asset for InflatedAmount when the economy is not the default one,
 * so the sum shown and the sum paid come from one calculation.
 */
#include "store/daily_reward/daily_reward_so.h"

#include <cmath>

#include "app/game/game_manager.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "level/results/victory_rewards.h"
#include "records/level_data.h"
#include "records/power_up_type.h"
#include "state/economy/inflation_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

/// The cash of the player's last level.
int LastLevelReward() {
    return GameProgressManager::GetLastLevelConfig().CompleteReward;
}

class CashDailyRewardOnClaimed : public DailyRewardOnClaimed {
    void Claim(const DailyRewardSO& reward) const override {
        GameManager::EarnMoney(reward.Amount(), "DailyReward", {.isPurchased = true});
    }
    int InflatedAmount(int) const override { return InflatedDailyCash(LastLevelReward()); }
};

class TokenDailyRewardOnClaimed : public DailyRewardOnClaimed {
    void Claim(const DailyRewardSO& reward) const override {
        GameManager::EarnToken(reward.Amount(), "DailyReward", true);
    }
    // The last level's cash is first converted to tokens, and the daily share is taken of the
    // result.
    int InflatedAmount(int) const override { return InflatedDailyTokens(GetTokenReward(LastLevelReward())); }
};

template <PowerUpType power>
class ExtraPowerDailyRewardOnClaimed : public DailyRewardOnClaimed {
    void Claim(const DailyRewardSO& reward) const override {
        ExtraPowerManager::AddExtraPower(GetPowerUpName(power), reward.Amount());
    }
};

// Each power gets a named class of its own, which can then be registered as an asset below.
class ChangeTowerDailyRewardOnClaimed : public ExtraPowerDailyRewardOnClaimed<PowerUpType::ChangeTower> {};
class FireWallDailyRewardOnClaimed : public ExtraPowerDailyRewardOnClaimed<PowerUpType::FireWall> {};
class FreezePathDailyRewardOnClaimed : public ExtraPowerDailyRewardOnClaimed<PowerUpType::FreezePath> {};
class HammerDailyRewardOnClaimed : public ExtraPowerDailyRewardOnClaimed<PowerUpType::Hammer> {};
class HeroDailyRewardOnClaimed : public ExtraPowerDailyRewardOnClaimed<PowerUpType::Hero> {};

}  // namespace

int InflatedDailyCash(int levelReward) {
    // Rounds to the nearest whole number, with halves going to the even one in the default
    // rounding mode: a level reward of 250 gives 52.5 and pays 52.
    return static_cast<int>(std::nearbyint(static_cast<float>(levelReward) * 0.21f));
}

int InflatedDailyTokens(int levelTokens) {
    return static_cast<int>(std::nearbyint(static_cast<float>(levelTokens) * 0.66f));
}

REGISTER_ASSET(DailyRewardSO);
REGISTER_ASSET(DailyRewardOnClaimed);
REGISTER_ASSET(CashDailyRewardOnClaimed);
REGISTER_ASSET(TokenDailyRewardOnClaimed);
REGISTER_ASSET(ChangeTowerDailyRewardOnClaimed);
REGISTER_ASSET(FireWallDailyRewardOnClaimed);
REGISTER_ASSET(FreezePathDailyRewardOnClaimed);
REGISTER_ASSET(HammerDailyRewardOnClaimed);
REGISTER_ASSET(HeroDailyRewardOnClaimed);

void DailyRewardSO::Describe(Fields& fields) {
    FIELDS(_amount, Sprite, OnClaimed);
}

int DailyRewardSO::Amount() const {
    int amount = _amount;
    if (OnClaimed && InflationManager::GetInflation() != "default") amount = OnClaimed->InflatedAmount(_amount);
    // A small share can round to nothing: a level reward of 2 gives 0.42 cash, which becomes 0 and
    // is raised to 1 here.
    return amount == 0 ? 1 : amount;
}

void DailyRewardSO::Claim() const {
    if (OnClaimed) OnClaimed->Claim(*this);
}

}  // namespace redoubt
