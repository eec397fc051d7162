#pragma once

#include <span>

#include "app/utilities/random_pickers.h"
#include "modes/conveyor/belt/belt_rules.h"

namespace redoubt {

struct ConveyorItemProbability;

/// Decides which card comes next in one level: those of the tutorial, then the fixed opening, then by chance.
class CardDealer {
public:
    CardDealer(const ConveyorConfig& config, const BeltRules& rules);

    /// The tutorial may end while the level runs.
    BeltRules rules;
    /// The cards dealt so far.
    int UsedItemsCounter = 0;

    /// A random card is not of the family of `ignored`, unless nothing else can be dealt.
    ItemType GetRandomItemType(bool canSpawnMirror, ItemType ignored = ItemType::None);
    /// Adds a wave's odds to the base weights, in place of those of the wave before.
    void AddWaveInfo(std::span<const ConveyorItemProbability> odds);

private:
    ItemType Draw(bool canSpawnMirror, ItemType ignored);
    bool MayDeal(ItemType kind, bool canSpawnMirror, ItemType ignored) const;

    const ConveyorConfig& _config;
    /// The three lists go by one position.
    std::vector<ItemType> Items;
    std::vector<int> weights;
    std::vector<int> _waveWeights;
    PoolRandom _pool;
};

}  // namespace redoubt
