/*
 * Follows an event level from activation to deactivation and keeps two kinds of counts: static
 * ones for this play and a saved one for each level of the event. Activation resets the play's
 * counts, picks the hiding places and connects the handlers for obstacles, kills and waves. Those
 * handlers raise the saved count through `SavedCount`, and deactivation posts the play's score if
 * the event has a leaderboard, then saves.
 */
#include "modes/conveyor/events/conveyor_liveops_manager.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/resources/asset_loader.h"
#include "app/resources/common_resource_manager.h"
#include "app/widgets/time_seconds.h"
#include "engine/scene/random.h"
#include "level/board/obstacle_cell.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/events/liveops_event.h"
#include "liveops/skins/utils_event.h"
#include "modes/endless/endless_data.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(ConveyorLiveopsManager);

namespace {

constexpr float kFindSeconds = 4;

bool IsEventPlay() {
    return GameManager::MainMode != MainMode::Train && LiveOpsDataManager::isEventAvailable();
}

bool Counts(EventObjectiveType objective) {
    return IsEventPlay() && LiveOpsDataManager::CheckMode(objective);
}

// Adds a record for the event on first use, then looks it up again to reach the new one. The
// result refers into the saved state, so writing to it changes the player's record.
int& SavedCount() {
    const LiveOpsData& event = LiveOpsDataManager::GetCurrentData();
    if (!GameStateManager::FindEvent(event)) GameStateManager::AddNewEvent();
    return GameStateManager::FindEvent(event)->lastCount.at(GameManager::CurrentLevel);
}

void NoteWavesCleared(int waves) {
    // Keeps a maximum, not a sum: with 7 saved, clearing 5 waves changes nothing and clearing 8
    // stores 8. Hidden-object levels use the same count for their finds, so waves must not touch
    // it.
    if (Counts(EventObjectiveType::HiddenObject) || SavedCount() >= waves) return;
    SavedCount() = waves;
    GameStateManager::Save();
}

}  // namespace

std::vector<Vec2> ChooseHidingPlaces(const EventObjectiveData& objective, const LevelLayout& layout) {
    std::vector<Vec2> places;
    // Fixed places are taken as listed, without checking that an obstacle stands there.
    if (!objective.isRandom) {
        for (const Vec3 cell : objective.cells) places.emplace_back(cell);
        return places;
    }
    const bool takesAnyKind = objective.cells.empty() || objective.type.empty();
    for (const auto& obstacle : layout.ObstacleCells.Cells) {
        if (takesAnyKind || std::ranges::count(objective.type, obstacle->ObstacleType) > 0)
            places.emplace_back(obstacle->Pos);
    }
    // Shuffling before the cut makes the kept places a random choice. `Range` excludes its upper
    // end, hence the + 1, and the clamp covers boards with few obstacles: a draw of 5 with 4
    // candidates keeps 4.
    Random::Game().Shuffle(places);
    places.resize(std::clamp(Random::Game().Range(objective.minObject, objective.maxObject + 1), 0, SizeOf(places)));
    return places;
}

// The objective decides the score: 37 kills in a kill level give 37 whatever the wave, while a
// level with neither kills nor hidden objects scores its wave index. The board is found by the
// event's id.
void ConveyorLiveopsManager::PostScore(int wave, int seconds) {
    EndlessSetLeaderboardData run;
    // Before the first wave the index is -1, which the board would refuse.
    run.newScore = Counts(EventObjectiveType::Kill)           ? collectedKills
                   : Counts(EventObjectiveType::HiddenObject) ? collectedLeprechaun
                                                              : std::max(wave, 0);
    run.time = seconds;
    run.wave = wave;
    LeaderboardManager::PostScore(LeaderboardTypes::Event, std::to_string(LiveOpsDataManager::GetCurrentData().eventId),
                                  run);
}

void ConveyorLiveopsManager::Describe(Fields& fields) {
    FIELDS(conveyorLiveopsHiddenObjectTemplate);
}

void ConveyorLiveopsManager::OnActivated() {
    // These are static and would otherwise carry over from the play before.
    collectedKills = collectedLeprechaun = 0;
    // Remembered so that `OnDeactivated` does nothing for a play that was never counted.
    _isCounting = IsEventPlay();
    if (!_isCounting) return;

    const EventLevel& level = LiveOpsDataManager::GetCurrentData().levels.at(GameManager::CurrentLevel);
    if (level.objective != EventObjectiveType::None)
        _cells = ChooseHidingPlaces(level.objectiveData, LevelManager::Instance->Config->Layout);
    ObstacleCell::OnObstacleDestroyed.Connect(Activation(),
                                              [this](Ref<Object> obstacle) { OnObstacleDestroyed(obstacle); });
    EventManager::Subscribe(EventKeys::ON_ENEMY_KILLED, Activation(), AddKillCount);
    // The number that comes with a starting wave is taken as the count of waves already cleared.
    WaveSpawner::OnWaveStarted.Connect(Activation(), NoteWavesCleared);
    // Here a wave also counts as soon as it ends, without waiting for the next to start: the end
    // of the wave with index 4 notes 5 cleared.
    if (GameManager::CurrentContentMode() == ContentMode::ConveyorBelt)
        WaveSpawner::OnWaveEnded.Connect(Activation(),
                                         [] { NoteWavesCleared(WaveSpawner::Instance->GetCurrentWaveIndex() + 1); });
}

