#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/signal.h"
#include "engine/scene/component.h"

namespace redoubt {

enum class PurchaseType;
enum class TimedSalePackSkinType;
struct IAPMilestoneOfferItemData;

/// One step of the running chain: the catalogue's item, and how and where it stands in this chain. A chain may name
/// an item twice; each step keeps its own place and payment.
struct MilestoneStep {
    const IAPMilestoneOfferItemData* item = nullptr;
    redoubt::PurchaseType purchaseType{};
    int itemIndex = 0;
};

/// The milestone offer: a chain of store items from remote configuration, taken one after another within a window,
/// each free, for a rewarded advertisement or for money. The player's place in the chain is saved with the chain's id;
/// a chain of a greater id starts from its first item.
class MilestoneOfferManager : public Component {
public:
    enum class ItemState { Locked, Active, Collected };

    /// After each item taken.
    static inline Signal<> OnItemCollected;

    /// Reads the chain from remote configuration, and starts it afresh if its id is new.
    static void RefreshData();
    static void UpdateProgression();
    /// After an item has been taken: the next one becomes the one to take.
    static void IncreaseItemIndex();
    /// The chain's steps whose items the catalogue holds, numbered over those.
    static std::vector<MilestoneStep> GetItemsData();
    static ItemState StateOf(const MilestoneStep& step);

    static bool IsActive();
    static TimeSpan TimeSpanLeft();
    static std::string TimeLeft();
    /// The position of the item to be taken next.
    static int ItemIndex();
    static TimedSalePackSkinType Skin();

    void OnCreated() override;
};

}  // namespace redoubt
