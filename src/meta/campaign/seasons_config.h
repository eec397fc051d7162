#pragma once

#include "engine/assets/asset.h"

namespace redoubt {

/// A season as the campaign map presents it.
struct SeasonData {
    /// Its own number from 1, wherever it stands in the player's order.
    int SeasonNumber = 0;
    int RequiredStars = 0;
    int LevelCount = 0;
    bool IsCommingSoon = false;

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
