#pragma once

#include <vector>

#include "combat/cell_menus/base_context_menu.h"
#include "engine/assets/asset.h"

namespace redoubt {

class EmptyCell;
class EmptyCellContextMenuButton;
class TurretCell;
struct TurretSO;

/// How a turret comes onto the board. The defaults are those of a purchase by the player.
struct TurretOrder {
    /// It is neither recorded for a saved wave nor paid for.
    bool dontSave = false;
    /// The turret whose place it takes, in place of the menu's cell. The caller removes that one.
    Ref<TurretCell> extraPowerTurret{};
    bool isPlayer1 = true;
    bool changeMoney = true;
};

/// The ring of turrets that can be built on a cell. Whoever else places a turret sets `Cell` and calls `CreateTurret`.
class EmptyCellContextMenu : public BaseContextMenu {
public:
    static inline Ref<EmptyCellContextMenu> Instance;

    Ref<EmptyCell> Cell;

    void Open(Ref<EmptyCell> cell);
    void Close() override;

    /// Empty if there is no place to put it. It checks neither the money nor the level's limits.
    Ref<TurretCell> CreateTurret(Asset<TurretSO> turret, const TurretOrder& order = {});

    /// One for each turret of the level, in its order.
    const std::vector<Ref<EmptyCellContextMenuButton>>& Buttons() const { return _buttons; }

    /// Shows that button's turret and its reach on the cell, until the second tap.
    void ShowPreview(EmptyCellContextMenuButton& button);
    void ClearPreview();

    void Describe(Fields& fields) override;
    void OnCreated() override { Instance = this; }

private:
    void Init() override;
    void Record(TurretCell& turret) const;

    std::vector<Ref<EmptyCellContextMenuButton>> _buttons;
    Ref<Object> placeholder;
    Ref<EmptyCellContextMenuButton> currentVerify;
};

}  // namespace redoubt
