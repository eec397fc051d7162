/*
 * Posts again the endless scores that the saved state still holds as not submitted. A pass gives
 * an id to runs that lack one, asks for the player's present total, and then posts each waiting
 * run on top of it. Runs being posted stay in `_inFlight` until their answer, which keeps
 * overlapping passes from sending them twice.
 */
#include "online/leaderboards/request_queue_manager.h"

#include "base/cipher.h"
#include "engine/scene/time.h"
#include "online/leaderboards/leaderboard_data.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

/// Two runs may have ended alike.
void EraseOne(std::vector<EndlessSetLeaderboardData>& runs, const EndlessSetLeaderboardData& run) {
    if (const auto found = std::ranges::find(runs, run); found != runs.end()) runs.erase(found);
}

}  // namespace

REGISTER_COMPONENT(RequestQueueManager);

void RequestQueueManager::Describe(Fields& fields) {
    FIELDS(_timer);
}

void RequestQueueManager::FrameUpdate() {
    _sincePass += Time::Delta();
    if (_sincePass >= _timer) requestQueue();
}

void RequestQueueManager::requestQueue() {
    Instance->_sincePass = 0;
    // `Waiting` is also empty when there is no endless state, so the loop below can rely on it.
    if (Instance->Waiting().empty()) return;
    // Scores queued before posts carried an id get one now, which every later try keeps.
    for (EndlessSetLeaderboardData& run : GameStateManager::State->Endless->notSubmitted) {
        if (run.requestId.empty()) {
            run.requestId = NewGuid();
            GameStateManager::Save();
        }
    }
    LeaderboardSelfData::Fetch(kCurrentEndlessBoard, LeaderboardTypes::Endless, [](std::optional<UserScoreDTO> mine) {
        Instance->Resend(mine ? mine->WholeScore() : 0);
    });
}

std::vector<EndlessSetLeaderboardData> RequestQueueManager::Waiting() const {
    if (!GameStateManager::State->Endless) return {};
    std::vector<EndlessSetLeaderboardData> waiting = GameStateManager::State->Endless->notSubmitted;
    // Takes out one run for each in flight: of two equal runs with one in flight, the other still
    // waits.
    for (const EndlessSetLeaderboardData& run : _inFlight) EraseOne(waiting, run);
    return waiting;
}

void RequestQueueManager::Resend(int64_t total) {
    for (const EndlessSetLeaderboardData& run : Waiting()) {
        // The totals build up: from 100, runs of 30 and 20 are posted as 130 and 150.
        total += run.newScore;
        _inFlight.push_back(run);
        LeaderboardManager::Post(LeaderboardTypes::Endless, kCurrentEndlessBoard, total, run, true,
                                 [run](bool) { EraseOne(Instance->_inFlight, run); });
    }
}

}  // namespace redoubt
