#pragma once

#include <vector>

#include "combat/cell_menus/base_context_menu.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class PathCell;
struct PowerUpSO;

/// One power-up in the road's menu. It shares its charge with the bar.
class PowerUpContextMenuBtn : public Component {
public:
    void Setup(Asset<PowerUpSO> config);
    /// A tap: places it, or offers the recharge.
    void Act();

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    bool IsCharged() const;

    Ref<Button> _btn;
    Ref<Image> _icon;
    Ref<Object> _lockImg;
    Asset<PowerUpSO> _config;
};

/// The level's power-ups in a ring around a road cell. The duel bot places its own through it, without showing it.
class PowerUpContextMenu : public BaseContextMenu {
public:
    static inline Ref<PowerUpContextMenu> Instance;

    Ref<PathCell> Cell;

    void Open(Ref<PathCell> cell);
    void Close() override;
    /// Places it on `Cell`, if there is one, and restarts its charge.
    void Create(bool player1, Asset<PowerUpSO> config);

    void Describe(Fields& fields) override;
    void OnCreated() override { Instance = this; }

private:
    void Init() override;

    std::vector<Ref<PowerUpContextMenuBtn>> _btns;
};

}  // namespace redoubt
