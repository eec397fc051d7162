#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Waypoint;

/// All the markers of the race's map. Within limits they keep their size on screen as the map zooms.
class TrainStationsUI : public Component {
public:
    /// Sets the markers out anew along the tracks, from the state of the race.
    void Refresh(const std::vector<Ref<Waypoint>>& tracks);

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    void MarkTrack(int racerIndex, const Waypoint& track);
    Ref<Object> Place(const char* pool, Vec2 point, Vec2 size);

    Ref<Object> _mapParent;
    /// Where each racer's card stands once it has passed every station but the final one.
    std::vector<Vec2> _pivots;
};

}  // namespace redoubt
