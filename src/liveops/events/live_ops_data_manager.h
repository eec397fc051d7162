#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "liveops/events/live_ops_data.h"

namespace redoubt {

struct LiveopsEvent2;

/// The live events that are on offer to this player. It reads them anew whenever remote values arrive.
class LiveOpsDataManager : public Component {
public:
    /// In the order of the remote list.
    static inline std::vector<LiveOpsData> data;

    static void setData();
    /// Takes the usable definitions of that branch from a JSON list. The selected event stays selected.
    static void Load(const std::string& text, const std::string& branch);

    /// The selected event. Throws when there is none.
    static const LiveOpsData& GetCurrentData();
    /// Where the selected event's record is in `GameState::EventList`, or -1.
    static int CurrentRecordIndex();
    /// Null without a selected event.
    static LiveopsEvent2* CurrentRecord();
    /// An event is selected, and has the current level.
    static bool isEventAvailable();
    /// That level counts this.
    static bool CheckMode(EventObjectiveType objective);
    /// Notes once that an event which the player has seen is over.
    static void EndEvent(const LiveOpsData& event);

    void OnActivated() override;

private:
    static const LiveOpsData* Selected();

    /// The selected event after it has left the remote list. Its index is the one past the end of `data`.
    static inline std::optional<LiveOpsData> _withdrawn;
};

}  // namespace redoubt
