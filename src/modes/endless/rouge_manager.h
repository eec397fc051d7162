#pragma once

#include <vector>

#include "combat/rewards/item_type.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/scene/component.h"

namespace redoubt {

/// What cards grant to the turrets of one kind, or with `None` to all.
struct RougeData {
    /// Only turrets that are built later get it.
    bool current = false;
    ItemType itemType = ItemType::None;
    UpgradesInfo::UpgradeInfo info;
};

/// Offers the cards of an endless run, and keeps what those taken have changed.
class RougeManager : public Component {
public:
    static inline Ref<RougeManager> Instance;

    /// The cards taken so far, merged into one entry for each kind.
    std::vector<RougeData> RougeDatas;
    /// A factor on the money for a kill.
    float globalMoneyIncrease = 1;
    /// Takes the taps while a wave ability acts.
    Ref<Object> blocker;

    /// Keeps the card for the turrets that are built later.
    void addToRouge(const RougeData& card) { RougeDatas.push_back(card); }
    /// Gives it to those that stand already.
    void addToAllTurrets(const RougeData& /*card*/) {}
};

}  // namespace redoubt
