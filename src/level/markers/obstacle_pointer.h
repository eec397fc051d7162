#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class ObstacleCell;
class TurretCell;

/// Marks the obstacle that a side's turrets are to shoot.
class ObstaclePointer : public Component {
public:
    static inline Ref<ObstaclePointer> Instance;

    void Open(Ref<ObstacleCell>) {}
    void Close(Ref<ObstacleCell>) {}
    void Close2(Ref<ObstacleCell>) {}
    /// The turret's reach may have changed.
    void OnTurretChanged(Ref<TurretCell>) {}
};

}  // namespace redoubt
