#pragma once

#include <string>

namespace redoubt {

/// The daily offers of the store, drawn for a window of time. For now it only remembers what was taken in this
/// window; the drawing of the sets is still to come.
class TimedOfferPacksManager {
public:
    /// Begins the present window if none runs. Does nothing the second time.
    static void Init();
    static bool IsInited();
    static void AddPurchasedItem(const std::string& id);
    static bool IsPurchased(const std::string& id);
};

}  // namespace redoubt
