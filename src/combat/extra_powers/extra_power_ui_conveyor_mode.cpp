/*
 * Shows the saved cards as a folding bag and locks it for a time after `SetTimer`. `Init` rebuilds
 * the cards from the record and hands them to the belt's `itemsInBag`, so the bag and the
 * `ConveyorUI` share one list. The lock is a count of ticks: while `_timer` is below
 * `_coolDownTick`, the toggle ignores taps.
 */
#include "combat/extra_powers/extra_power_ui_conveyor_mode.h"

#include <functional>
#include <vector>

#include "app/game/content_mode.h"
#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "base/color.h"
#include "base/format.h"
#include "base/numbers.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/extra_powers/folding_bar.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "modes/conveyor/belt/conveyor_item_ui.h"
#include "modes/conveyor/belt/conveyor_ui.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/conveyor/conveyor_item_data.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/conveyor/mode_cards.h"
#include "modes/endless/endless_data.h"
#include "state/game_state_manager.h"
#include "state/record/game_state.h"

namespace redoubt {

namespace {

// The most width the shelf may take, however many cards it holds.
constexpr float kWidestShelf = 516;

/// Null outside the two modes that have a bag.
const std::vector<ModeCards>* SavedCards() {
    const GameState& state = *GameStateManager::State;
    if (GameManager::CurrentContentMode() == ContentMode::ConveyorMode) return &state.ConveyorMode->cards;
    const bool isEndlessRun = TurretTrade::IsEndless() && GameManager::MainMode != MainMode::Train;
    // An endless level played in the train mode has no bag, nor has an endless mode without a
    // saved run.
    return isEndlessRun && state.Endless ? &state.Endless->cards : nullptr;
}

const ConveyorConfig& BagCatalogue() {
    return *CommonResourceManager::ConveyorConfig();
}

}  // namespace

REGISTER_COMPONENT(ExtraPowerUiConveyorMode);

void ExtraPowerUiConveyorMode::Describe(Fields& fields) {
    FoldingBar::Describe(fields);
    FIELDS(_itemTemplate, myTimerImage);
}

void ExtraPowerUiConveyorMode::OnCreated() {
    FoldingBar::OnCreated();
    Instance = this;
}

void ExtraPowerUiConveyorMode::Init() {
    const Ref<ConveyorUI> belt = ConveyorUI::Instance;
    // With no bag or no belt, the whole bar is hidden and nothing is built.
    if (!SavedCards() || !belt) return SetActive(false);
    // Emptied together with the container, since the list refers to the cards that are about to be
    // destroyed.
    belt->itemsInBag.clear();
    _container->DestroyChildren();
    for (const ModeCards& stack : *SavedCards()) {
        const ConveyorItemData* data = ConveyorItemData::FindByType(stack.type, BagCatalogue());
        // Unknown types and used-up stacks get no card.
        if (!data || stack.count <= 0) continue;
        const Ref<ConveyorItemInBag> card = _itemTemplate.Create(_container);
        card->Host().SetName(NameOf(stack.type));
        card->item->Init(*data, true, std::bind_front(&ConveyorUI::UseItem, belt.Get()));
        // Taken before the card is added, so it is the card's own place in `itemsInBag`. Skipped
        // stacks leave no gap: known types with counts of 2, 0 and 1 give the indices 0 and 1.
        card->item->Index = SizeOf(belt->itemsInBag);
        card->count->SetText(Format("{0}x", stack.count));
        belt->itemsInBag.push_back(card->item);
    }
    // The shelf takes taps, so it covers no more of the board than its cards do.
    Box& shelf = *_scrollView->Get<Box>();
    // Cards that want a width of 300 get 300, and those that want 700 get 516.
    shelf.SetSize({std::min(_container->Get<Box>()->WantedWidth(), kWidestShelf), shelf.Height()});
}

// A card picked from the bag would be out of sight once it is folded, so the pick is dropped. A
// pick from the belt is kept.
void ExtraPowerUiConveyorMode::OnFolded() {
    const Ref<ConveyorItemUI> picked = ConveyorItemUI::Selected();
    if (picked && picked->IsInBag()) ConveyorUI::Instance->CancelPick();
}

void ExtraPowerUiConveyorMode::SetTimer(int cooldown) {
    _coolDownTick = cooldown;
    _timer = 0;
    // `Fold` doesn't ask `IsLocked`, so it still works although the lock has already begun. A
    // cooldown of 0 folds the bag and leaves it unlocked.
    Fold();
    ShowLock();
}

void ExtraPowerUiConveyorMode::Tick() {
    if (!IsLocked()) return;
    ++_timer;
    // Drawn after the count goes up, so the tick that ends the lock also clears its look. With a
    // cooldown of 100, the 100th tick brings `_timer` to 100, and the picture goes away.
    ShowLock();
}

void ExtraPowerUiConveyorMode::ShowLock() {
    myTimerImage->SetActive(IsLocked());
    // The fill grows with the time that has passed: 25 ticks of 100 give 0.25. It is set only
    // while locked, when the cooldown is above zero, so there is no division by zero.
    if (IsLocked()) myTimerImage->SetFill(static_cast<float>(_timer) / static_cast<float>(_coolDownTick));
    _toggleImg->SetColor(IsLocked() ? Colors::kBlack.WithAlpha(0.5f) : Colors::kWhite);
}

}  // namespace redoubt
