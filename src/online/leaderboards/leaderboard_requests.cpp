/*
 * Reads the server's answers to the leaderboard requests and decides whether each counts as a
 * success. What was asked for goes into the shared data object or the handler's own fields, where
 * the caller picks it up. For posted scores, the outcome also updates the queue of unsent endless
 * scores in the save.
 */
#include "online/leaderboards/leaderboard_requests.h"

#include "app/events/event_manager.h"
#include "modes/endless/endless_data.h"
#include "online/leaderboards/leaderboard_weeks.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

void ReadScore(const JsonDict& source, UserScoreDTO& score) {
    // A score that is missing or cannot be converted counts as 0 and does not fail the whole
    // answer.
    const JsonValue* points = source.TryGetValue("Score");
    score = {source.GetString("User_Id"), points ? points->ConvertTo<double>().value_or(0) : 0, source.GetInt("Index")};
}

void ReadLine(const JsonDict& source, LeaderboardDTO& line) {
    line = {source.GetString("UserNameShow"), source.GetInt("AvatarId"),
            source.GetObject<UserScoreDTO>("ScoreData", ReadScore).value_or(UserScoreDTO())};
}

}  // namespace

bool GetLeaderboardRequestHandler::VerifyResponse(const JsonDict& response) {
    if (!response.GetBool("result")) return false;
    auto lines = InnerDocument(response, "LeaderboardData").GetObjectList<LeaderboardDTO>("UserScores", ReadLine);
    if (!lines) return false;
    // Replaced only once the lines have been read, so an answer without them leaves the list as it
    // was.
    _data->list = std::move(*lines);
    return true;
}

bool GetUserScoreLeaderboardRequestHandler::VerifyResponse(const JsonDict& response) {
    // A player with no score on the board yet, such as a new one, is told so with a bare no: an answer of no record.
    if (!response.GetBool("result")) return !response.ContainsKey("UserData");
    const auto score = InnerDocument(response, "UserData").GetObject<UserScoreDTO>("UserScore", ReadScore);
    if (score) _data->myRecord = score;
    // A positive result that brings no entry is a failure, unlike the bare no above.
    return score.has_value();
}

bool SetLeaderboardRequestHandler::VerifyResponse(const JsonDict& response) {
    EventManager::Fire(EventKeys::ON_SET_LEADEARBOARD);
    return response.GetBool("result");
}

void SetLeaderboardRequestHandler::OnSuccess() {
    if (_isSaved && GameStateManager::State->Endless) GameStateManager::removeFromNotSubmittedScoreEndless(parameters);
}

void SetLeaderboardRequestHandler::OnFail(const std::string&) {
    // A score from the queue is still in it and must not be added twice, and an event's score is
    // not queued.
    if (_isSaved || parameters.GetEnum<LeaderboardTypes>("LeaderboardType") != LeaderboardTypes::Endless) return;
    GameStateManager::AddEndless();
    GameStateManager::addToNotSubmittedScoreEndless(parameters);
}

bool StateRequestHandler::VerifyResponse(const JsonDict& response) {
    const JsonDict answer = InnerDocument(response, _answerKey);
    state = answer.GetBool("State");
    // An answer without "State" fails, so that a caller does not take its absence for a no.
    return response.GetBool("result") && answer.ContainsKey("State");
}

bool GetWeekNumberRequestHandler::VerifyResponse(const JsonDict& response) {
    recordWeek = InnerDocument(response, "EndlessState").GetInt("WeekOfYear");
    // A week out of range fails the request, which keeps IsOver from comparing a board with it.
    return response.GetBool("result") && recordWeek >= 1 && recordWeek <= kMostWeeksInAYear;
}

}  // namespace redoubt
