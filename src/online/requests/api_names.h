#pragma once

// The kinds of request that the server's API knows, and where each goes. Names are case-sensitive on the wire.
namespace redoubt {

enum class RequestID {
    SetUser,
    LogPurchase,
    LogEvents,
    GetProfile,
    ChangeProfile,
    GetUserWithShortId,
    AddFriend,
    EnterInviteCode,
    SetRewardState,
    GetFriendList,
    RemoveFriend,
    PendingFriends,
    GetRewardState,
    ChangeFriendshipState,
    SetStarCount,
    GetLeaderboard,
    GetUserScoreLeaderboard,
    SetLeaderboard,
    GetEventStatus,
    HasUserReceivedRewards,
    SetLeaderboardReward,
    GetWeekNumber,
};

namespace ConnectionSettings {

// The services' paths below the setting `api_host`.
constexpr char HOST[] = "/api/tdlog";
constexpr char HOST_FRIEND[] = "/api/UserFriend";
constexpr char HOST_REWARD[] = "/api/UserReward";
constexpr char LEADERBOARD[] = "/api/Leaderboard";

/// The header that carries a request's signature.
constexpr char SECRET_NAME[] = "secret_name";
/// The header that proves a request to come from the player it acts for: see `ConnectionUtils::ProvenText`.
constexpr char PROOF_NAME[] = "player_proof";
/// When the proof was signed, in Unix seconds, and a value that no other request carries, both signed with it: the
/// server takes each proof once.
constexpr char PROOF_TIME_NAME[] = "player_proof_time";
constexpr char PROOF_NONCE_NAME[] = "player_proof_nonce";

// Seconds between polls.
constexpr int SET_USER_INTERVAL = 5;
constexpr int LOG_PURCHASE_INTERVAL = 10;
constexpr int LOG_EVENT_INTERVAL = 30;

}  // namespace ConnectionSettings

namespace RequestFunctionNames {

constexpr char SET_USER[] = "SetUser";
constexpr char LOG_PURCHASE[] = "logpurchase";
constexpr char LOG_EVENT[] = "log";
constexpr char GET_PROFILE[] = "GetProfile";
constexpr char CHANGE_PROFILE[] = "ChangeProfile";
constexpr char SET_STAR_COUNT[] = "SetStarCount";
constexpr char GET_USER_WITH_SHORT_ID[] = "GetUserWithShortId";
constexpr char GET_LEADERBOARD[] = "GetLeaderboard";
constexpr char Set_LEADERBOARD[] = "AddOrUpdateLeaderboard";
constexpr char GET_USERSCORE_LEADERBOARD[] = "GetUserScoreLeaderboard";
constexpr char GET_WEEK_NUMBER_LEADERBOARD[] = "GetEndlessLeaderboardState";
constexpr char GET_EVENT_STATUS[] = "GetEventStatus";
constexpr char HAS_USER_RECEIVED_REWARDS[] = "HasUserReceivedRewards";
constexpr char SET_LEADERBOARD_REWARD[] = "SetLeaderboardEventDataReward";
constexpr char ADD_FRIEND[] = "AddFriend";
constexpr char ENTER_INVITE_CODE[] = "EnterInviteCode";
constexpr char GET_FRIEND_LIST[] = "GetFriendList";
constexpr char REMOVE_FRIEND[] = "RemoveFriend";
constexpr char PENDING_FRIENDS[] = "PendingFriends";
constexpr char CHANGE_FRIENDSHIP_STATE[] = "ChangeFriendshipState";
constexpr char GET_REWARD_STATE[] = "GetRewardState";
constexpr char SET_REWARD_STATE[] = "SetRewardState";

}  // namespace RequestFunctionNames
}  // namespace redoubt
