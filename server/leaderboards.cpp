// The weekly endless boards, the boards of live events, and the note of whose prize has been paid.
#include <fmt/core.h>

#include "online/requests/api_names.h"
#include "server/call.h"
#include "server/remote_document.h"

namespace redoubt::server {
namespace {

using namespace RequestFunctionNames;

constexpr int kThisWeek = -1;
constexpr int kMostLines = 200;
constexpr size_t kLongestPrizeText = 1024;
/// A running game sends a failed post again within minutes; this also covers one that was closed for weeks.
constexpr int64_t kDaysPostsAreKnown = 30;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

/// "Event 7" or "Endless 2025-2". A week's number means the latest week that had it.
std::string BoardOf(const Call& call, std::string_view idKey, std::string_view typeKey = "LeaderboardType") {
    const std::string type = call.Text(typeKey);
    const int id = call.Number(idKey);
    if (type == "Event") return fmt::format("Event {}", id);
    if (type != "Endless") throw Refusal("There is no such kind of leaderboard");
    const int week = id == kThisWeek ? call.now.IsoWeek() : id;
    return fmt::format("Endless {}-{}", call.now.IsoWeekYear() - (week > call.now.IsoWeek() ? 1 : 0), week);
}

Json ScoreOf(const Json& row) {
    return Json::Members{{"User_Id", row.At("user")}, {"Score", row.At("score").AsNumber()}, {"Index", row.At("rank")}};
}

/// Whether no post of that player has had that "RequestId" for a while. A game that lost the answer to a post sends it
/// again with the same id.
bool IsFirstPost(const Call& call, const std::string& user) {
    const int64_t now = call.now.UnixSeconds();
    call.database.Change("DELETE FROM posts WHERE at < ?1", {now - kDaysPostsAreKnown * kSecondsPerDay});
    return call.database.Change("INSERT OR IGNORE INTO posts VALUES (?1, ?2, ?3)", {user, call.Text("RequestId"), now});
}

// The total is added up here. The game's own "Score" is too low whenever it could not read the total before, and too
// high when it is sent again. A post sent again counts once, and is answered as if it had counted now.
Json AddOrUpdateLeaderboard(const Call& call) {
    const int points = call.Number("NewScore");
    if (points < 0) throw Refusal("NewScore is negative");
    const std::string board = BoardOf(call, "EventId");
    const std::string user = call.ActingAs(call.Player("User_Id"));
    if (call.Has("RequestId") && !IsFirstPost(call, user)) return Result(true);
    return Result(call.database.Change(
        "INSERT INTO scores VALUES (?1, ?2, ?3, NULL) ON CONFLICT DO UPDATE SET score = score + ?3",
        {board, user, points}));
}

Json GetLeaderboard(const Call& call) {
    const Json::Array rows = call.database.Query(
        R"(SELECT name, avatar, user, score, rank FROM ranks JOIN players USING (user)
           WHERE board = ?1 AND rank BETWEEN ?2 AND ?3 ORDER BY rank LIMIT ?4)",
        {BoardOf(call, "EventId"), call.Number("From"), call.Number("To"), kMostLines});
    Json::Array lines;
    for (const Json& row : rows) {
        lines.push_back(Json::Members{
            {"UserNameShow", row.At("name")}, {"AvatarId", row.At("avatar")}, {"ScoreData", ScoreOf(row)}});
    }
    return ResultWith("LeaderboardData", {{"UserScores", lines}});
}

Json GetUserScoreLeaderboard(const Call& call) {
    const Json row = call.database.QueryOne("SELECT user, score, rank FROM ranks WHERE board = ?1 AND user = ?2",
                                            {BoardOf(call, "EventId"), call.Text("UserId")});
    return row.IsNull() ? Result(false) : ResultWith("UserData", {{"UserScore", ScoreOf(row)}});
}

Json GetEndlessLeaderboardState(const Call& call) {
    return ResultWith("EndlessState", {{"WeekOfYear", call.now.IsoWeek()}});
}

Json GetEventStatus(const Call& call) {
    return ResultWith("eventStatus",
                      {{"State", IsEventOver(RemoteDocument(call.now), call.Number("EventName"), call.now)}});
}

Json HasUserReceivedRewards(const Call& call) {
    const Json paid =
        call.database.QueryOne("SELECT prize FROM scores WHERE board = ?1 AND user = ?2 AND prize IS NOT NULL",
                               {BoardOf(call, "EventName", "leaderboardType"), call.Text("UserId")});
    return ResultWith("ReceivedRewards", {{"State", !paid.IsNull()}});
}

Json SetLeaderboardReward(const Call& call) {
    return Result(call.database.Change(
        "UPDATE scores SET prize = ?3 WHERE board = ?1 AND user = ?2 AND prize IS NULL",
        {BoardOf(call, "EventName"), call.ActingAs(call.Text("UserId")), call.Text("RewardData", kLongestPrizeText)}));
}

const Function kLeaderboardFunctions[] = {{Set_LEADERBOARD, AddOrUpdateLeaderboard},
                                          {GET_LEADERBOARD, GetLeaderboard},
                                          {GET_USERSCORE_LEADERBOARD, GetUserScoreLeaderboard},
                                          {GET_WEEK_NUMBER_LEADERBOARD, GetEndlessLeaderboardState},
                                          {GET_EVENT_STATUS, GetEventStatus},
                                          {HAS_USER_RECEIVED_REWARDS, HasUserReceivedRewards},
                                          {SET_LEADERBOARD_REWARD, SetLeaderboardReward}};

}  // namespace
}  // namespace redoubt::server