void ConveyorLiveopsManager::OnDeactivated() {
    // The event is checked again because it may have ended during the play; then nothing is posted
    // or saved here.
    if (!_isCounting || !IsEventPlay()) return;
    if (LiveOpsDataManager::GetCurrentData().progType == EventProgressionType::Leaderboard) {
        PostScore(WaveSpawner::Instance->GetCurrentWaveIndex(), TruncateToInt(TimeSeconds::Instance->endTimer()));
    }
    // Also stores the kills, which `AddKillCount` leaves unsaved.
    GameStateManager::Save();
}

void ConveyorLiveopsManager::OnObstacleDestroyed(Ref<Object> obstacle) {
    // Compares positions exactly, so the places must hold the obstacles' own positions and not
    // their centres. Erasing the place also keeps it from counting twice; 0 erased means that
    // nothing was hidden here.
    if (std::erase(_cells, obstacle->Position()) == 0) return;
    ShowFind(obstacle->Get<ObstacleCell>()->Center());
    AddLeprechaun(1);
}

void ConveyorLiveopsManager::ShowFind(Vec2 position) {
    const Ref<Object> marker = conveyorLiveopsHiddenObjectTemplate.Create();
    marker->SetPosition(position);
    const std::string skin = UtilsEvent::NameOfEvent(LiveOpsDataManager::GetCurrentData().skin);
    // Without a skin name, or without art for it, the marker keeps the content of its own
    // template.
    if (const Template<> art = skin.empty() ? Template<>() : AssetLoader::LoadTemplate(skin + "_InGameIcon")) {
        const Ref<Object> find = marker->Find("Find");
        find->DestroyChildren();
        art.Create(find);
    }
    After(marker, kFindSeconds, [marker] { marker->Destroy(); });
}

void ConveyorLiveopsManager::AddLeprechaun(int amount) {
    if (!Counts(EventObjectiveType::HiddenObject)) return;
    collectedLeprechaun += amount;
    // Both counts are raised and saved before the event fires, so listeners that read them see the
    // new find.
    SavedCount() += amount;
    GameStateManager::Save();
    EventManager::Fire(EventKeys::ON_CONVEYOR_HIDDEN_OBJECT_FOUND);
}

void ConveyorLiveopsManager::AddKillCount() {
    if (!Counts(EventObjectiveType::Kill)) return;
    ++collectedKills;
    // Kills raise the count in memory only, with no save for each one.
    ++SavedCount();
    EventManager::Fire(EventKeys::ON_CONVEYOR_KILL_SCORED);
}

// `FoundKey` has its own switch over the same skins, so a new skin needs a case in both; otherwise
// it gets an empty picture here and the general caption there.
Picture ConveyorLiveopsManager::GetHiddenObjectSprite() {
    using enum TimedSalePackSkinType;
    switch (LiveOpsDataManager::GetCurrentData().skin) {
        case SaintPatrick: return CommonResourceManager::GetData("HiddenObject_Leprechaun");
        case EasterDay: return CommonResourceManager::GetData("HiddenObject_Egg");
        case PeaceDay:
        case Junteenth: return CommonResourceManager::GetData("PigeonIcon");
        case MemorialDay: return CommonResourceManager::GetData("Plaque");
        case EarthDay: return CommonResourceManager::GetData("TreeIcon");
        case PixelArtDay: return CommonResourceManager::GetData("PixelKeyIcon");
        default: return {};
    }
}

const char* ConveyorLiveopsManager::FoundKey() {
    using enum TimedSalePackSkinType;
    // Checked before the skin is read, so a caption is available even when no event is running.
    if (!LiveOpsDataManager::isEventAvailable()) return "EVENT_OBJECTS_FOUND";
    switch (LiveOpsDataManager::GetCurrentData().skin) {
        case SaintPatrick: return "EVENT_CLOVERS_FOUND";
        case EasterDay: return "EVENT_EGGS_FOUND";
        case PeaceDay:
        case Junteenth: return "EVENT_DOVES_FREED";
        case MemorialDay: return "EVENT_PLAQUES_FOUND";
        case EarthDay: return "EVENT_SAPLINGS_FREED";
        case EmojiDay: return "EVENT_EMOJIS_FOUND";
        case BallonsToHeavenDay: return "EVENT_BALLOONS_FREED";
        case PixelArtDay: return "EVENT_KEYS_FOUND";
        default: return "EVENT_OBJECTS_FOUND";
    }
}

}  // namespace redoubt
