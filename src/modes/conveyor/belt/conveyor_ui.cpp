/*
 * Runs the life of a card: the dealer names a kind, SpawnItem shows it, a tap reaches UseItem, and
 * the item is offered on the board. A placed turret comes back through OnTurretPlaced, while
 * powers report to OnPlaced, which removes the card from the belt or takes it from the bag's
 * stock. Init creates the dealer, so it has to run before anything that draws or reads the rules.
 * The last used card is remembered for the mirrors, and in the swap state a tap on the belt
 * replaces the card instead of using it.
 */
#include "modes/conveyor/belt/conveyor_ui.h"

#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "base/numbers.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "liveops/tutorials/tutorial_object_id.h"
#include "modes/conveyor/belt/card_swap_button.h"
#include "modes/conveyor/belt/card_tools.h"
#include "modes/conveyor/belt/conveyor_item_ui.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/endless/endless_gamemode_manager.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(ConveyorUI);

namespace {

const ConveyorConfig& BeltCards() {
    return *CommonResourceManager::ConveyorConfig();
}

}  // namespace

void ConveyorUI::Describe(Fields& fields) {
    FIELDS(itemTemplate, itemsParent, content, resetButton);
}

void ConveyorUI::OnCreated() {
    Instance = this;
    resetButton->Get<Button>()->Clicked.Connect(this, &ConveyorUI::ResetButton);
}

void ConveyorUI::Init() {
    // Comes first, because the draws and Rules() below need the dealer.
    _dealer.emplace(BeltCards(), BeltRules::InForce(BeltCards()));
    WaveSpawner::OnWaveStarted.Connect(Activation(), [this](int) { AddWaveOdds(); });
    content->SetActive(true);
    for (int card = 0; card < BeltCards().InitialCount; ++card) SpawnItem(GetItem(), card);
    resetButton->Init(Rules());
    // Set last: ConveyorTimer waits for this flag before it reads the rules and deals.
    IsInitted = true;
}

void ConveyorUI::AddWaveOdds() {
    const WaveSpawner& spawner = *WaveSpawner::Instance;
    // Before the first wave the index is negative, and the odds of wave 0 apply.
    const Wave& wave =
        spawner.CurrentWaveIndex() < 0 ? LevelManager::Instance->Config->Waves.at(0) : spawner.CurrentWave();
    _dealer->AddWaveInfo(wave.ConveyorBeltProbabilities);
}

const ConveyorItemData& ConveyorUI::GetItem(ItemType ignored) {
    // Renewed for each draw, as a tutorial may have been completed or a card unlocked since the
    // last one.
    _dealer->rules = BeltRules::InForce(BeltCards());
    // A mirror may be drawn once there is a card to repeat. The lookup finds an entry because the
    // kinds come from this configuration, and Validate checks the opening lists.
    return *BeltCards().GetItemByType(_dealer->GetRandomItemType(_lastItem != ItemType::None, ignored));
}

Ref<ConveyorItemUI> ConveyorUI::SpawnItem(const ConveyorItemData& data, int place) {
    const Ref<ConveyorItemUI> card = itemTemplate.Create(&itemsParent->Host());
    card->Init(data, false, std::bind_front(&ConveyorUI::UseItem, this));
    // The draw has already advanced the counter, so the first card of the opening hand gets the
    // number 1.
    card->Get<TutorialObjectID>()->id = "ConveyorItemUI_" + std::to_string(_dealer->UsedItemsCounter);
    // Lowers higher levels to 1 and leaves 0, a card without a badge, as it is.
    if (Rules().dealsOnlyFirstLevel) card->SetLevel(std::min(card->GetLevel(), 1));
    if (card->IsMirror() && ItemOf(*card)) card->Reflect(*ItemOf(*card), _lastItemLevel);
    // A card dealt while the player is choosing one to swap has to tremble like its neighbours.
    card->SetHighlighted(isInResetState);

    // Taking the sibling index of the card now at that place puts the new one before it. This must
    // precede the insertion, after which items[place] is the new card itself.
    if (place < SizeOf(items)) card->Host().SetSiblingIndex(items[place]->Host().SiblingIndex());
    items.insert(items.begin() + place, card);
    RefreshIndexes();
    return card;
}

void ConveyorUI::Spawn() {
    // Measured before the new card joins the list. With a height of 800 and three cards of 150, it
    // starts 350 below its place.
    const float freeLength = itemsParent->Height() - static_cast<float>(items.size()) * CardPitch();
    SpawnItem(GetItem(), SizeOf(items))->SlideUp(freeLength, BeltCards().CardAnimationSpeed);
}

float ConveyorUI::CardPitch() const {
    return itemTemplate->Get<Box>()->WantedHeight(0);
}

void ConveyorUI::RemoveItem(int index) {
    items.at(index)->Host().Destroy();
    items.erase(items.begin() + index);
    RefreshIndexes();
}

void ConveyorUI::RefreshIndexes() {
    // Taps report a card by Index, so this follows each insertion and removal, or the wrong card
    // would be used.
    for (int index = 0; index < SizeOf(items); ++index) items[index]->Index = index;
}

