#pragma once

#include <memory>

#include "online/leaderboards/participated_leaderboard.h"
#include "online/requests/on_finished.h"

namespace redoubt {

/// The id under which the endless mode's board of this week is read and posted to.
inline const std::string kCurrentEndlessBoard = "-1";

struct UserScoreDTO {
    std::string UserId;
    double Score = 0;
    /// The rank, from 1.
    int Index = 0;

    int64_t WholeScore() const;
};

/// One line of a board.
struct LeaderboardDTO {
    std::string UserNameShow;
    int AvatarId = 0;
    UserScoreDTO ScoreData;
};

/// A stretch of a board. Make it with `std::make_shared`, and `SetParameters` before `getData`.
class LeaderboardData : public std::enable_shared_from_this<LeaderboardData> {
public:
    std::vector<LeaderboardDTO> list;

    /// From one rank to another, both included.
    void SetParameters(std::string id, int from, int to, LeaderboardTypes type);
    void getData(const OnFinished& onFinished);

private:
    std::string _eventId;
    int _from = 0;
    int _to = 0;
    LeaderboardTypes _type{};
};

/// The player's own entry on a board, used in the same way. Reading it fails when they have none.
class LeaderboardSelfData : public std::enable_shared_from_this<LeaderboardSelfData> {
public:
    std::optional<UserScoreDTO> myRecord;
    std::string eventId;
    LeaderboardTypes type{};

    void SetParameters(std::string id, LeaderboardTypes boardType);
    void getData(const OnFinished& onFinished);

    /// All of that in one: the callback gets the entry, or nothing.
    static void Fetch(std::string id, LeaderboardTypes type,
                      std::function<void(std::optional<UserScoreDTO>)> onFinished);
};

}  // namespace redoubt
