/*
 * Changes the player's progress in the endless, conveyor, duel and train modes and in live events.
 * The methods edit State in place and then save, some of them through another method they call.
 * AddEndless, AddConveyorMode and AddDuel create the record of their mode and must run before the
 * methods that work on it, which take it as present; CloseDuelStake tests for it. Starter cards
 * and later card changes share one helper, and event records are matched to their definitions by
 * event id.
 */
#include <utility>

#include "app/resources/common_resource_manager.h"
#include "base/numbers.h"
#include "liveops/events/live_ops_data_manager.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/duel/duel_season.h"
#include "modes/endless/endless_data.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/endless/endless_turrets_so.h"
#include "modes/train/train_season.h"
#include "state/game_state_manager.h"
#include "state/json/json_dict.h"
#include "state/progress/scene_manager_so.h"

namespace redoubt {
namespace {

constexpr ModeCards kEndlessStarterCards[] = {
    {ItemType::MG, 3}, {ItemType::Cannon, 1}, {ItemType::Sniper, 1}, {ItemType::TimeWarping, 2}, {ItemType::Radar, 2}};
constexpr ModeCards kConveyorStarterCards[] = {{ItemType::MG, 5}, {ItemType::Fire, 5}, {ItemType::Freeze, 5}};

// Keeps stacks above zero. Taking 3 from a stack of 3 removes it, taking 5 does the same and drops
// the shortfall, and taking from a type that has no stack does nothing.
void ChangeStack(std::vector<ModeCards>& cards, ItemType type, int count) {
    const auto stack = std::ranges::find(cards, type, &ModeCards::type);
    if (stack == cards.end()) {
        if (count > 0) cards.push_back({type, count});
        return;
    }
    stack->count += count;
    if (stack->count <= 0) cards.erase(stack);
}

// Only ever grows the list, so values already saved keep their places.
void PadWithZeros(std::vector<int>& list, size_t size) {
    if (list.size() < size) list.resize(size);
}

const EndlessTurretsSO& EndlessTurrets() {
    return *CommonResourceManager::EndlessConfig()->weaponData;
}

EndlessSetLeaderboardData ScoreOf(const JsonDict& request) {
    return {request.GetInt("NewScore"), request.GetInt("Time"), request.GetInt("Wave"), request.GetString("RequestId")};
}

LiveopsEvent2 NewEventRecord(const LiveOpsData& event) {
    LiveopsEvent2 record;
    SceneManagerSO::Get().Events.at(event.HangarIndex).Seed(record);
    // Set after seeding, so the record carries the id that FindEvent looks for whatever the seed
    // held.
    record.index = event.eventId;
    record.LevelStars.Create();
    return record;
}

}  // namespace

// Meant to run on an existing record as well: the padding then adds entries for turrets and levels
// that the configuration has gained since.
void GameStateManager::AddEndless() {
    EndlessData& endless = State->Endless ? *State->Endless : State->Endless.Create();
    PadWithZeros(endless.hangarTurrets, EndlessTurrets().TurretSos.size());
    PadWithZeros(endless.turretsXp, EndlessTurrets().TurretSos.size());
    PadWithZeros(endless.wave, CommonResourceManager::EndlessConfig()->levels.size());
    // The flag is raised before the cards are given because AddEndlessModeCards saves after each
    // stack, so even the first of those saves holds it. A later call finds it set and gives no
    // cards.
    if (!std::exchange(endless.isFirstRewardGiven, true)) {
        for (const auto [type, count] : kEndlessStarterCards) AddEndlessModeCards(type, count);
    }
    Save();
}

void GameStateManager::AddEndlessModeCards(ItemType type, int count) {
    ChangeStack(State->Endless->cards, type, count);
    Save();
}

void GameStateManager::EndlessSetWave(int level, int wave) {
    int& best = State->Endless->wave.at(level);
    best = std::max(best, wave);
    Save();
}

// The saved level is one past the highest index finished: finishing index 2 makes it 3, and
// finishing index 1 afterwards changes nothing.
void GameStateManager::ProgressEndlessLevel(int levelIndex) {
    if (State->Endless->level > levelIndex) return;
    State->Endless->level = levelIndex + 1;
    Save();
}

void GameStateManager::EndlessHangarAddXp(int index, int xp) {
    int& level = State->Endless->hangarTurrets.at(index);
    int& gathered = State->Endless->turretsXp.at(index);
    // What is still missing for the next level. If 100 are needed and 80 gathered, 20 are missing:
    // adding 15 gives 95, while adding 30 raises the level and carries 10 over. One call raises
    // the level by one at most.
    const int needed = EndlessTurrets().NeededXp(index, level) - gathered;
    if (xp < needed) {
        gathered += xp;
    } else {
        ++level;
        gathered = xp - needed;
    }
    Save();
}

// Gives a level outright; experience gathered towards it is dropped, not carried over.
void GameStateManager::EndlessHangarAddLevel(int index) {
    State->Endless->turretsXp.at(index) = 0;
    ++State->Endless->hangarTurrets.at(index);
    Save();
}

float GameStateManager::EndlessHangarCalculate(std::string_view name, float parameter, float parameter2,
                                               bool isDecreased) {
    const int level = State->Endless->hangarTurrets.at(EndlessTurrets().getTurretIndex(name));
    float multiplier = 1;
    // Each level multiplies in a smaller change. With parameter 9, parameter2 1 and level 2,
    // decreasing gives 0.9 * 10/11, about 0.82, and increasing gives 1.1 * 12/11, which is 1.2.
    // The bound parameter2 applies to each factor, not to the product, and level 0 gives 1.
    for (int step = 1; step <= level; ++step) {
        const float change = 1 / (parameter + static_cast<float>(step));
        multiplier *= isDecreased ? std::min(1 - change, parameter2) : std::max(1 + change, parameter2);
    }
    return multiplier;
}

void GameStateManager::addToNotSubmittedScoreEndless(const JsonDict& request) {
    State->Endless->notSubmitted.push_back(ScoreOf(request));
    Save();
}

void GameStateManager::removeFromNotSubmittedScoreEndless(const JsonDict& request) {
    std::vector<EndlessSetLeaderboardData>& waiting = State->Endless->notSubmitted;
    // The entry was built by the same ScoreOf, so the same request finds it again. At most one
    // entry is removed.
    if (const auto sent = std::ranges::find(waiting, ScoreOf(request)); sent != waiting.end()) waiting.erase(sent);
    Save();
}

void GameStateManager::AddConveyorMode() {
    // Keeps a second call from seeding the record anew and giving the starter cards again. There
    // is no save at the end because each card stack added below saves.
    if (State->ConveyorMode) return;
    SceneManagerSO::Get().ConveyorMode.Seed(State->ConveyorMode.Create());
    for (const auto [type, count] : kConveyorStarterCards) AddConveyorModeCards(type, count);
}

void GameStateManager::AddConveyorModeCards(ItemType type, int count) {
    ChangeStack(State->ConveyorMode->cards, type, count);
    Save();
}

void GameStateManager::UpgradeConveyor(int index) {
    ++State->ConveyorMode->conveyorUpgrades.at(index);
    Save();
}

void GameStateManager::AddHonorToConveyorMode(int add) {
    State->ConveyorMode->honor += add;
    Save();
}

void GameStateManager::AddConveyorModeMilestone(int index) {
    // Looked up before the index is recorded, so a lookup that throws leaves the list of gained
    // milestones unchanged.
    const TacticalReward reward = CommonResourceManager::ConveyorModeConfig()->MileStone.at(index).reward;
    State->ConveyorMode->gainedMilestonesIndices.push_back(index);
    AddReward(reward);
}

void GameStateManager::AddToUnlockConveyorMode(ItemType type) {
    State->ConveyorMode->unlockedItems.push_back(type);
    Save();
}

void GameStateManager::AddDuel() {
    if (State->Duel) return;
    SceneManagerSO::Get().Duel.Seed(State->Duel.Create());
    Save();
}

void GameStateManager::addToDuelCount() {
    ++State->Duel->playCount;
    // The stake stays open until addToMMR settles the duel or CloseDuelStake closes it without
    // touching the rating.
    State->Duel->isStakeOpen = true;
    Save();
}

void GameStateManager::CloseDuelStake() {
    // The exchange closes the stake and tells whether it was open, so a repeated call does not
    // save again.
    if (!State->Duel || !std::exchange(State->Duel->isStakeOpen, false)) return;
    Save();
}

void GameStateManager::addToMMR(int value) {
    State->Duel->isFirstTime = false;
    // The rating stops at zero: 20 with a change of -30 gives 0.
    State->Duel->mmr = std::max(0, State->Duel->mmr + value);
    State->Duel->isStakeOpen = false;
    Save();
}

void GameStateManager::SetDuelName(std::string_view name) {
    State->duelName = name;
    Save();
}

void GameStateManager::AddTrain() {
    if (State->Train) return;
    SceneManagerSO::Get().Train.Seed(State->Train.Create());
    Save();
}

void GameStateManager::SeenTrainModeTutorial() {
    State->HasSeenTrainModeTutorial = true;
    Save();
}

bool GameStateManager::HasSeenTrainModeTutorial() {
    return State->HasSeenTrainModeTutorial;
}

void GameStateManager::AddNewEvent() {
    State->EventList.Create();
    for (const LiveOpsData& event : LiveOpsDataManager::data) {
        // The record is looked up again after this, so new and existing ones take the same path
        // through the padding.
        if (FindEvent(event) == nullptr) State->EventList.push_back(NewEventRecord(event));
        // A definition may have gained levels since its record was made.
        LiveopsEvent2& record = *FindEvent(event);
        PadWithZeros(record.lastCount, event.levels.size());
        // New levels start at -1 here, which PadWithZeros cannot give. The size test keeps resize
        // from cutting a longer list.
        if (record.lastMilestoneAchieved.size() < event.levels.size())
            record.lastMilestoneAchieved.resize(event.levels.size(), -1);
    }
    Save();
}

// The pointer leads into State->EventList, so do not keep it while records are added or removed.
// Null means that the event has no record yet.
LiveopsEvent2* GameStateManager::FindEvent(const LiveOpsData& data) {
    const auto found = std::ranges::find(State->EventList, data.eventId, &LiveopsEvent2::index);
    return found != State->EventList.end() ? &*found : nullptr;
}

}  // namespace redoubt