const ConveyorItemData* ConveyorUI::ItemOf(const ConveyorItemUI& card) const {
    return card.IsMirror() ? BeltCards().GetItemByType(_lastItem) : card.Data;
}

void ConveyorUI::UseItem(int index, bool deselected, bool inBag) {
    // A bag card cannot be swapped: tapping one ends the choice below and uses the card as usual.
    if (isInResetState && !inBag) return Replace(index);
    SetResetState(false);
    // Clears the markers of the card picked before, also when this tap only let go of it.
    CardTools::PutAway(turretPointer);
    const ConveyorItemData* item = ItemOf(*(inBag ? itemsInBag : items).at(index));
    // The item is null for a mirror while no card has been used.
    if (deselected || !item) return;
    // A turret from the bag counts towards an endless run's cap as a built one does.
    if (ConveyorItemData::IsTurret(item->Type) && EndlessGamemodeManager::RefuseAtCap())
        return ConveyorItemUI::ClearSelection();
    turretPointer = CardTools::Offer(*item, std::bind_front(&ConveyorUI::OnTurretPlaced, this));
}

void ConveyorUI::CancelPick() {
    CardTools::PutAway(turretPointer);
    ConveyorItemUI::ClearSelection();
}

void ConveyorUI::OnTurretPlaced() {
    CardTools::PutAway(turretPointer);
    const Ref<ConveyorItemUI> card = ConveyorItemUI::Selected();
    if (!card) return;
    const ConveyorItemData& item = *ItemOf(*card);
    // A mirror places its turret at the level of the card it repeats. Item and level are read here
    // because OnPlaced destroys a belt card; the item itself belongs to the configuration and
    // stays valid.
    const int level = card->IsMirror() ? _lastItemLevel : card->GetLevel();
    CardTools::EquipLastTurret(item, level);
    OnPlaced();
    Remember(item.Type, level);
}

void ConveyorUI::OnPlaced() {
    const Ref<ConveyorItemUI> card = ConveyorItemUI::Selected();
    if (!card) return;
    // Done before the card is destroyed, while it can still be reset.
    ConveyorItemUI::ClearSelection();
    // The stock is charged for the card itself, so a mirror costs a mirror and not the card it
    // repeats.
    if (card->IsInBag()) return SpendFromBag(card->Data->Type);

    // Copied because the card is gone after RemoveItem. If card 1 of 0 to 3 is spent, the former 2
    // and 3 become 1 and 2 and ride up by one card's height.
    const int gap = card->Index;
    RemoveItem(gap);
    for (int index = gap; index < SizeOf(items); ++index)
        items[index]->SlideUp(CardPitch(), BeltCards().CardAnimationSpeed);
}

void ConveyorUI::SpendFromBag(ItemType kind) {
    // Endless runs and the conveyor mode keep separate stocks of saved cards.
    GameManager::CurrentContentMode() == ContentMode::Endless ? GameStateManager::AddEndlessModeCards(kind, -1)
                                                              : GameStateManager::AddConveyorModeCards(kind, -1);
    CardTools::RestBag();
}

void ConveyorUI::SetLastItem(ItemType kind) {
    // The caller knows no level, so the remembered one is kept.
    if (Instance) Instance->Remember(kind, Instance->_lastItemLevel);
}

void ConveyorUI::Remember(ItemType kind, int level) {
    // Ignoring mirrors keeps a mirror from repeating a mirror. An unchanged card and level need no
    // redraw.
    if (kind == ItemType::Mirror || (kind == _lastItem && level == _lastItemLevel)) return;
    _lastItem = kind;
    _lastItemLevel = level;
    for (const Ref<ConveyorItemUI>& card : items) {
        // The kind may come from outside this belt, and then there is no entry to show.
        if (!card->IsMirror() || !ItemOf(*card)) continue;
        card->Reflect(*ItemOf(*card), level);
        card->ScaleAnimation();
    }
}

void ConveyorUI::ShowResetButton(bool shown) {
    resetButton->SetActive(shown);
}

bool ConveyorUI::CanSwap() const {
    return !resetButton->IsResetTimerActive();
}

void ConveyorUI::ResetButton() {
    if (!CanSwap()) return resetButton->OfferRecharge();
    // The pick is dropped first, so that its markers do not stay on the board during the choice. A
    // second press ends the choice.
    CancelPick();
    SetResetState(!isInResetState);
}

void ConveyorUI::SetResetState(bool on) {
    isInResetState = on;
    resetButton->ShowChoosing(on);
    for (const Ref<ConveyorItemUI>& card : items) card->SetHighlighted(on);
}

void ConveyorUI::Replace(int index) {
    // Read before RemoveItem destroys the card. It keeps a random replacement out of the same
    // family where another can be dealt.
    const ItemType replaced = items.at(index)->Data->Type;
    // The tap that led here has already picked this card, so the selection is cleared before the
    // card goes.
    CancelPick();
    // Ends the choice before the new card is made, which would otherwise start out trembling.
    SetResetState(false);
    RemoveItem(index);
    SpawnItem(GetItem(replaced), index)->ScaleAnimation();
    resetButton->CountSwap();
}

}  // namespace redoubt
