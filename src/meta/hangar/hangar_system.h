#pragma once

#include <cstdint>
#include <optional>

#include "meta/hangar/hangar_step.h"

namespace redoubt {

/// What the hangar's screen has selected: a turret, the list of power-ups or, as `None`, the list of extra powers.
enum class HangarItemTypes : uint8_t { None, Turret, PowerUp };

/// One purchase of a campaign hangar, as the offers weigh it.
struct HangarItemState {
    HangarItemType ItemType = HangarItemType::Turret;
    redoubt::PriceType PriceType = redoubt::PriceType::Money;
    int Amount = 0;
    bool Sold = false;
    bool Locked = false;
    int SeasonIndex = 0;
};

/// The selection of the hangar's screen, and what the campaign's hangars still have to sell. The game calls it through
/// `HangarManager`.
class HangarSystem {
public:
    static inline Asset<TurretSO> SelectedTurretSo;
    static inline const HangarItemSO::RootUpgrade* SelectedRootUpgrade = nullptr;

    static Asset<HangarItemSO> SelectedHangarItemSo() { return _selectedHangarItemSo; }
    static int SelectedUpgradeIndex() { return _selectedUpgradeIndex; }
    static HangarItemTypes HangarItemType() { return _hangarItemType; }
    /// The key of the selected turret or power-up; empty if there is none.
    static std::string SelectedHangarItemName();

    /// The two lists have no item.
    static void SelectHangarItem(Asset<HangarItemSO> item, HangarItemTypes hangarItemType);
    /// Either a turret with one of its root upgrades, or a power-up's item.
    static void SelectHangarUpgrade(Asset<TurretSO> turretSo, const HangarItemSO::RootUpgrade* rootUpgrade,
                                    Asset<HangarItemSO> hangarItemSo, int index);

    /// Of every season that the player has opened. It is worked out when first asked for after a reset.
    static const std::vector<HangarItemState>& HangarItemsState();
    static void ResetHangarState() { _hangarItemsState.reset(); }

private:
    static std::vector<HangarItemState> CalculateHangarState();

    static inline Asset<HangarItemSO> _selectedHangarItemSo;
    static inline int _selectedUpgradeIndex = 0;
    static inline HangarItemTypes _hangarItemType = HangarItemTypes::None;
    static inline std::optional<std::vector<HangarItemState>> _hangarItemsState;
};

}  // namespace redoubt
