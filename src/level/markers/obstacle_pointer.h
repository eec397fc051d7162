#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class ObstacleCell;
class TurretCell;

/// Marks the obstacle that a side's turrets are to shoot. Names ending in 2 are the duel opponent's.
class ObstaclePointer : public Component {
public:
    static inline Ref<ObstaclePointer> Instance;
    /// Empty while nothing is marked.
    static inline Ref<ObstacleCell> Cell;
    static inline Ref<ObstacleCell> Cell2;

    /// A second tap on the marked obstacle takes the mark off.
    void Open(Ref<ObstacleCell> cell) { Mark(true, cell == Cell ? nullptr : cell); }
    void Open2(Ref<ObstacleCell> cell) { Mark(false, cell); }
    /// The same for the other person in a networked duel, whose second tap also takes the mark off.
    void Toggle2(Ref<ObstacleCell> cell) { Mark(false, cell == Cell2 ? nullptr : cell); }
    /// The player's tap. In a networked duel it is a move, which marks the obstacle in the next frame on both sides.
    void Choose(Ref<ObstacleCell> cell);
    /// Only if the mark is on that obstacle.
    void Close(Ref<ObstacleCell> cell);
    void Close2(Ref<ObstacleCell> cell);
    /// The turret is new, or its reach may have changed.
    void OnTurretChanged(Ref<TurretCell> turret);
    /// In the tick of the build. A networked duel marks its new turrets then, rather than a frame later as the game
    /// announces them: its clients run their ticks in step, but not their frames, and play many ticks in one frame when
    /// they play a match over.
    void OnTurretBuilt(Ref<TurretCell> turret);
    /// Takes both marks off, as before a duel's snapshot is restored.
    void beforeSync();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    /// Without a cell, that side's turrets go back to the enemies.
    void Mark(bool isPlayer1, Ref<ObstacleCell> cell);

    Ref<Object> graphicParent;
    Ref<Object> graphicParent2;
};

}  // namespace redoubt
