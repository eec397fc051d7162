#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "level/board/base_cell.h"

namespace redoubt {

class EmptyCell;
struct TurretSO;

/// Marks a build cell. A tap builds its turret there for free and for ever, as `TurretPool::LastTurret`.
class TurretPointer : public BaseCell {
public:
    void Init(Ref<EmptyCell> target, Asset<TurretSO> turret, std::function<void()> onBuilt);
    void CreateTurret();

    void OnTap(const PointerEvent& event) override;

private:
    Ref<EmptyCell> Target;
    Asset<TurretSO> Turret;
    std::function<void()> act;
};

/// A marker on every free build cell, for a turret that comes from a card or a gift. They follow the board, and go when
/// the group's object is destroyed, which is for its owner to do.
class TurretPointerGroup : public Component {
public:
    void Init(Asset<TurretSO> turret, std::function<void()> onBuilt);

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    void Refresh();

    Template<TurretPointer> _pointer;
    Asset<TurretSO> so;
    std::function<void()> act;
    /// Those that are marked.
    std::vector<Ref<EmptyCell>> _cells;
};

}  // namespace redoubt
