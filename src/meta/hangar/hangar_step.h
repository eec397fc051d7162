#pragma once

#include <string>
#include <vector>

#include "meta/hangar/hangar_item_so.h"

namespace redoubt {

struct Season;

enum class HangarItemType { Turret, PowerUp };

/// One purchase in its place in a hangar, and how a player's record stands to it.
struct HangarStep {
    HangarItemType type = HangarItemType::Turret;
    std::string item;
    /// Always 0 for a power-up.
    int root = 0;
    /// Of a turret: 0 for the root upgrade itself, then its sub-upgrades from 1. Of a power-up: the level, from 0.
    int number = 0;
    const HangarItemSO::SubUpgrade* info = nullptr;

    /// In the order of the hangar's screen.
    static std::vector<HangarStep> AllOf(const HangarItemSO& item, HangarItemType type);

    bool IsSold(const Season& record) const;
    /// It is not sold, and all that must be bought before it is.
    bool IsNext(const Season& record) const;
    /// The player has come as far as its unlock level.
    bool IsUnlocked(const Season& record) const;
};

}  // namespace redoubt
