#pragma once

#include "engine/assets/asset.h"
#include "liveops/tutorials/conditions/eligibility.h"
#include "liveops/tutorials/tutorial_event.h"
#include "liveops/tutorials/tutorial_step.h"

namespace redoubt {

/// Steps that play without a break, started by a moment of play.
struct TutorialSequenceData {
    std::string ID;
    bool IsActive = true;
    TutorialEvent Event = TutorialEvent::None;
    /// Buttons with a `TutorialOverlayButtonSubscriber` stay usable.
    bool HasOverlayButtons = false;
    EligibilityRequirements Requirements;
    std::vector<TutorialData> Tutorials;

    void Describe(Fields& fields) { FIELDS(ID, IsActive, Event, HasOverlayButtons, Requirements, Tutorials); }
};

/// Sequences that play in their order. Only a whole group is remembered in the player's record.
struct TutorialGroupData {
    std::string ID;
    bool Skipable = false;
    bool TutorialInProgressLabel = false;
    /// Also between its sequences, so each must come without the player's doing.
    bool BlockInput = false;
    EligibilityRequirements Requirements;
    std::vector<TutorialSequenceData> Sequencess;

    void Describe(Fields& fields) {
        FIELDS(ID, Skipable, TutorialInProgressLabel, BlockInput, Requirements, Sequencess);
    }
};

struct TutorialConfig : DataAsset {
    /// The most urgent first.
    std::vector<TutorialGroupData> Groups;

    void Describe(Fields& fields) override { FIELDS(Groups); }
    void Validate() const override;
};

}  // namespace redoubt
