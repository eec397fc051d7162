#pragma once

#include <string>

// Other players and their links, as the server sends them. What a document lacks stays empty or 0.
namespace redoubt {

class JsonDict;

struct UserDto {
    std::string UserId;
    std::string ShortId;
    int AvatarId = 0;
    /// Another player wrote it: draw it as plain text.
    std::string UserName;
    int StarCount = 0;
    int Level = 0;
    std::string UserData;

    static void Read(const JsonDict& source, UserDto& user);
};

/// A friend request, and what became of it.
struct UserFriendDto {
    std::string SenderId;
    std::string TargetId;
    int State = 0;

    /// Otherwise the two are friends.
    bool IsOpenRequest() const { return State == 0; }
};

/// One entry of the friend list: the other player, and the link to them.
struct FriendDto : UserDto, UserFriendDto {
    static void Read(const JsonDict& source, FriendDto& entry);
};

}  // namespace redoubt
