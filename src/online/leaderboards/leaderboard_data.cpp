/*
 * Keeps the parameters and results of two kinds of board query: a stretch of ranks, and the
 * player's own entry. SetParameters drops the previous result, and getData then sends a request
 * whose handler shares ownership of the object and fills it in from the answer. Fetch runs both
 * steps for callers that want just the entry.
 */
#include "online/leaderboards/leaderboard_data.h"

#include "online/leaderboards/leaderboard_requests.h"
#include "online/profile/profile_manager.h"

namespace redoubt {

int64_t UserScoreDTO::WholeScore() const {
    // Converting a double beyond the range of int64_t is undefined, so the score is bounded first:
    // 2e15 becomes 1e15. The cast then cuts off the fraction, and 12.9 becomes 12.
    constexpr double kLargest = 1e15;
    return static_cast<int64_t>(std::clamp(Score, -kLargest, kLargest));
}

void LeaderboardData::SetParameters(std::string id, int from, int to, LeaderboardTypes type) {
    list.clear();
    _eventId = std::move(id);
    _from = from;
    _to = to;
    _type = type;
}

void LeaderboardData::getData(const OnFinished& onFinished) {
    const JsonDict parameters = RequestParameters({{"LeaderboardType", NameOf(_type)},
                                                   {"EventId", _eventId},
                                                   {"From", _from},
                                                   {"To", _to},
                                                   {"User_ID", ProfileManager::UserId()}});
    std::make_shared<GetLeaderboardRequestHandler>(shared_from_this())
        ->Send(parameters, onFinished, kLeaderboardVersion);
}

void LeaderboardSelfData::SetParameters(std::string id, LeaderboardTypes boardType) {
    myRecord.reset();
    eventId = std::move(id);
    type = boardType;
}

void LeaderboardSelfData::getData(const OnFinished& onFinished) {
    const JsonDict parameters = RequestParameters(
        {{"LeaderboardType", NameOf(type)}, {"EventId", eventId}, {"UserId", ProfileManager::UserId()}});
    std::make_shared<GetUserScoreLeaderboardRequestHandler>(shared_from_this())
        ->Send(parameters, onFinished, kLeaderboardVersion);
}

void LeaderboardSelfData::Fetch(std::string id, LeaderboardTypes type,
                                std::function<void(std::optional<UserScoreDTO>)> onFinished) {
    const auto data = std::make_shared<LeaderboardSelfData>();
    data->SetParameters(std::move(id), type);
    // The callback holds data, so the object outlives this call and can still be read when the
    // answer is in.
    data->getData([data, onFinished](bool) { onFinished(data->myRecord); });
}

}  // namespace redoubt
