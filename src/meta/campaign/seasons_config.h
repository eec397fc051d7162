#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/render/picture.h"
#include "engine/text/translations.h"

namespace redoubt {

enum class SeasonAccess {
    ComingSoon,
    Locked,
    /// The season before it has the stars that it takes, and the player has yet to go in.
    Earned,
    Entered,
};

/// A season as the campaign map presents it.
struct SeasonData {
    /// Its own number from 1, wherever it stands in the player's order.
    int SeasonNumber = 0;
    /// Counts for season number 1 only: ask `RequiredStars`.
    int requiredStars = 0;
    int LevelCount = 0;
    Picture LockSprite;
    Picture UnlockSprite;
    bool IsCommingSoon = false;
    /// Its text has "45" where the required stars go.
    TextKey LocalizeUnlockMessage;
    /// The landscape of its map, and where each level stands on it, from its middle.
    Template<> Map;
    std::vector<Vec2> LevelSpots;

    /// Of the season before it.
    int RequiredStars() const;
    std::string UnlockMessage() const;
    /// The key of its name.
    std::string TitleKey() const;
    /// For this player, in whose order it stands at `index`.
    SeasonAccess AccessAt(int index) const;

    void Describe(Fields& fields);
};

struct SeasonsConfig : DataAsset {
    /// data/config/SeasonDataConfig.yaml
    static const SeasonsConfig& Get();

    /// In this player's order, which is settled at the first call.
    const std::vector<SeasonData>& Seasons() const;

    void Describe(Fields& fields) override;

private:
    std::vector<SeasonData> _seasons;
    mutable std::vector<SeasonData> _inPlayOrder;
};

}  // namespace redoubt
