/*
 * Turns reported events into tutorial sequences and plays them one after another. Notify starts a
 * task that waits for a clear screen and puts the next fitting sequence in the queue; FrameUpdate
 * takes it out and starts its first step. From then on the stage drives the flow: a seen step
 * leads through OnTutorialSeen to the next one or to OnTutorialSequenceEnd. The running task is
 * kept in _progress so that Skip can cancel it. Progress inside a group lives in seenData for this
 * run, while a finished group goes into the saved player state.
 */
#include "liveops/tutorials/tutorial_manager_v2.h"

#include <algorithm>

#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/cell_menus/collider_context_menu.h"
#include "engine/scene/guarded.h"
#include "engine/scene/time.h"
#include "level/clock/tickmanager.h"
#include "liveops/tutorials/tutorial_actions.h"
#include "liveops/tutorials/tutorial_config.h"
#include "liveops/tutorials/widgets/tutorial_stage.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(TutorialManagerV2);

namespace {

constexpr float kDialogExitSeconds = 0.5f;

/// One that fails must not leave the player locked in.
void RunActions(const std::vector<TutorialAction>& actions) {
    for (const TutorialAction action : actions) {
        Guarded("A tutorial's action", [action] { TutorialActionListener::Act(action); });
    }
}

bool IsGroupSeen(const TutorialGroupData& group) {
    return GameStateManager::State->SeenTutorials.IsGroupTutorialSeen(group.ID);
}

}  // namespace

// The index must lie within the group, which GetExecutable checks before it hands out a place;
// at() throws otherwise.
const TutorialSequenceData& TutorialManagerV2::Place::Sequence() const {
    return group->Sequencess.at(IndexInGroup);
}

bool TutorialManagerV2::Place::LastInGroup() const {
    return IndexInGroup + 1 == SizeOf(group->Sequencess);
}

void TutorialManagerV2::Describe(Fields& fields) {
    FIELDS(_config, _stage);
}

void TutorialManagerV2::OnCreated() {
    Instance = this;
    _stage->StepSeen.Connect(this, [this] { _progress = OnTutorialSeen(); });
    _stage->SkipClicked.Connect(this, &TutorialManagerV2::Skip);
}

bool TutorialManagerV2::IsActive() {
    // The input can stay blocked between two sequences of a group, when no dialog is showing.
    return IsShowingDialog() || (Instance && Instance->_stage->IsInputBlocked());
}

bool TutorialManagerV2::IsShowingStep() {
    return IsShowingDialog() && Instance->_stage->IsShowingStep();
}

std::string TutorialManagerV2::ActiveTutorialGroup() {
    return IsShowingDialog() ? Instance->currentSequence.group->ID : "";
}

bool TutorialManagerV2::CanShow() {
    using enum ScreenIds;
    const auto inTheWay = {UIRateDialogPopUp, UIPackPopUp, UIPackStarterPopUp_2, UIPackPopUp_2};
    return PopupQueue::IsClearForLesson() && std::ranges::none_of(inTheWay, UIManager::IsShowingUI);
}

void TutorialManagerV2::Notify(TutorialEvent event) {
    if (!Instance) return;
    // Money changes at every kill, so a report that nothing waits for must cost nothing.
    const auto waitsForIt = [event](const TutorialGroupData& group) {
        return !IsGroupSeen(group) && std::ranges::count(group.Sequencess, event, &TutorialSequenceData::Event) > 0;
    };
    if (std::ranges::any_of(Instance->_config->Groups, waitsForIt)) Instance->QueueOnFirstOpportunity(event);
}

Task TutorialManagerV2::QueueOnFirstOpportunity(TutorialEvent event) {
    co_await EndOfFrame();
    co_await Until(CanShow);
    // The choice is made after both waits, so it rests on the requirements and the progress as
    // they are then, not as they were at the report.
    if (const std::optional<Place> place = GetExecutable(event)) queue.push_back(*place);
}

std::optional<TutorialManagerV2::Place> TutorialManagerV2::GetExecutable(TutorialEvent event) {
    for (const TutorialGroupData& group : _config->Groups) {
        // The count of seen sequences is also the index of the next one. With one of three seen it
        // is 1; with three seen it is 3, which is no index, and the group is passed over.
        const Place next{&group, seenData[&group]};
        if (IsGroupSeen(group) || !IsIndexOf(group.Sequencess, next.IndexInGroup)) continue;
        const TutorialSequenceData& sequence = next.Sequence();
        if (sequence.Event != event || !sequence.IsActive) continue;
        // The count rises when a sequence ends, so until then repeated reports of the event would
        // find the same place again.
        if (next == currentSequence || std::ranges::count(queue, next) > 0) continue;
        if (group.Requirements.IsEligible() && sequence.Requirements.IsEligible()) return next;
    }
    return std::nullopt;
}

