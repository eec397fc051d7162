#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

class Fields;
class JsonDict;

/// What the server is told about the device and the build. It is never stored.
struct DeviceFacts {
    std::string DeviceID;
    std::string AdID;
    std::string GooglePlayId;
    std::string Branch;
    std::string Version;
    std::string StoreName;
    int Level = 0;

    static DeviceFacts Read();
    bool operator==(const DeviceFacts&) const = default;
};

/// "Player_" and the last five digits of the number: the name of a new player, and of the race's bots that pass for
/// one. Short enough to be read on a racer's card and a leaderboard's row.
std::string DefaultPlayerName(int64_t number);

/// The most characters of a name, as the profile screen takes it, and of a friend's code, as the field for one does.
constexpr int kLongestUserName = 25;
constexpr int kLongestShortId = 12;

/// Whether a player could have typed it into a field that takes so many characters: not blank, and only what the
/// game's fonts draw. A server's answer is held to this too, since whatever is stored goes back to the server.
bool IsTypeable(std::string_view text, int longest);

/// The player's public face, kept in a file of its own beside the save.
struct UserProfileData {
    /// With a default name that the clock's seconds number, such as "Player_04821".
    UserProfileData();

    /// The server's number for it; 0 until the server has sent one.
    int Id = 0;
    std::string UserID;
    int AvatarID = 0;
    std::string UserName;
    /// The code that friends type; the server gives it at the first registration.
    std::optional<std::string> ShortID;
    /// Since the server last accepted it.
    bool IsChanged = true;
    /// How many codes this player has entered, and how many players have entered theirs.
    int ReferralCodeUsed = 0;
    int ReferralCodeUsedCount = 0;

    bool IsReferralUsed() const { return ReferralCodeUsed > 0; }

    /// Marks it changed if the device's facts are no longer those that it knows.
    void CheckDataChanged();
    /// Takes the player's id and the device's facts anew.
    void GetAllData();

    JsonDict GetAllProfileParameters();
    JsonDict GetUserIdParameter() const;
    JsonDict GetChangeProfileParameter() const;

    void Describe(Fields& fields);

private:
    DeviceFacts _device;
    /// Only gives `IsReferralUsed()` a place in the file.
    bool _isReferralUsed = false;
};

}  // namespace redoubt
