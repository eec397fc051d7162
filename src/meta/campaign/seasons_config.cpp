/*
 * Answers what a season costs, what it is called and whether the player may go in, by combining
 * the season asset with remote settings and saved progress. A season's own number picks its texts
 * and its price, while its index in the player's order decides access.
 */
#include "meta/campaign/seasons_config.h"

#include "app/remote_config/game_remote_config.h"
#include "base/format.h"
#include "base/strings.h"
#include "state/progress/game_progress_manager.h"
#include "state/progress/season_order.h"

namespace redoubt {

REGISTER_ASSET(SeasonsConfig);

void SeasonData::Describe(Fields& fields) {
    FIELDS(SeasonNumber, requiredStars, LevelCount, LockSprite, UnlockSprite, IsCommingSoon, LocalizeUnlockMessage, Map,
           LevelSpots);
}

int SeasonData::RequiredStars() const {
    return SeasonNumber == 1 ? requiredStars : GameRemoteConfig::GetUnlockSeasonStarCount();
}

std::string SeasonData::UnlockMessage() const {
    // If 60 stars are required, the "45" in the translated text becomes "60".
    return Replace(LocalizeUnlockMessage.Text(), "45", std::to_string(RequiredStars()));
}

std::string SeasonData::TitleKey() const {
    return Format("SEASON{0:00}_TITLE", SeasonNumber);
}

SeasonAccess SeasonData::AccessAt(int index) const {
    // This test comes first, so a season marked as coming soon stays shut whatever the progress.
    // The current index serves as the count of entered seasons: at 2, indices 0 and 1 are entered,
    // 2 is earned or locked by its stars, and 3 onwards are locked.
    if (IsCommingSoon) return SeasonAccess::ComingSoon;
    const int entered = GameProgressManager::CurrentSeasonIndex();
    if (index < entered) return SeasonAccess::Entered;
    const bool isEarned = index == entered && GameProgressManager::GetLastSeasonLevelStars() >= RequiredStars();
    return isEarned ? SeasonAccess::Earned : SeasonAccess::Locked;
}

const SeasonsConfig& SeasonsConfig::Get() {
    return *Asset<SeasonsConfig>::Load("config/SeasonDataConfig");
}

const std::vector<SeasonData>& SeasonsConfig::Seasons() const {
    // Built once and then kept, so a later change of the remote setting does not reorder seasons
    // that callers already address by index.
    if (_inPlayOrder.empty()) _inPlayOrder = InPlayOrder(_seasons, GameRemoteConfig::GetIsChangeableSeaseon());
    return _inPlayOrder;
}

void SeasonsConfig::Describe(Fields& fields) {
    FIELDS(_seasons);
}

}  // namespace redoubt
