// Friend requests, friendships and referral codes. Two players have at most one link, in the direction of its request.
#include "base/strings.h"
#include "online/requests/api_names.h"
#include "server/call.h"

namespace redoubt::server {
namespace {

using namespace RequestFunctionNames;

constexpr int kAccept = 1;
constexpr int kDecline = 2;

/// A null value if nobody has the code, which may be typed in any case.
Json PlayerWithCode(const Call& call) {
    return call.database.QueryOne(
        R"(SELECT user AS User_Id, code AS Short_Id, CAST(avatar AS TEXT) AS Avatar_Id, name AS UserNameShow,
                  stars AS StarCount, level AS Level, '' AS UserData
           FROM players WHERE code = ?1)",
        {ToUpper(Trim(call.Text("ShortId")))});
}

bool Accept(Database& database, const Json& sender, const Json& target) {
    return database.Change("UPDATE friendships SET accepted = 1 WHERE sender = ?1 AND target = ?2", {sender, target});
}

bool Unlink(Database& database, const Json& one, const Json& other) {
    return database.Change("DELETE FROM friendships WHERE (sender, target) IN (VALUES (?1, ?2), (?2, ?1))",
                           {one, other});
}

Json GetUserWithShortId(const Call& call) {
    const Json player = PlayerWithCode(call);
    if (player.IsNull()) return ResultWith("UserWithShortId", {{"resultNumber", 0}});
    return ResultWith("UserWithShortId", {{"resultNumber", 1}, {"User", player}});
}

// Asking someone who has asked first is as good as accepting.
Json AddFriend(const Call& call) {
    const std::string sender = call.ActingAs(call.Player("SenderId"));
    const std::string target = call.Player("TargetId");
    if (sender == target) return Result(false);
    if (!Accept(call.database, target, sender)) {
        call.database.Change("INSERT OR IGNORE INTO friendships VALUES (?1, ?2, 0)", {sender, target});
    }
    return Result(true);
}

// Only the one who was asked accepts; either one may call it off.
Json ChangeFriendshipState(const Call& call) {
    const int state = call.Number("State");
    if (state != kAccept && state != kDecline) throw Refusal("State is neither 1 nor 2");
    const std::string sender = call.Text("SenderId");
    const std::string target = call.Text("TargetId");
    if (state == kAccept || !call.MayActAs(sender)) call.ActingAs(target);
    return Result((state == kAccept ? Accept : Unlink)(call.database, sender, target));
}

Json RemoveFriend(const Call& call) {
    Unlink(call.database, call.ActingAs(call.Player("UserId")), call.Text("TargetId"));
    return Result(true);
}

// Whom a player has befriended, or asked, or been asked by, is for them alone to read: others see their card only.
Json GetFriendList(const Call& call) {
    const Json::Array friends = call.database.Query(
        R"(SELECT user AS User_Id, code AS Short_Id, CAST(avatar AS TEXT) AS Avatar_Id, name AS UserNameShow,
                  accepted AS State, level AS Level, stars AS StarCount, '' AS UserData,
                  sender AS SenderId, target AS TargetId
           FROM friendships JOIN players ON user = iif(sender = ?1, target, sender)
           WHERE ?1 IN (sender, target) ORDER BY friendships.rowid)",
        {call.ActingAs(call.Player("User_ID"))});
    return ResultWith("FriendList", {{"resultNumber", friends.size()}, {"Friends", friends}});
}

Json PendingFriends(const Call& call) {
    const Json::Array requests = call.database.Query(
        R"(SELECT sender AS SenderId, target AS TargetId, accepted AS State
           FROM friendships WHERE target = ?1 AND NOT accepted)",
        {call.ActingAs(call.Player("UserId"))});
    return ResultWith("PendingFriends", {{"resultNumber", requests.size()}, {"pendingFriends", requests}});
}

// A player enters one code in their life, and not their own. It makes the two friends.
Json EnterInviteCode(const Call& call) {
    const std::string user = call.ActingAs(call.Player("UserId"));
    const Json host = PlayerWithCode(call);
    if (host.IsNull()) return Result(false);
    const Json& inviter = host.At("User_Id");
    if (!call.database.Change(
            "UPDATE players SET invited_by = ?2 WHERE user = ?1 AND user != ?2 AND invited_by IS NULL",
            {user, inviter})) {
        return Result(false);
    }
    Unlink(call.database, user, inviter);
    return Result(call.database.Change("INSERT INTO friendships VALUES (?1, ?2, 1)", {user, inviter}));
}

const Function kFriendFunctions[] = {{GET_USER_WITH_SHORT_ID, GetUserWithShortId},
                                     {ADD_FRIEND, AddFriend},
                                     {CHANGE_FRIENDSHIP_STATE, ChangeFriendshipState},
                                     {REMOVE_FRIEND, RemoveFriend},
                                     {GET_FRIEND_LIST, GetFriendList},
                                     {PENDING_FRIENDS, PendingFriends},
                                     {ENTER_INVITE_CODE, EnterInviteCode}};

}  // namespace
}  // namespace redoubt::server
