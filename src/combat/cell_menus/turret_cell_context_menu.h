#pragma once

#include "combat/bullets/impact.h"
#include "combat/cell_menus/base_context_menu.h"

namespace redoubt {

class BaseTurretUpgrade;
class Button;
class Label;
class TurretCell;

/// The menu of a standing turret: its reach, its upgrade and its sale. The operations act on `Cell` and do nothing
/// without one; whoever uses them without showing the menu sets `Cell` first.
class TurretCellContextMenu : public BaseContextMenu {
public:
    static inline Ref<TurretCellContextMenu> Instance;

    Ref<BaseTurretUpgrade> Cell;

    void Open(Ref<BaseTurretUpgrade> turret);
    void Close() override;
    void HideRadius();

    /// For the next upgrade.
    bool isHaveMoney() const;
    /// The player's. It leaves the level's own limit to the button, so that a power can go beyond it.
    void Upgrade(bool dontSave = false);
    /// As a saved wave replays it, whatever the money.
    void LoadUpgrade(bool dontSave);
    /// The duel bot's.
    void UpgradeEnemy();
    /// As many as the money buys.
    void UpgradeAllGold();

    // The first of two taps.
    void SellVerify() { ShowOnly(sellVerify); }
    void UpgradeVerify();
    void UpgradeAllVerify();

    void ButtonRemoveTurret();
    /// Sells it, and pays that side.
    void RemoveTurret(bool isplayer1);
    /// For a turret whose time is up. It pays nothing, and a menu that is open on another turret stays open.
    static void Expire(Ref<TurretCell> turret);
    /// Only takes it off the board, and frees its cell.
    static void RemoveTurretReal(Ref<TurretCell> turret);
    /// Against the duel bot, a turret that is under fire can't be sold.
    void setRemove();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void BindTaps();
    void OnTurretRemoved();
    Ref<TurretCell> Selected() const;
    int AffordableUpgrades() const;
    void ShowOnly(Ref<Button> overlay);
    void PreviewReach(int levelsUp) const;
    void Dismantle(const TurretCell& turret);

    Ref<Label> RemoveTxt;
    Ref<Button> SellButoon;
    Ref<Button> UpgradeButton;
    Ref<Button> UpgradeAllButtonEndless;
    // They cover their buttons and take the second tap.
    Ref<Button> sellVerify;
    Ref<Button> upgradeVerify;
    Ref<Button> upgradeAllGoldEndlessVerify;
    Impact turretDyingEffect;
    Impact _upgradeEffect;
    Refusal _refusal;
};

}  // namespace redoubt
