#pragma once

#include "app/boot/base_initializer.h"
#include "online/friends/friend_records.h"
#include "online/requests/on_finished.h"

namespace redoubt {

/// Finds other players, makes and ends friendships, and enters referral codes. Each operation is one request with a
/// callback of its own. What is kept here changes only with a good answer, and is never saved.
class FriendsManager : public Manager<FriendsManager> {
public:
    /// Whom the last search found; the `UserId` is empty if it found nobody.
    static inline UserDto SelectedUserDto;
    /// In the server's order.
    static inline std::vector<FriendDto> Friends;
    static inline int PendingRequestCount = 0;

    static void GetUserByShortId(const std::string& shortId, const OnFinished& onFinished);
    /// To `SelectedUserDto`.
    static void SendFriendRequest(const OnFinished& onFinished);
    static void RegisterReferralCode(const std::string& shortId, const OnFinished& onFinished);
    static void GetPlayerFriends(const OnFinished& onFinished);
    static void GetPendingRequests(const OnFinished& onFinished);

    static void AcceptFriendship(const FriendDto& entry, const OnFinished& onFinished);
    static void DeclineFriendship(const FriendDto& entry, const OnFinished& onFinished);
    /// Withdraws a request that this player sent.
    static void DeletePending(const FriendDto& entry, const OnFinished& onFinished);
    static void RemoveFriendship(const FriendDto& entry, const OnFinished& onFinished);
};

/// Open requests first, then friends, each with the most stars first.
std::vector<FriendDto> InListOrder(std::vector<FriendDto> friends);

}  // namespace redoubt
