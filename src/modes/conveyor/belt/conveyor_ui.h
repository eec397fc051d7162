#pragma once

#include <optional>

#include "engine/assets/template.h"
#include "modes/conveyor/belt/card_dealer.h"

namespace redoubt {

class Box;
class CardSwapButton;
class ConveyorItemUI;
struct ConveyorItemData;

/// The belt of cards at the left edge of a level. It deals them, hands the picked one to the tools that place it, and
/// takes it away once it is placed. The bag's cards go the same way, also in an endless run, where the belt is hidden.
class ConveyorUI : public Component {
public:
    static inline Ref<ConveyorUI> Instance;

    bool IsInitted = false;
    /// From the top.
    std::vector<Ref<ConveyorItemUI>> items;
    /// The bag bar fills it.
    std::vector<Ref<ConveyorItemUI>> itemsInBag;

    /// Deals the opening hand and starts the belt.
    void Init();
    const BeltRules& Rules() const { return _dealer.value().rules; }
    /// One more card rides up the belt.
    void Spawn();
    /// The next card, drawn so that it is not of the family of `ignored`.
    const ConveyorItemData& GetItem(ItemType ignored = ItemType::None);
    /// Puts a card at that place on the belt, or at its end.
    Ref<ConveyorItemUI> SpawnItem(const ConveyorItemData& data, int place);

    /// The tap of every card.
    void UseItem(int index, bool deselected, bool inBag);
    /// The picked card's item is on the board, so the card is spent.
    void OnPlaced();
    /// Lets go of the picked card and takes its markers off the board.
    void CancelPick();

    /// What the mirrors repeat; `None` until a card has been used.
    ItemType LastItem() const { return _lastItem; }
    /// Does nothing without a belt, or for a mirror.
    static void SetLastItem(ItemType kind);

    void ShowResetButton(bool shown);
    bool CanSwap() const;
    /// Begins or ends the choice of a card to swap; during the cool-down it offers to end that for tokens.
    void ResetButton();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void RemoveItem(int index);
    void RefreshIndexes();
    float CardPitch() const;
    void AddWaveOdds();

    /// For a mirror, the card that it repeats, which is null until there is one.
    const ConveyorItemData* ItemOf(const ConveyorItemUI& card) const;
    void OnTurretPlaced();
    void SpendFromBag(ItemType kind);
    void Remember(ItemType kind, int level);
    void Replace(int index);
    void SetResetState(bool on);

    Template<ConveyorItemUI> itemTemplate;
    Ref<Box> itemsParent;
    Ref<Object> content;
    Ref<CardSwapButton> resetButton;

    std::optional<CardDealer> _dealer;
    /// The markers of the picked turret card.
    Ref<Object> turretPointer;
    bool isInResetState = false;
    ItemType _lastItem = ItemType::None;
    int _lastItemLevel = 1;
};

}  // namespace redoubt
