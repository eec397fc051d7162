/*
 * Builds the map of the current season on demand: a fresh landscape, the season's name and stars,
 * and a numbered button at each level's spot. The landscape is made anew at each opening, while
 * the buttons come from a pool and are kept for later seasons. The count of recorded stars decides
 * which levels are passed.
 */
#include "meta/campaign/map_manager.h"

#include "app/game/game_manager.h"
#include "app/pools/pool_object_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "liveops/tutorials/tutorial_event.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "meta/campaign/level_button.h"
#include "meta/campaign/seasons_config.h"
#include "meta/menu/common_ui.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

REGISTER_COMPONENT(MapManager);

void MapManager::Describe(Fields& fields) {
    FIELDS(_mapRoot, _landscape, _levelsParent, _seasonName, _seasonStars, _backButton);
}

void MapManager::OnCreated() {
    _backButton->Clicked.Connect(this, [this] {
        _mapRoot->SetActive(false);
        CommonUI::Instance->CloseUI(CommonUIPages::Maps);
    });
}

void MapManager::Open() {
    TutorialManagerV2::Notify(TutorialEvent::OpenMap);
    const SeasonData& season = LevelSceneManager::GetSeasonData(GameManager::CurrentSeason());
    // The previous landscape has to go first, or the new one would be added beside it.
    _landscape->DestroyChildren();
    season.Map.Create(_landscape);
    _seasonName->SetKey(season.TitleKey());
    _seasonStars->SetNumber(GameProgressManager::GetSeasonLevelStars(GameManager::CurrentSeason()));

    // The last season shown may have had more levels: after one of 20, a season of 15 would leave
    // five old buttons on its map.
    HideLevelButtons();
    const std::vector<uint8_t>& stars = GameProgressManager::CurrentSeasonLevelStars();
    const int passed = static_cast<int>(stars.size());
    for (int level = 0; level < season.LevelCount; ++level) {
        LevelButton& button = ButtonOf(level);
        button.SetActive(true);
        // The season needs a spot for each of its levels, as at() throws when one is lacking.
        button.Host().SetLocalPosition(season.LevelSpots.at(level));
        if (level < passed) {
            button.Init(level + 1, stars[level], LevelStates::Passed);
        } else {
            // With four levels recorded, index 4 is current and reads 5, and those after it are
            // locked. When all are recorded, none is current.
            button.Init(level + 1, 0, level == passed ? LevelStates::Current : LevelStates::Lock);
        }
    }
    _mapRoot->SetActive(true);
}

void MapManager::HideLevelButtons() {
    for (const auto& button : _levelButtons) button->SetActive(false);
}

// Adds at most one button per call, so levels must be asked for upwards from 0; skipping past the
// end makes at() throw.
LevelButton& MapManager::ButtonOf(int level) {
    if (level == std::ssize(_levelButtons))
        _levelButtons.push_back(PoolObjectManager::GetObject<LevelButton>(LevelButton::POOL_ID, _levelsParent));
    return *_levelButtons.at(level);
}

}  // namespace redoubt
