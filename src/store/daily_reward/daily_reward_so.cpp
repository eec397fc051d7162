#include "store/daily_reward/daily_reward_so.h"

#include <cmath>

#include "app/game/game_manager.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "level/data/level_data.h"
#include "level/results/victory_rewards.h"
#include "state/economy/inflation_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

REGISTER_ASSET(DailyRewardSO);

void DailyRewardSO::Describe(Fields& fields) {
    FIELDS(Power, Currency, Sprite, _amount);
}

int DailyRewardSO::Amount() const {
    int amount = _amount;
    if (Power == PowerUpType::None && InflationManager::GetInflation() != "default") {
        const int cash = GameProgressManager::GetLastLevelConfig().CompleteReward;
        const float share = Currency == PriceType::Money ? static_cast<float>(cash) * 0.21f
                                                         : static_cast<float>(GetTokenReward(cash)) * 0.66f;
        amount = static_cast<int>(std::nearbyint(share));
    }
    return amount == 0 ? 1 : amount;
}

void DailyRewardSO::Claim() const {
    if (Power != PowerUpType::None) return ExtraPowerManager::AddExtraPower(GetPowerUpName(Power), Amount());
    if (Currency == PriceType::Token) return GameManager::EarnToken(Amount(), "DailyReward", true);
    GameManager::EarnMoney(Amount(), "DailyReward", {.isPurchased = true});
}

}  // namespace redoubt
