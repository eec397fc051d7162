#pragma once

#include "state/record/season.h"

namespace redoubt {

/// The player's saved progress in one live event.
struct LiveopsEvent2 : Season {
    /// The event's id.
    int index = 0;
    int TryCount = 0;
    /// By level: the objective count reached, and the last milestone paid (-1 for none).
    std::vector<int> lastCount;
    std::vector<int> lastMilestoneAchieved;
    bool PackPurchased = false;
    /// Flags that the event's levels keep for themselves.
    std::vector<std::string> extraParameters;

    void Describe(Fields& fields);
};

struct EventPackData {
    int eventPackIndex = 0;
    /// Kept as it was read.
    Json condition;

    void Describe(Fields& fields);
};

/// The single-event record of old saves. It is read and written back, and nothing else.
struct LiveopsEvent : Season {
    int index = 0;
    int TryCount = 0;
    int lastMilestoneAchieved = -1;
    std::vector<int> lastMilestoneAchieved_V2;
    int PercentageExchangeMoney = 25;
    int LastOfferPackMilestone = -1;
    bool PackPurchased = false;
    bool EventAntiAirCraftTutorial = false;
    std::vector<bool> isStarEarnedBefore{false, false, false};
    std::vector<std::string> extraParameters;
    std::vector<EventPackData> eventPackDatas;

    void Describe(Fields& fields);
};

}  // namespace redoubt
