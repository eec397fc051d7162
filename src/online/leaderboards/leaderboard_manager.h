#pragma once

#include "app/boot/base_initializer.h"
#include "online/leaderboards/participated_leaderboard.h"
#include "online/requests/on_finished.h"

namespace redoubt {

struct EndlessSetLeaderboardData;

/// Posts scores, and knows whether remote configuration has the leaderboards switched on.
class LeaderboardManager : public Manager<LeaderboardManager> {
public:
    static inline bool isActive = true;

    /// What a mode calls at the end of a run: reads the player's total on that board and posts the run on top of it.
    /// An endless score that cannot be posted is queued in the save; an event's is dropped.
    static void PostScore(LeaderboardTypes type, const std::string& id, const EndlessSetLeaderboardData& run);
    /// The post alone. `total` includes the run.
    static void Post(LeaderboardTypes type, const std::string& id, int64_t total, const EndlessSetLeaderboardData& run,
                     bool isSaved = false, const OnFinished& onFinished = {});

private:
    void Initialize() override;
};

}  // namespace redoubt
