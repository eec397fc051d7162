/*
 * Turns each friend operation into one server request, and its answer into stored state, a
 * callback, events and log entries. The requests that fetch data have handlers whose
 * VerifyResponse reads the inner document and stores the result in FriendsManager's static fields.
 * The callback hears of success and failure alike, while events are fired only on success.
 * Operations that change a friendship do not edit the stored list; it changes when the friends are
 * fetched again.
 */
#include "online/friends/friends_manager.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "base/format.h"
#include "online/profile/profile_manager.h"
#include "online/requests/request_handler.h"

namespace redoubt {
namespace {

using namespace RequestFunctionNames;

// States travel as text in the request but are read back as a number in a friend entry, where 0 is
// an open request.
constexpr const char* kAccept = "1";
constexpr const char* kDecline = "2";

struct GetUserByShortIdRequestHandler : RequestHandler {
    GetUserByShortIdRequestHandler() : RequestHandler(RequestID::GetUserWithShortId, GET_USER_WITH_SHORT_ID) {}

    bool VerifyResponse(const JsonDict& response) override {
        FriendsManager::SelectedUserDto =
            InnerDocument(response, "UserWithShortId").GetObject<UserDto>("User", UserDto::Read).value_or(UserDto());
        return true;
    }
};

struct GetFriendsRequestHandler : RequestHandler {
    GetFriendsRequestHandler() : RequestHandler(RequestID::GetFriendList, GET_FRIEND_LIST) {}

    bool VerifyResponse(const JsonDict& response) override {
        auto friends = InnerDocument(response, "FriendList").GetObjectList<FriendDto>("Friends", FriendDto::Read);
        // A missing list is a failure and keeps the old friends, whereas an empty list is a valid
        // answer and clears them.
        if (!friends) return false;
        FriendsManager::Friends = std::move(*friends);
        return true;
    }
};

struct GetPendingFriendsRequestHandler : RequestHandler {
    GetPendingFriendsRequestHandler() : RequestHandler(RequestID::PendingFriends, PENDING_FRIENDS) {}

    bool VerifyResponse(const JsonDict& response) override {
        const JsonDict document = InnerDocument(response, "PendingFriends");
        // The pointer looks into document, which therefore has to be a named local that outlives
        // it.
        const JsonList* requests = document.GetJsonList("pendingFriends");
        if (requests) FriendsManager::PendingRequestCount = requests->Count();
        return requests != nullptr;
    }
};

struct RegisterInviteCodeRequestHandler : RequestHandler {
    RegisterInviteCodeRequestHandler() : RequestHandler(RequestID::EnterInviteCode, ENTER_INVITE_CODE) {}

