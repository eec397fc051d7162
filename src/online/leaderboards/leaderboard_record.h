#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "online/leaderboards/leaderboard_data.h"

namespace redoubt {

class Image;
class Label;

/// One line of a board, with the prize that its rank would earn; data/online/leaderboard_record.yaml.
class LeaderboardRecord : public Component {
public:
    void Init(const LeaderboardDTO& line, LeaderboardTypes type, const std::string& eventId);
    /// With the player's own name and avatar.
    void InitSelf(const UserScoreDTO& userScore, LeaderboardTypes type, const std::string& eventId);

    void Describe(Fields& fields) override;

private:
    void ShowEventTrophy();
    void ShowPrizes(const std::vector<TacticalReward>& prizes);

    Ref<Image> _avatar;
    Ref<Label> _name;
    Ref<Label> _score;
    Ref<Label> _reward;
    Ref<Label> _index;
    Ref<Image> _trophyIcon;
    Ref<Image> _avatarReward;
    Ref<Image> _medal;
    /// By rank; the last is for all the rest.
    std::vector<Picture> _medals;
};

}  // namespace redoubt
