/*
 * Fills in the signs and racer cards that stand on the train race's map. Each Init sets every
 * changing part of its marker anew, so a marker taken from the pool keeps nothing of its last use.
 * The final sign takes its prize from the config on activation, apart from Init.
 */
#include "modes/train/map/train_markers.h"

#include "app/resources/common_resource_manager.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "modes/train/train_mode_config.h"
#include "modes/train/train_mode_manager.h"
#include "modes/train/train_race.h"
#include "online/profile/profile_manager.h"

namespace redoubt {

REGISTER_COMPONENT(TrainStationUI);
REGISTER_COMPONENT(TrainFinalStationUI);
REGISTER_COMPONENT(TrainUserinfoUI);

void TrainStationUI::Describe(Fields& fields) {
    FIELDS(_bgImage, LabelText, StarsOn, playerSprite, enemySprite);
}

void TrainStationUI::Init(int station, int stars, bool isPlayer) {
    // Stations count from 0 but are shown from 1, so station 0 reads "1".
    LabelText->SetText(std::to_string(station + 1));
    _bgImage->SetPicture(isPlayer ? playerSprite : enemySprite);
    // With stars at 2, the objects at 0 and 1 light up and the rest go dark; 0 darkens them all.
    for (int index = 0; const Ref<Object>& star : StarsOn) star->SetActive(index++ < stars);
}

void TrainFinalStationUI::Describe(Fields& fields) {
    TrainStationUI::Describe(fields);
    FIELDS(_rewardText);
}

void TrainFinalStationUI::OnActivated() {
    // Index 0 is the reward of the first rank.
    _rewardText->SetText(TrainModeManager::GetConfig().Rewards.at(0).Text());
}

void TrainUserinfoUI::Describe(Fields& fields) {
    FIELDS(RankObject, RankText, LabelText, _avatarImage, _bgImage, _playerBG, _enemyBG);
}

void TrainUserinfoUI::Init(const TrainModeData& race, int racerIndex) {
    const TrainPlayerData& racer = race.PlayersData.at(racerIndex);
    LabelText->SetText(racer.IsUser ? ProfileManager::UserName() : racer.Name);
    _avatarImage->SetPicture(CommonResourceManager::GetAvatarSprite(racer.AvatarIndex));
    _bgImage->SetPicture(racer.IsUser ? _playerBG : _enemyBG);
    RankObject->SetActive(TrainRace::IsInFinalStation(racer));
    RankText->SetText(std::to_string(TrainRace::RankOf(race, racerIndex)));
}

}  // namespace redoubt
