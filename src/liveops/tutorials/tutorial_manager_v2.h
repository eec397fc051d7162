#pragma once

#include <deque>
#include <map>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "liveops/tutorials/tutorial_event.h"

namespace redoubt {

class TutorialStage;
struct TutorialConfig;
struct TutorialData;
struct TutorialGroupData;
struct TutorialSequenceData;

/// Plays the tutorials of `TutorialConfig`. A report of a moment of play queues the first sequence that waits for it
/// and whose rules hold; sequences play one at a time, while no offer, rating or story is on screen.
class TutorialManagerV2 : public Component {
public:
    static inline Ref<TutorialManagerV2> Instance;

    /// A report is judged at the end of the frame, or as soon after as a tutorial could show.
    static void Notify(TutorialEvent event);
    /// While it plays a sequence or blocks the input.
    static bool IsActive();
    static bool IsShowingDialog() { return Instance && Instance->_isShowingDialog; }
    /// While one of its steps is before the player.
    static bool IsShowingStep();
    /// Empty while none plays.
    static std::string ActiveTutorialGroup();
    /// Ends the running group and marks it seen.
    static void OnClick_SkipAll();
    static void HideSkip2Button();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void FrameUpdate() override;

private:
    /// A sequence, by its place in the configuration.
    struct Place {
        const TutorialGroupData* group = nullptr;
        int IndexInGroup = 0;

        const TutorialSequenceData& Sequence() const;
        bool LastInGroup() const;
        bool operator==(const Place&) const = default;
    };

    static bool CanShow();
    Task QueueOnFirstOpportunity(TutorialEvent event);
    std::optional<Place> GetExecutable(TutorialEvent event);
    const TutorialData& CurrentStep() const;
    Task PlayCurrentTutorialWithDelay();
    Task OnTutorialSeen();
    Task OnTutorialSequenceEnd(bool endsGroup);
    Task WaitForDialogToLeave();
    void Skip();

    Asset<TutorialConfig> _config;
    Ref<TutorialStage> _stage;

    /// How many sequences of each group have been seen in this run.
    std::map<const TutorialGroupData*, int> seenData;
    std::deque<Place> queue;
    /// The one that plays, or else the one that played last.
    Place currentSequence;
    int currentSequenceTutorialIndex = 0;
    bool _isShowingDialog = false;
    /// Whatever leads on to the next step.
    Task _progress;
};

}  // namespace redoubt
