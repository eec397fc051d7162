#pragma once

#include <cstdint>
#include <vector>

#include "level/board/base_cell.h"

namespace redoubt {

class ObstacleCell;

/// A place where a turret can be built. A tap opens the build menu.
class EmptyCell : public ListedCell<EmptyCell> {
public:
    static inline std::vector<Ref<EmptyCell>> AvailableEmpties;

    /// Its `GridSquare`, by which the moves of a duel name it.
    int16_t x = 0;
    int16_t y = 0;
    /// The duel bot passes the cell over while this stands.
    OptionalRef<ObstacleCell> obstacle;

    // What the duel bot has worked out about building here, and for the player's side.
    std::vector<int> mgRange, cannonRange, mortarRange, tarRange, sniperRange;
    std::vector<int> shooterScore, sniperScore, sniperScoreInRange;
    std::vector<int> mgRangePlayer, cannonRangePlayer, mortarRangePlayer, sniperRangePlayer;
    std::vector<int> shooterScorePlayer, sniperScorePlayer, sniperScoreInRangePlayer;
    float damagePerSecondPlayer1 = 0;
    float damagePerSecondPlayer2 = 0;

    EmptyCell() : ListedCell(CellType::Empty, AvailableEmpties) {}

    /// Takes one from the pool, as when a turret or an obstacle has left the place.
    static Ref<EmptyCell> CreateAt(Vec2 position);

    std::string GetTemplateID() const override { return NameOf(CellType::Empty); }

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnTap(const PointerEvent& event) override;

private:
    bool IsOnBotsSide() const;
    void Act();
};

}  // namespace redoubt