void TutorialManagerV2::FrameUpdate() {
    if (queue.empty() || _isShowingDialog || !CanShow()) return;
    currentSequence = queue.front();
    queue.pop_front();
    currentSequenceTutorialIndex = 0;
    _isShowingDialog = true;
    _stage->BlockInput(*currentSequence.group);
    // A cell's menu that the player had opened would lie over what the lesson points at, and stay after it.
    if (ColliderContextMenu::Instance) ColliderContextMenu::Instance->DeactiveCurrentContextMenu();
    _progress = PlayCurrentTutorialWithDelay();
    EventManager::Fire(EventKeys::START_TUTORIAL, currentSequence.group->ID);
}

const TutorialData& TutorialManagerV2::CurrentStep() const {
    return currentSequence.Sequence().Tutorials.at(currentSequenceTutorialIndex);
}

Task TutorialManagerV2::PlayCurrentTutorialWithDelay() {
    const TutorialData& step = CurrentStep();
    const int64_t start = Tickmanager::Tick;
    const float ticks = Utilities::ExactTicks(step.Delay);
    // The delay is measured in match ticks from this call. A delay of 0 gives 0 >= 0 and holds
    // without a tick passing.
    co_await Until([=] { return static_cast<float>(Tickmanager::Tick - start) >= ticks; });

    LogManager::TutorialStep(currentSequence.Sequence().ID, currentSequenceTutorialIndex);
    RunActions(step.OnStartActions);
    _stage->Show(step, currentSequence.Sequence().HasOverlayButtons);
}

Task TutorialManagerV2::OnTutorialSeen() {
    const TutorialData& seen = CurrentStep();
    RunActions(seen.OnEndActions);
    // Compares addresses, so an earlier step with the same content is not taken for the last.
    if (&seen == &currentSequence.Sequence().Tutorials.back()) {
        co_await OnTutorialSequenceEnd(currentSequence.LastInGroup());
        co_return;
    }

    ++currentSequenceTutorialIndex;
    // With the same speaker on the same side the dialog stays up and the next step follows without
    // the exit wait. A step without a dialog counts as a change.
    const bool isNewSpeaker = !CurrentStep().DialogData.IsEqualTo(seen.DialogData);
    _stage->EndStep(isNewSpeaker);
    if (isNewSpeaker) co_await WaitForDialogToLeave();
    co_await PlayCurrentTutorialWithDelay();
}

Task TutorialManagerV2::OnTutorialSequenceEnd(bool endsGroup) {
    const TutorialGroupData& group = *currentSequence.group;
    _stage->EndStep(true);
    seenData[&group] = currentSequence.IndexInGroup + 1;
    if (endsGroup) {
        GameStateManager::State->SeenTutorials.AddSeenGroupTutorial(group.ID);
        GameStateManager::Save();
    }
    // A group that blocks input keeps it blocked until its last sequence ends, so IsActive stays
    // true in between.
    if (endsGroup || !group.BlockInput) _stage->UnblockInput();
    co_await WaitForDialogToLeave();
    // Cleared last, because FrameUpdate may start the next sequence as soon as it is false.
    _isShowingDialog = false;
}

Task TutorialManagerV2::WaitForDialogToLeave() {
    const double end = Time::Now() + kDialogExitSeconds;
    // A waiting sequence cuts the half second short.
    co_await Until([=, this] { return Time::Now() >= end || !queue.empty(); });
    _stage->HideDialog();
}

void TutorialManagerV2::OnClick_SkipAll() {
    if (IsActive()) Instance->Skip();
}

void TutorialManagerV2::HideSkip2Button() {
    if (Instance) Instance->_stage->HideSkip2Button();
}

void TutorialManagerV2::Skip() {
    const TutorialGroupData* group = currentSequence.group;
    LogManager::TutorialSkipped(group->ID + "-" + CurrentStep().Label);
    // Cancelled first, so that a step still waiting for its delay cannot appear after the skip.
    _progress.Cancel();
    std::erase_if(queue, [group](const Place& place) { return place.group == group; });
    // Equal numbers mean that the sequence has not ended: while index 0 plays the count is 0, and
    // afterwards it is 1 and the end actions have already run.
    if (seenData[group] == currentSequence.IndexInGroup) RunActions(CurrentStep().OnEndActions);
    // The step that would have resumed the match may be among those skipped.
    TutorialActionListener::Act(TutorialAction::GameResume);
    // Passing true closes the whole group, even with sequences left, and so also unblocks the
    // input.
    _progress = OnTutorialSequenceEnd(true);
}

}  // namespace redoubt
