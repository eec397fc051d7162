#pragma once

#include "online/leaderboards/leaderboard_data.h"
#include "online/requests/request_handler.h"

// The requests of the leaderboards. Each succeeds only if its answer's "result" is true.
namespace redoubt {

inline const std::string kLeaderboardVersion = "v2";

class GetLeaderboardRequestHandler : public RequestHandler {
public:
    explicit GetLeaderboardRequestHandler(std::shared_ptr<LeaderboardData> data)
        : RequestHandler(RequestID::GetLeaderboard, RequestFunctionNames::GET_LEADERBOARD), _data(std::move(data)) {}

private:
    bool VerifyResponse(const JsonDict& response) override;

    std::shared_ptr<LeaderboardData> _data;
};

class GetUserScoreLeaderboardRequestHandler : public RequestHandler {
public:
    explicit GetUserScoreLeaderboardRequestHandler(std::shared_ptr<LeaderboardSelfData> data)
        : RequestHandler(RequestID::GetUserScoreLeaderboard, RequestFunctionNames::GET_USERSCORE_LEADERBOARD),
          _data(std::move(data)) {}

private:
    bool VerifyResponse(const JsonDict& response) override;

    std::shared_ptr<LeaderboardSelfData> _data;
};

/// Posts one run's score; a handler serves one post. An endless score that fails joins the queue in the save.
class SetLeaderboardRequestHandler : public RequestHandler {
public:
    /// `isSaved` is for a score that comes from that queue, and leaves it on success.
    explicit SetLeaderboardRequestHandler(bool isSaved = false)
        : RequestHandler(RequestID::SetLeaderboard, RequestFunctionNames::Set_LEADERBOARD), _isSaved(isSaved) {}

private:
    bool VerifyResponse(const JsonDict& response) override;
    void OnSuccess() override;
    void OnFail(const std::string& error) override;

    bool _isSaved;
};

/// Asks the server a question whose answer is yes or no.
class StateRequestHandler : public RequestHandler {
public:
    StateRequestHandler(RequestID id, std::string functionName, std::string answerKey)
        : RequestHandler(id, std::move(functionName)), _answerKey(std::move(answerKey)) {}

    bool state = false;

private:
    bool VerifyResponse(const JsonDict& response) override;

    std::string _answerKey;
};

/// Whether a live event is over.
struct GetEventStatusRequestHandler : StateRequestHandler {
    GetEventStatusRequestHandler()
        : StateRequestHandler(RequestID::GetEventStatus, RequestFunctionNames::GET_EVENT_STATUS, "eventStatus") {}
};

/// Whether a board's prize has been paid.
struct HasUserReceivedRewardsRequestHandler : StateRequestHandler {
    HasUserReceivedRewardsRequestHandler()
        : StateRequestHandler(RequestID::HasUserReceivedRewards, RequestFunctionNames::HAS_USER_RECEIVED_REWARDS,
                              "ReceivedRewards") {}
};

/// Has the server note a board's prize as paid.
class SetLeaderboardRewardRequestHandler : public RequestHandler {
public:
    SetLeaderboardRewardRequestHandler()
        : RequestHandler(RequestID::SetLeaderboardReward, RequestFunctionNames::SET_LEADERBOARD_REWARD) {}

private:
    bool VerifyResponse(const JsonDict& response) override { return response.GetBool("result"); }
};

/// Asks which week of the year it is for the server.
class GetWeekNumberRequestHandler : public RequestHandler {
public:
    GetWeekNumberRequestHandler()
        : RequestHandler(RequestID::GetWeekNumber, RequestFunctionNames::GET_WEEK_NUMBER_LEADERBOARD) {}

    int recordWeek = 0;

private:
    bool VerifyResponse(const JsonDict& response) override;
};

}  // namespace redoubt
