/*
 * Pays out prizes and remembers the leaderboards that the player has joined. `AddReward` sends a
 * prize to the wallet, the extra powers, the avatars or a mode's record, then saves once at the
 * end. A leaderboard is stored together with its reward tiers; `FindLeaderboard` later gives its
 * place in the list, and `SelectRewardLeaderboard` picks the tier for a rank.
 */
#include "app/game/game_manager.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

/// By rank, from the first.
constexpr int kEndlessPrizes[] = {20000, 15000, 10000, 7500, 5000};

// A board counts as known when its id and `type` both match. The first entry then stays, with the
// rewards it was stored with, and nothing is saved. Whether it is an endless or an event board
// plays no part in the comparison.
void Remember(ParticipatedLeaderboard board) {
    std::vector<ParticipatedLeaderboard>& boards = GameStateManager::State->leaderboards;
    const auto isSame = [&](const auto& other) { return other.id == board.id && other.type == board.type; };
    if (std::ranges::any_of(boards, isSame)) return;
    boards.push_back(std::move(board));
    GameStateManager::Save();
}

}  // namespace

void GameStateManager::AddReward(const TacticalReward& reward) {
    // A prize can arrive before the player has entered the mode that it is for.
    const int amount = reward.intParameter;
    switch (reward.rewardType) {
        case RewardType::softCurrency:
            GameManager::EarnMoney(amount, "ConveyorModeReward", {.isPurchased = true});
            break;
        case RewardType::hardCurrency: GameManager::EarnToken(amount, "ConveyorModeReward"); break;
        case RewardType::softCurrencyConveyorMode:
            AddConveyorMode();
            GameManager::EarnMoney(amount, "EndEvent", {.isConveyormode = true});
            break;
        case RewardType::extraPowerupConveyormode:
            AddConveyorMode();
            AddConveyorModeCards(reward.extraPowerParameter, amount);
            break;
        // Here `intParameter` is the avatar's id, not an amount.
        case RewardType::avatar: State->unlockedAvatars.push_back(reward.intParameter); break;
        case RewardType::newCard:
            AddConveyorMode();
            AddToUnlockConveyorMode(reward.extraPowerParameter);
            break;
        case RewardType::extraPowerup:
            ExtraPowerManager::AddExtraPower(GetPowerUpName(reward.extraPowerName), amount);
            break;
        case RewardType::softCurrencyEndless:
            AddEndless();
            GameManager::EarnMoney(amount, "EndEvent", {.isEndless = true});
            break;
    }
    Save();
}

std::vector<LeaderboardReward> GameStateManager::EndlessLeaderboardReward() {
    std::vector<LeaderboardReward> tiers;
    int rank = 0;
    // The rank goes up before it is stored, so the tiers start at 1: rank 1 gets 20000 and rank 5
    // gets 5000.
    for (const int prize : kEndlessPrizes) tiers.push_back({++rank, {{RewardType::softCurrencyEndless, prize}}});
    return tiers;
}

void GameStateManager::AddToLeaderboardLoop(LeaderboardType type, std::string id,
                                            std::vector<LeaderboardReward> rewards) {
    Remember({std::move(id), LeaderboardTypes::Endless, type, std::move(rewards)});
}

void GameStateManager::AddToLeaderboard(LeaderboardType type, std::string id, std::vector<LeaderboardReward> rewards) {
    Remember({std::move(id), LeaderboardTypes::Event, type, std::move(rewards)});
}

// The result is an index into `State->leaderboards`, or -1, and holds only while that list keeps
// its order. An event is matched by id alone, whatever `isIdImportant` says; otherwise the first
// endless board will do, unless the id matters.
int GameStateManager::FindLeaderboard(std::string_view eventId, LeaderboardTypes type, bool isIdImportant) {
    const std::vector<ParticipatedLeaderboard>& boards = State->leaderboards;
    const auto found = std::ranges::find_if(boards, [&](const ParticipatedLeaderboard& board) {
        if (type == LeaderboardTypes::Event) return board.id == eventId;
        return board.leaderboardType == LeaderboardTypes::Endless && (!isIdImportant || board.id == eventId);
    });
    return found != boards.end() ? static_cast<int>(found - boards.begin()) : -1;
}

// `index` is the last rank that a tier covers, so the tiers must be in ascending order. With tiers
// 1, 3 and 10, rank 2 gets the tier of 3, and rank 11 gets an empty list.
std::vector<TacticalReward> GameStateManager::SelectRewardLeaderboard(int rank,
                                                                      const std::vector<LeaderboardReward>& rewards) {
    for (const LeaderboardReward& tier : rewards) {
        if (tier.index >= rank) return tier.Reward;
    }
    return {};
}

}  // namespace redoubt
