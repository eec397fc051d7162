#pragma once

#include <string>

namespace redoubt {

/// Books the hangar's purchases into the player's record, and runs the deliveries. The caller has taken the price.
/// `name` is an item's key, `index` that of a root upgrade and `key` a `Delivery`'s. The game calls it through
/// `UpgradeManager`.
class UpgradeSystem {
public:
    static void BuyUpgrade(const std::string& name);
    static void BuySubUpgrade(const std::string& name, int index);
    static void BuyPowerUp(const std::string& name);

    // These refund nothing.
    static void SellUpgrade(const std::string& name);
    static void SellSubUpgrade(const std::string& name, int index);
    static void SellPowerUp(const std::string& name);

    /// Orders the next step of that root, or the root itself, or a power-up's next level.
    static void BuySubUpgradeWithDelivery(const std::string& name, int index, int minutes);
    /// For an advertisement. Like `EndDelivery`, it does nothing to a delivery that is not running.
    static void ReduceDeliveryTime(const std::string& key, int minutes);
    /// Ends all that are due, in whichever season they were ordered.
    static void CheckDeliveries();
    /// Hands it over now, due or not.
    static void EndDelivery(const std::string& key);
};

}  // namespace redoubt
