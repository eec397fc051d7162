/*
 * Notes which colours of balloon have risen during the current event, and shows them as a bunch. A
 * rising balloon picks a random colour and adds its index, as text, to the event record's
 * extraParameters. The bunch is built anew from these notes whenever it is activated, and pays its
 * rewards when no colour is missing. The same list holds the mark that the chest was given, so
 * that mark must never look like an index. Without an event nothing is noted, and all places show
 * the question mark.
 */
#include "level/balloons/color_ballons.h"

#include <algorithm>
#include <string>

#include "app/screens/ui_manager.h"
#include "base/log.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/random.h"
#include "engine/ui/image.h"
#include "liveops/events/live_ops_data_manager.h"
#include "modes/conveyor/conveyor_reward_chest_popup.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(ColorBallonInstance);
REGISTER_COMPONENT(ColorBallonsLogic);
REGISTER_COMPONENT(IngameBallonToHeaven);

namespace {

constexpr char kChestGranted[] = "noReward";
constexpr int kBalloonsInRow = 8;

/// Null without an event, or a record of it.
std::vector<std::string>* EventNotes() {
    if (!LiveOpsDataManager::isEventAvailable()) return nullptr;
    LiveopsEvent2* record = GameStateManager::FindEvent(LiveOpsDataManager::GetCurrentData());
    return record != nullptr ? &record->extraParameters : nullptr;
}

bool IsNoted(const std::string& note) {
    const auto* notes = EventNotes();
    return notes != nullptr && std::ranges::count(*notes, note) > 0;
}

void AddNote(const std::string& note) {
    // Colours repeat by chance, so a note that is there already is neither added nor saved again.
    if (EventNotes() == nullptr || IsNoted(note)) return;
    EventNotes()->push_back(note);
    GameStateManager::Save();
}

}  // namespace

// Saved notes hold places in this list. Changing the order would change which colours a player has
// found, and a longer list leaves a full bunch incomplete.
const std::array<Color, 30> ColorBallonsLogic::colors{{
    {1, 0.63f, 0.63f},
    {1, 0.89f, 0.25f},
    {0.58f, 1, 0.47f},
    {0.47f, 1, 0.76f},
    {0.47f, 1, 1},
    {0.33f, 0.67f, 1},
    {1, 0, 0},
    {0.63f, 0.65f, 1},
    {0.68f, 0.45f, 1},
    {0.99f, 0.35f, 0.98f},
    {0.2f, 1, 0},
    {0.84f, 0.29f, 0.51f},
    {1, 0.2f, 0.22f},
    {0.24f, 0.24f, 0.24f},
    {0.75f, 1, 0},
    {1, 0.55f, 0},
    {0.38f, 0.9f, 0.94f},
    {0.56f, 0.35f, 0.98f},
    {0.94f, 0.77f, 0.94f},
    {0.1f, 0.75f, 0.55f},
    {0.85f, 0.85f, 0.1f},
    {0.75f, 0.45f, 0.1f},
    {0.6f, 0.8f, 0.2f},
    {0.8f, 0.2f, 0.6f},
    {0.7f, 0.3f, 0.9f},
    {0.1f, 0.6f, 0.9f},
    {0.95f, 0.6f, 0.15f},
    {0.3f, 0.9f, 0.7f},
    {0.95f, 0.15f, 0.6f},
    {0.4f, 0.2f, 0.8f},
}};

void ColorBallonInstance::Describe(Fields& fields) {
    FIELDS(question, colored);
}

void ColorBallonInstance::Init(bool finded, Color color, int index) {
    question->SetActive(!finded);
    colored->SetActive(finded);
    colored->SetColor(color);
    Log::Info("Assigned color: {}", color.Hex());
    const int place = index % kBalloonsInRow;
    const int row = index / kBalloonsInRow;
    // Places alternate around the middle of the row: 0, 1, 2, 3, 4 give 0, -1, 1, -2, 2 steps of
    // 15 degrees. Index 11 is place 3 of row 1, so it is turned by -30 degrees and set at a height
    // of -30.
    const int stepsAside = (place + 1) / 2 * (place % 2 == 0 ? 1 : -1);
    Host().SetLocalRotation(static_cast<float>(stepsAside * 15));
    Host().SetLocalPosition({0, static_cast<float>(row * -30)});
}

void ColorBallonsLogic::Describe(Fields& fields) {
    FIELDS(_template, rewards);
}

void ColorBallonsLogic::OnActivated() {
    // Clears the places of the last activation, which would otherwise be doubled.
    Host().DestroyChildren();
    bool hasAll = true;
    for (int index = 0; const Color& color : colors) {
        const bool isFound = IsNoted(std::to_string(index));
        _template.Create(Host())->Init(isFound, color, index++);
        hasAll = hasAll && isFound;
    }
    if (!hasAll || IsNoted(kChestGranted)) return;
    // Noted before the rewards are added, so that activating a full bunch again stops at the check
    // above. The record is there, since the colours were just read from it.
    AddNote(kChestGranted);
    for (const TacticalReward& reward : rewards) GameStateManager::AddReward(reward);
    ConveyorRewardChestPopup::chestRewards = rewards;
    UIManager::Open(ScreenIds::UIConveyorRewardPopup);
}

void IngameBallonToHeaven::Describe(Fields& fields) {
    FIELDS(renderer);
}

void IngameBallonToHeaven::OnActivated() {
    Tween::MoveLocalY(renderer, renderer->Host().LocalPosition().y + 40, 4).With(Ease::InSine);
    const int index = Random::Looks().Range(0, static_cast<int>(ColorBallonsLogic::colors.size()));
    renderer->SetColor(ColorBallonsLogic::colors.at(index));
    // The colour counts as soon as the balloon starts to rise; nothing waits for the end of the
    // movement.
    AddNote(std::to_string(index));
}

}  // namespace redoubt
