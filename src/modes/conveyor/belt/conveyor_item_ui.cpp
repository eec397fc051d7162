/*
 * Shows one card and turns a tap into a call of the action its owner passed to Init. The picked
 * card is held in one static reference shared by belt and bag, so picking a card in one lets go of
 * a card in the other. Init has to come before the other calls, because the look of a card depends
 * on Data.
 */
#include "modes/conveyor/belt/conveyor_item_ui.h"

#include <utility>

#include "app/game/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "modes/conveyor/conveyor_item_data.h"

namespace redoubt {

REGISTER_COMPONENT(ConveyorItemUI);
REGISTER_COMPONENT(ConveyorItemInBag);

void ConveyorItemUI::Describe(Fields& fields) {
    FIELDS(animator, Background, Icon, Icon2, Title, LevelObj, Level, btn);
}

void ConveyorItemUI::OnCreated() {
    btn->Clicked.Connect(this, &ConveyorItemUI::Use);
}

void ConveyorItemUI::Init(const ConveyorItemData& data, bool inBag, UseAction action) {
    // Set first, because IsMirror and Deselect below read it.
    Data = &data;
    isInBag = inBag;
    useAction = std::move(action);
    Host().SetName(NameOf(data.Type));
    Title->SetKey(data.Name);
    Icon->SetPicture(data.GetSprite());
    Icon2->SetPicture(data.GetSprite());
    Icon2->SetActive(IsMirror());
    // A mirror has no level of its own, and Reflect gives it one once there is a turret to repeat.
    SetLevel(IsMirror() ? 0 : ConveyorItemData::LevelOf(data.Type));
    Deselect();
}

bool ConveyorItemUI::IsMirror() const {
    return Data->Type == ItemType::Mirror;
}

void ConveyorItemUI::SetLevel(int level) {
    _level = level;
    LevelObj->SetActive(level > 0);
    Level->SetNumber(level);
}

void ConveyorItemUI::Reflect(const ConveyorItemData& repeated, int level) {
    // Icon2 is left alone and goes on showing the mirror's sign.
    Icon->SetPicture(repeated.GetIcon());
    SetLevel(ConveyorItemData::IsTurret(repeated.Type) ? level : 0);
}

void ConveyorItemUI::Use() {
    // Has to be read before ClearSelection empties the reference.
    const bool deselected = _selected.Get() == this;
    ClearSelection();
    if (!deselected) Select();
    // Runs last, so the owner already finds the new selection in place and may clear it again, as
    // ConveyorUI does when it refuses a turret or swaps the card.
    useAction(Index, deselected, isInBag);
}

void ConveyorItemUI::ClearSelection() {
    // The reference is emptied before the card is reset. With nothing picked this does nothing.
    if (const auto card = std::exchange(_selected, nullptr)) card->Deselect();
}

void ConveyorItemUI::Select() {
    _selected = this;
    Background->SetColor(Rgb(0x00ff00));
    animator->SetFlag("picked", true);
}

void ConveyorItemUI::Deselect() {
    // Golden cards are tinted in the conveyor mode alone; elsewhere they look like the rest.
    const bool golden =
        ConveyorItemData::IsGolden(Data->Type) && GameManager::CurrentContentMode() == ContentMode::ConveyorMode;
    Background->SetColor(golden ? Rgb(0xffeb04) : Colors::kWhite);
    animator->SetFlag("picked", false);
}

void ConveyorItemUI::SetHighlighted(bool on) {
    animator->SetFlag("highlighted", on);
}

void ConveyorItemUI::ScaleAnimation() {
    animator->Trigger("scale");
}

void ConveyorItemUI::SlideUp(float distance, float speed) {
    // A slide still under way is stopped where it is, and the new one adds its distance to what
    // was left.
    Tween::CancelAll(this);
    const float start = Host().LocalPosition().y - distance;
    Host().SetLocalPosition({0, start});
    // The time follows from the way to go, so the speed must not be zero. A card at -40 that is
    // moved down by 100 starts at -140 and takes 0.7 seconds at speed 200.
    Tween::MoveLocalY(this, 0, std::abs(start) / speed).With(Ease::OutSine);
}

void ConveyorItemInBag::Describe(Fields& fields) {
    FIELDS(item, count);
}

}  // namespace redoubt
