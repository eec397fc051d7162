/*
 * Posts scores to the boards and follows the remote switch that turns them on or off. PostScore
 * reads the player's entry, adds the run to it and hands the sum to Post, which builds and sends
 * the request.
 */
#include "online/leaderboards/leaderboard_manager.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "base/cipher.h"
#include "base/format.h"
#include "modes/endless/endless_data.h"
#include "online/leaderboards/leaderboard_requests.h"
#include "online/profile/profile_manager.h"

namespace redoubt {

REGISTER_COMPONENT(LeaderboardManager);

void LeaderboardManager::Initialize() {
    // Only the exact text "on" keeps the boards active. Until the configuration arrives, isActive
    // holds its initial true.
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this,
                            [] { isActive = GameRemoteConfig::GetLeaderboardOnOffData() == "on"; });
}

void LeaderboardManager::PostScore(LeaderboardTypes type, const std::string& id, const EndlessSetLeaderboardData& run) {
    // Captured by copy, because the answer comes after this call has returned. With an entry of
    // 1200, a run of 300 is posted as a total of 1500.
    LeaderboardSelfData::Fetch(id, type, [type, id, run](std::optional<UserScoreDTO> mine) {
        Post(type, id, (mine ? mine->WholeScore() : 0) + run.newScore, run);
    });
}

void LeaderboardManager::Post(LeaderboardTypes type, const std::string& id, int64_t total,
                              const EndlessSetLeaderboardData& run, bool isSaved, const OnFinished& onFinished) {
    // A run that already has a requestId keeps it, so posting it again carries the same id.
    const JsonDict post = RequestParameters({{"LeaderboardType", NameOf(type)},
                                             {"EventId", id},
                                             {"Score", ToText(static_cast<float>(total))},
                                             {"User_Id", ProfileManager::UserId()},
                                             {"NewScore", run.newScore},
                                             {"Time", run.time},
                                             {"Wave", run.wave},
                                             {"RequestId", run.requestId.empty() ? NewGuid() : run.requestId}});
    std::make_shared<SetLeaderboardRequestHandler>(isSaved)->Send(post, onFinished, kLeaderboardVersion);
}

}  // namespace redoubt
