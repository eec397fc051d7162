/*
 * Puts the game into a playable level on a script's order and tells what its camera sees. `level`
 * takes a campaign level and may lay a compiled source over it, while `belt` and `event` make up a
 * one-level event and need a source. Both ways first write static game state (the record, the
 * current season, the current level) and then call LoadGame, so the selection must come before the
 * load. Each ends by running the game until the board is up, after which the `camera` section has
 * something to answer.
 */
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/temporary_folder.h"
#include "engine/assets/data.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"
#include "level/catalogue/remote_level_manager.h"
#include "liveops/events/live_ops_data_manager.h"
#include "meta/menu/ui_splash_screen.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_system.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/levels/compiler/checks.h"
#include "tools/levels/compiler/compile.h"

namespace redoubt::drive {
namespace {

// Bounds each wait separately, so `level` can spend it twice: once for the menu and once for the
// board.
constexpr double kLoadSeconds = 30;
constexpr std::string_view kCampaign = "Level-";

/// Compiles the source and lays it over the shipped level of that name.
void StandIn(const std::string& name, const std::filesystem::path& source) {
    // Static, so one folder serves each call and stays for the rest of the run; Data is handed its
    // path below.
    static const TemporaryFolder folder;
    // The document is looked up by its stem, so the folder of the source has to be known first.
    // The path is made absolute because a bare file name has an empty parent path.
    Data::AddFolder(std::filesystem::absolute(source).parent_path());
    const LevelConfigSO level = levels::Compile(name, Data::Document(source.stem().string()));
    // Stands before the write, so that a check that throws leaves no file behind.
    levels::Check(level);
    WriteFile(folder.Path() / "levels" / (name + ".json"), level.GetJSON());
    Data::AddFolder(folder.Path());
}

/// Gives the record what it must have for the game to find this level, and no stars.
void Select(int number) {
    // Names count from 1 and indexes from 0. Were a season 10 levels long, number 25 would give
    // index 24, which is season 2 and level 4 in it. Numbers 0 and 1 both come to index 0; of the
    // two, only 1 adds the tutorial mark below.
    const int index = std::max(number - 1, 0);
    const int season = index / Season::kLevelCount;
    TutorialSeenData& seen = GameStateManager::State->SeenTutorials;
    if (number > 0 && !seen.IsGroupTutorialSeen("first-level")) seen.AddSeenGroupTutorial("first-level");
    // Fills the gap season by season, since each one is added while it is the current season. With
    // one season recorded and season 2 wanted, this adds 1 and then 2; with enough recorded, it
    // adds none.
    for (int missing = SizeOf(GameStateManager::State->Seasons); missing <= season; ++missing) {
        GameManager::SetCurrentSeason(missing);
        GameProgressSystem::AddNewSeasonAndSave();
    }
    // Still needed after the loop, which does not run when the record already has the season.
    GameManager::SetCurrentSeason(season);
    GameManager::CurrentLevel = index % Season::kLevelCount;
}

// Runs the game until the condition holds, and fails the command if the time is up first. The text
// given completes the message "Gave up waiting for".
void Await(std::string_view what, const std::function<bool()>& condition) {
    if (!Driver::RunUntil(condition, kLoadSeconds)) Fail("Gave up waiting for {}", what);
}

const Command kLevel("level", "NAME [SOURCE]", "starts a campaign level, or the source file in its place",
                     [](Arguments& arguments) {
                         const std::string name = arguments.Word();
                         if (!name.starts_with(kCampaign)) Fail("{} is not a level of the campaign", name);
                         // Done before the wait, so the compiled file is in place before the game
                         // is run on to the menu.
                         if (!arguments.IsEmpty()) StandIn(name, arguments.Word());

                         Await("the menu; the save must hold the consent",
                               [] { return UISplashScreen::IsEnded && !LevelSceneManager::IsLoading(); });
                         // Asked before Select, so that an unknown name adds no season to the
                         // record.
                         if (!RemoteLevelManager::HasLevel(name)) Fail("There is no level named {}", name);
                         // What follows the prefix must be a number: "Level-12" leaves "12".
                         Select(FromJson<int>(name.substr(kCampaign.size())));
                         LevelSceneManager::LoadGame(MainMode::Main);
                         Await("the board",
                               [] { return !LevelSceneManager::IsLoading() && CameraController::Instance; });
                     });

/// The only level of an event that is made up for it. Three of its obstacles hide something.
void SelectEvent(int season, EventObjectiveType objective) {
    const EventObjectiveData hidden{.minObject = 3, .maxObject = 3, .isRandom = true};
    // Replaces the whole list, so index 0 and `front()` below both mean this one event.
    LiveOpsDataManager::data = {{.eventId = 1, .levels = {{0, objective, hidden}}}};
    GameStateManager::AddNewEvent();
    GameManager::SetCurrentSeason(season);
    GameManager::SetCurrentEventIndex(0);
    GameManager::CurrentLevel = 0;
    LevelSceneManager::SetLiveOpsData(LiveOpsDataManager::data.front());
}

// Takes the objective first and the source second, as the usage texts give them. Unlike `level`,
// it does not wait for the menu, so the script must have got there already.
void StartEvent(int season, const std::string& level, Arguments& arguments) {
    SelectEvent(season, FromJson<EventObjectiveType>(arguments.Word()));
    StandIn(level, arguments.Word());
    LevelSceneManager::LoadGame(MainMode::Main);
    Await("the board", [] { return !LevelSceneManager::IsLoading() && CameraController::Instance; });
}

const Command kBeltLevel("belt", "OBJECTIVE SOURCE", "from the menu, starts the source file as a belt event's level",
                         [](Arguments& arguments) {
                             StartEvent(SeasonNumbers::kBeltEvent, "Conveyor-000", arguments);
                         });
const Command kEventLevel("event", "OBJECTIVE SOURCE",
                          "from the menu, starts the source file as the level of an event played with the build menu",
                          [](Arguments& arguments) { StartEvent(SeasonNumbers::kEvent, "Event-000", arguments); });

const LookSection kCamera("camera", [] {
    if (!CameraController::Instance) return Json();
    const Rect seen = CameraController::Instance->GetCamera().VisibleArea();
    // Keeps two decimals: 3.14159 becomes 314.159, then 314, then 3.14.
    const auto rounded = [](float value) { return std::round(value * 100) / 100; };
    return Json(Json::Members{{"left", rounded(seen.min.x)},
                              {"right", rounded(seen.max.x)},
                              {"bottom", rounded(seen.min.y)},
                              {"top", rounded(seen.max.y)},
                              {"height", rounded(seen.Size().y)},
                              {"paused", CameraController::IsPause()}});
});

}  // namespace
}  // namespace redoubt::drive
