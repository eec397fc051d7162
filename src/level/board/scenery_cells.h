#pragma once

#include <vector>

#include "level/board/base_cell.h"

namespace redoubt {
class EmojiEffectPlayer;
}

// The cells that are only there to be seen.
namespace redoubt {

/// The base that the enemies make for. In the emoji event it laughs at every heart that it loses.
class HomeCell : public ListedCell<HomeCell> {
public:
    static inline std::vector<Ref<HomeCell>> AvailableHomes;

    redoubt::BaseType BaseType = redoubt::BaseType::None;

    HomeCell() : ListedCell(CellType::Base, AvailableHomes) {}

    Vec2 Center() const override { return Position(); }
    std::string GetTemplateID() const override { return CellPoolId(GetCellType(), BaseType); }
    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    OptionalRef<EmojiEffectPlayer> _mood;
};

/// The ground, tiled over any size.
class BackgroundCell : public ListedCell<BackgroundCell> {
public:
    static inline std::vector<Ref<BackgroundCell>> AvailableBackgrounds;

    redoubt::BackgroundType BackgroundType = redoubt::BackgroundType::None;

    BackgroundCell() : ListedCell(CellType::Background, AvailableBackgrounds) {}

    Vec2 Center() const override { return Position(); }
    std::string GetTemplateID() const override { return CellPoolId(GetCellType(), BackgroundType); }
    void Describe(Fields& fields) override;
};

/// A bridge. The layout's spans, not the cell, lift enemies onto it.
class BridgeCell : public ListedCell<BridgeCell> {
public:
    static inline std::vector<Ref<BridgeCell>> AvailableBridges;

    redoubt::BridgeType BridgeType = redoubt::BridgeType::None;

    BridgeCell() : ListedCell(CellType::Bridge, AvailableBridges) {}

    Vec2 Center() const override { return Position(); }
    std::string GetTemplateID() const override { return CellPoolId(GetCellType(), BridgeType); }
    void Describe(Fields& fields) override;
};

/// A tunnel's mouth. The layout's spans, not the cell, hide enemies.
class TunnelCell : public ListedCell<TunnelCell> {
public:
    static inline std::vector<Ref<TunnelCell>> AvailableTunnels;

    redoubt::TunnelType TunnelType = redoubt::TunnelType::None;

    TunnelCell() : ListedCell(CellType::Tunnel, AvailableTunnels) {}

    Vec2 Center() const override { return Position() + Vec2(0, Height() / 2); }
    std::string GetTemplateID() const override { return CellPoolId(GetCellType(), TunnelType); }
    void Describe(Fields& fields) override;
};

/// A decoration.
class MiscCell : public ListedCell<MiscCell> {
public:
    static inline std::vector<Ref<MiscCell>> AvailableMiscs;

    redoubt::MiscType MiscType = redoubt::MiscType::None;

    MiscCell() : ListedCell(CellType::Misc, AvailableMiscs) {}

    Vec2 Center() const override { return Position(); }
    std::string GetTemplateID() const override { return CellPoolId(GetCellType(), MiscType); }
    void Describe(Fields& fields) override;
};

}  // namespace redoubt
