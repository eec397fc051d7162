#pragma once

#include <string>

#include "app/remote_config/game_remote_config.h"
#include "store/catalogue/iap_currency_item_type.h"

namespace redoubt {

/// "1d : 01h : 03m : 04s", without the days while there are none.
std::string TimeLeftText(TimeSpan left, bool withSeconds = true);

/// A remote sale of one product, as it stands now.
struct DiscountWindow : DiscountSale {
    bool IsActive() const;
    TimeSpan TimeSpanLeft() const;
    std::string TimeLeft() const { return TimeLeftText(TimeSpanLeft(), false); }
    /// The product's id, with the discount's suffix while the sale runs.
    std::string SoldAs(const std::string& id) const;
};

struct VipPassManager {
    static DiscountWindow Window() { return {GameRemoteConfig::GetVipPassDiscount()}; }
};

struct NoAdsManager {
    static DiscountWindow Window() { return {GameRemoteConfig::GetNoAdsDiscount()}; }
};

/// The remote sale of cash and token packs.
struct CurrencyDiscountManager {
    static bool IsActive();
    static std::string TimeLeft();
    /// The percentage for the pack at that position, from 0; it is 0 where the sale names no usable one.
    static int Discount(IAPCurrencyItemType type, int position);
};

}  // namespace redoubt