    bool VerifyResponse(const JsonDict& response) override { return response.GetBool("result"); }
};

void LogOutcome(std::string_view eventName, bool succeeded) {
    LogManager::LogState(eventName, succeeded ? "1" : "0");
}

// The sender is whoever made the friend request, not whoever changes it now, so accepting and
// declining pass the other player first and withdrawing passes this one. The lambda copies what it
// needs, since the answer may come after this call has returned.
void ChangeFriendshipState(const std::string& sender, const std::string& target, const char* state,
                           const char* loggedAs, const OnFinished& onFinished) {
    const JsonDict parameters = RequestParameters({{"SenderId", sender}, {"TargetId", target}, {"State", state}});
    std::make_shared<RequestHandler>(RequestID::ChangeFriendshipState, CHANGE_FRIENDSHIP_STATE)
        ->Send(parameters, [=](bool changed) {
            onFinished(changed);
            if (!changed) return;
            // Fired after the callback, so the row that asked has updated itself before the
            // listeners ask the server again.
            EventManager::Fire(EventKeys::ON_PENDING_FRIEND_REQUESTS_CHANGED);
            LogManager::LogState(LogKeys::CHANGE_FRIENDSHIP_STATE, loggedAs);
        });
}

}  // namespace

REGISTER_COMPONENT(FriendsManager);

void UserDto::Read(const JsonDict& source, UserDto& user) {
    // Assigning a whole record clears whatever the target held before. The avatar id arrives as
    // text, so "7" becomes 7 and text that is no number becomes 0.
    user = {.UserId = source.GetString("User_Id"),
            .ShortId = source.GetString("Short_Id"),
            .AvatarId = ParseInt(source.GetString("Avatar_Id")).value_or(0),
            .UserName = source.GetString("UserNameShow"),
            .StarCount = source.GetInt("StarCount"),
            .Level = source.GetInt("Level"),
            .UserData = source.GetString("UserData")};
}

void FriendDto::Read(const JsonDict& source, FriendDto& entry) {
    UserDto::Read(source, entry);
    entry.SenderId = source.GetString("SenderId");
    entry.TargetId = source.GetString("TargetId");
    entry.State = source.GetInt("State");
}

void FriendsManager::GetUserByShortId(const std::string& shortId, const OnFinished& onFinished) {
    std::make_shared<GetUserByShortIdRequestHandler>()->Send(RequestParameters({{"ShortId", shortId}}), onFinished);
}

// Needs an earlier GetUserByShortId that found somebody. The target's id is read now, so a later
// search does not redirect a request under way.
void FriendsManager::SendFriendRequest(const OnFinished& onFinished) {
    const JsonDict parameters =
        RequestParameters({{"SenderId", ProfileManager::UserId()}, {"TargetId", SelectedUserDto.UserId}});
    std::make_shared<RequestHandler>(RequestID::AddFriend, ADD_FRIEND)->Send(parameters, [onFinished](bool sent) {
        onFinished(sent);
        if (sent) EventManager::Fire(EventKeys::ON_FRIENDSHIP_CHANGED);
        LogOutcome(LogKeys::SEND_FRIENDSHIP_REQUEST, sent);
    });
}

void FriendsManager::RegisterReferralCode(const std::string& shortId, const OnFinished& onFinished) {
    const JsonDict parameters = RequestParameters({{"UserId", ProfileManager::UserId()}, {"ShortId", shortId}});
    std::make_shared<RegisterInviteCodeRequestHandler>()->Send(parameters, [onFinished](bool accepted) {
        onFinished(accepted);
        if (accepted) {
            // Makes an open friend list load again.
            EventManager::Fire(EventKeys::ON_FRIENDSHIP_CHANGED);
            EventManager::Fire(EventKeys::ON_REFERRAL_CODE_USED);
        }
        LogOutcome(LogKeys::REGISTER_REFERRAL_CODE, accepted);
    });
}

void FriendsManager::GetPlayerFriends(const OnFinished& onFinished) {
    std::make_shared<GetFriendsRequestHandler>()->Send(RequestParameters({{"User_ID", ProfileManager::UserId()}}),
                                                       onFinished);
}

void FriendsManager::GetPendingRequests(const OnFinished& onFinished) {
    std::make_shared<GetPendingFriendsRequestHandler>()->Send(RequestParameters({{"UserId", ProfileManager::UserId()}}),
                                                              onFinished);
}

void FriendsManager::AcceptFriendship(const FriendDto& entry, const OnFinished& onFinished) {
    ChangeFriendshipState(entry.UserId, ProfileManager::UserId(), kAccept, "friend", onFinished);
}

void FriendsManager::DeclineFriendship(const FriendDto& entry, const OnFinished& onFinished) {
    ChangeFriendshipState(entry.UserId, ProfileManager::UserId(), kDecline, "remove", onFinished);
}

// Withdrawing sends the same state as declining, with sender and target the other way round.
void FriendsManager::DeletePending(const FriendDto& entry, const OnFinished& onFinished) {
    ChangeFriendshipState(ProfileManager::UserId(), entry.UserId, kDecline, "Remove", onFinished);
}

// No event is fired here, so the caller takes the friend off its own display on success.
void FriendsManager::RemoveFriendship(const FriendDto& entry, const OnFinished& onFinished) {
    const JsonDict parameters = RequestParameters({{"UserId", ProfileManager::UserId()}, {"TargetId", entry.UserId}});
    std::make_shared<RequestHandler>(RequestID::RemoveFriend, REMOVE_FRIEND)
        ->Send(parameters, [onFinished](bool removed) {
            LogOutcome(LogKeys::ON_REMOVE_FRIEND, removed);
            onFinished(removed);
        });
}

// Sorts its own copy and leaves the caller's order alone. Pairs compare the open flag first, so a
// request with 5 stars precedes friends with 90 and 40; entries that tie keep the order they came
// in.
std::vector<FriendDto> InListOrder(std::vector<FriendDto> friends) {
    std::ranges::stable_sort(friends, std::greater(),
                             [](const FriendDto& entry) { return std::pair(entry.IsOpenRequest(), entry.StarCount); });
    return friends;
}

}  // namespace redoubt
