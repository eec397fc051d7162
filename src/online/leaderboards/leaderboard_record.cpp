/*
 * Fills in one line of a board: who holds the rank, their score and medal, and the prize the rank
 * would earn. Init does the work for any player, and InitSelf goes through it with the name and
 * avatar from the profile. The prize tiers come from the board remembered in the save, where there
 * is one.
 */
#include "online/leaderboards/leaderboard_record.h"

#include "app/resources/asset_loader.h"
#include "app/resources/common_resource_manager.h"
#include "app/utilities/reward_lists.h"
#include "base/numbers.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/skins/utils_event.h"
#include "online/profile/profile_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

std::vector<LeaderboardReward> TiersOf(LeaderboardTypes type, const std::string& eventId) {
    // A negative index means that the board is not remembered. An event then has no tiers at all,
    // while the endless board has a list to fall back on.
    const int board = GameStateManager::FindLeaderboard(eventId, type, false);
    if (board >= 0) return GameStateManager::State->leaderboards.at(board).rewards;
    // On a first visit the lines can arrive before the week, by which the board is remembered.
    return type == LeaderboardTypes::Endless ? GameStateManager::EndlessLeaderboardReward()
                                             : std::vector<LeaderboardReward>();
}

}  // namespace

REGISTER_COMPONENT(LeaderboardRecord);

void LeaderboardRecord::Describe(Fields& fields) {
    FIELDS(_avatar, _name, _score, _reward, _index, _trophyIcon, _avatarReward, _medal, _medals);
}

void LeaderboardRecord::Init(const LeaderboardDTO& line, LeaderboardTypes type, const std::string& eventId) {
    const int rank = line.ScoreData.Index;
    _avatar->SetPicture(CommonResourceManager::GetAvatarSprite(line.AvatarId));
    _name->SetText(line.UserNameShow);
    _index->SetNumber(rank);
    // Ranks count from 1 and pictures from 0. With four medals, ranks 1 to 4 take pictures 0 to 3,
    // and rank 5, or a rank of 0, takes the last. The list must hold at least one picture, since
    // back() on an empty vector is undefined.
    _medal->SetPicture(rank >= 1 && rank <= SizeOf(_medals) ? _medals[rank - 1] : _medals.back());
    _score->SetNumber(line.ScoreData.WholeScore());
    if (type == LeaderboardTypes::Event) ShowEventTrophy();
    ShowPrizes(GameStateManager::SelectRewardLeaderboard(rank, TiersOf(type, eventId)));
}

void LeaderboardRecord::InitSelf(const UserScoreDTO& userScore, LeaderboardTypes type, const std::string& eventId) {
    Init({ProfileManager::UserName(), ProfileManager::AvatarId(), userScore}, type, eventId);
}

void LeaderboardRecord::ShowEventTrophy() {
    const std::string skin = UtilsEvent::NameOfEvent(LiveOpsDataManager::GetCurrentData().skin);
    // Without a skin name or a sprite for it, the icon keeps the picture it already has.
    if (const Picture trophy = skin.empty() ? Picture() : AssetLoader::LoadSprite(skin + "-Icon"))
        _trophyIcon->SetPicture(trophy);
}

void LeaderboardRecord::ShowPrizes(const std::vector<TacticalReward>& prizes) {
    std::string text;
    // Hidden first, so that a line filled in a second time does not keep the avatar of its
    // previous prizes. Should there be several avatar prizes, the last one is shown.
    _avatarReward->SetActive(false);
    for (const TacticalReward& prize : prizes) {
        text += Utilities::RewardToText(prize);
        if (prize.rewardType != RewardType::avatar) continue;
        _avatarReward->SetPicture(CommonResourceManager::GetAvatarSprite(prize.intParameter));
        _avatarReward->SetActive(true);
    }
    _reward->SetText(text);
}

}  // namespace redoubt
