#include "meta/campaign/seasons_config.h"

#include "app/remote_config/game_remote_config.h"
#include "state/progress/season_order.h"

namespace redoubt {

REGISTER_ASSET(SeasonsConfig);

void SeasonData::Describe(Fields& fields) {
    FIELDS(SeasonNumber, RequiredStars, LevelCount, IsCommingSoon);
}

const SeasonsConfig& SeasonsConfig::Get() {
    return *Asset<SeasonsConfig>::Load("config/SeasonDataConfig");
}

const std::vector<SeasonData>& SeasonsConfig::Seasons() const {
    if (_inPlayOrder.empty()) _inPlayOrder = InPlayOrder(_seasons, GameRemoteConfig::GetIsChangeableSeaseon());
    return _inPlayOrder;
}

void SeasonsConfig::Describe(Fields& fields) {
    FIELDS(_seasons);
}

}  // namespace redoubt
