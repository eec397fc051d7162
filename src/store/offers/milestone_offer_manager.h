#pragma once

namespace redoubt {

/// The chain of store items that the milestone offer hands out one after another. For now it only moves the player
/// along the chain; the remote chain, its window and its screens are still to come.
class MilestoneOfferManager {
public:
    /// The position of the item to be taken next.
    static int ItemIndex();
    /// After an item has been taken: the next one becomes the one to take.
    static void IncreaseItemIndex();
};

}  // namespace redoubt
