#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace redoubt {

class Image;
class Waypoint;

/// One racer's train on the map. It drives from where the player last saw it to its present station.
class Train : public Component {
public:
    void Init(Ref<Waypoint> waypoint, int trainIndex);
    /// The move counts as shown.
    void CancelMovement();
    /// Where the train stands on the map.
    Object& Locomotive() const;

    void Describe(Fields& fields) override;

private:
    void Couple();
    void ShowWagons();
    float ValueAt(int station) const;
    void SetValue(float value);
    Task MoveToStation(int station);

    Color _visible;
    /// Of a wagon that is lost.
    Color _invisible;
    /// From the middle of one wagon to that of the next, on the map.
    float _wagonWidthReal = 70;

    Ref<Waypoint> _waypoint;
    /// The locomotive first.
    std::vector<Ref<Image>> _wagons;
    int _trainIndex = 0;
    /// The share of the track that lies behind the locomotive.
    float _value = 0;
    bool _isMoving = false;
    Task _movement;
};

}  // namespace redoubt
