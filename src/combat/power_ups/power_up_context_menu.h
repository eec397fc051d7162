#pragma once

#include <vector>

#include "combat/cell_menus/base_context_menu.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class PathCell;
class PowerUpTimer;
struct PowerUpSO;

/// One power-up in the road's menu. It shares its charge with the bar: the bar tells it when the charge is full, and
/// a placement from either of them starts the charge again.
class PowerUpContextMenuBtn : public Component {
public:
    void Setup(Asset<PowerUpSO> config);
    /// A tap: places it, or offers the recharge.
    void Act();
    /// Not locked by the hangar.
    bool IsAvailable() const { return _config && !_lockImg->IsActive(); }
    Asset<PowerUpSO> Config() const { return _config; }
    /// Takes the bar's charge as it is now. A placement from the bar says nothing to the menu.
    void ReadCharge();

    void Describe(Fields& fields) override;

private:
    Ref<PowerUpTimer> Timer() const;
    void OnPowerUpCharged(const std::string& name);
    void ShowCharge(bool charged);

    Ref<Button> _btn;
    Ref<Image> _icon;
    Ref<Object> _lockImg;
    /// Over the button while it charges.
    Ref<Object> _disableCover;
    Asset<PowerUpSO> _config;
    bool _isActive = false;
};

/// The level's power-ups in a ring around a road cell. The duel bot places its own through it, without showing it.
class PowerUpContextMenu : public BaseContextMenu {
public:
    static inline Ref<PowerUpContextMenu> Instance;

    Ref<PathCell> Cell;

    /// Whether a tap on the road opens it: the level's power-ups go on roads, and the hangar has unlocked one.
    bool OffersRoads() const;
    void Open(Ref<PathCell> cell);
    void Close() override;
    /// Places it on `Cell`, if there is one, and restarts its charge. The player's placement closes the menu; the duel
    /// bot's leaves it as the player has it.
    void Create(bool player1, Asset<PowerUpSO> config);

    void Describe(Fields& fields) override;
    void OnCreated() override { Instance = this; }

private:
    void Init() override;

    std::vector<Ref<PowerUpContextMenuBtn>> _btns;
};

}  // namespace redoubt
