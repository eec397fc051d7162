#pragma once

#include <map>

#include "app/boot/base_initializer.h"
#include "online/leaderboards/participated_leaderboard.h"

namespace redoubt {

/// Pays the prize of each remembered board once it has closed. After every fetch of the profile it asks, board by
/// board: is it over, was it paid, what is the player's rank; a step that fails leaves the board for the next time.
/// A claim that the server took but never answered is paid on the next such round.
class LeaderboardRewardManager : public Manager<LeaderboardRewardManager> {
public:
    /// Grants the prizes, shows them and forgets the board. Does nothing for a board that is not remembered.
    static void ClaimReward(const std::vector<TacticalReward>& rewards, const std::string& eventId,
                            LeaderboardTypes type);
    /// As the server notes them: "15000xcash,".
    static std::string RewardToString(const std::vector<TacticalReward>& rewards);
    /// For trying out the prizes: enters the player for the board of week 50.
    static void AddEndlessLeaderboard();

private:
    void Initialize() override;
    void CheckAll();
    Task Check(std::string eventId, LeaderboardTypes type);
    /// `isNoted`: the server already has the claim down as paid, but the player has not had it.
    Task GetReward(std::string eventId, LeaderboardTypes type, bool isNoted);

    std::map<std::pair<LeaderboardTypes, std::string>, Task> _checks;
};

}  // namespace redoubt
