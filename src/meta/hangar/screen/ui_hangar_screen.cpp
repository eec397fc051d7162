/*
 * Runs the hangar screen as a chain of taps from left to right. Opening it builds the column of
 * tiles and presses the first; a tile fills the upgrade column or the extra powers, and an upgrade
 * button passes its steps to ShowSteps, which lays out the cards. The buttons come from a pool, so
 * a container is emptied before it is filled again, and all four are emptied when the screen is
 * switched off. Cards report the next step to buy through an event, and the screen scrolls the
 * strip to it.
 */
#include "meta/hangar/screen/ui_hangar_screen.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/pools/lent_children.h"
#include "app/resources/common_resource_manager.h"
#include "base/numbers.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "meta/hangar/arsenal/arsenal_manager.h"
#include "meta/hangar/hangar_manager.h"
#include "meta/hangar/notification_badge_calculator.h"
#include "meta/hangar/screen/hangar_extra_power_btn.h"
#include "meta/hangar/screen/hangar_items.h"
#include "meta/hangar/screen/hangar_sub_upgrade_btn.h"
#include "meta/hangar/screen/hangar_upgrade_btn.h"
#include "meta/hangar/upgrade_manager.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "store/offers/offer_pack_manager.h"

namespace redoubt {

namespace {

/// From one card of the strip to the next.
constexpr float kCardPitch = 348;

}  // namespace

REGISTER_COMPONENT(UIHangarScreen);

void UIHangarScreen::Describe(Fields& fields) {
    FIELDS(_itemsContainer, _upgradeContainer, _subUpgradeContainer, _extraPowerContainer, _subUpgradeScrollRect);
    FIELDS(_upgradeView, _subUpgradeView, _extraPowerView, _backButton, _powerUpsInfo);
    FIELDS(_itemInformation, _itemInformationImage, _itemInformationTitle, _itemInformationDesc);
}

void UIHangarScreen::OnCreated() {
    _backButton->Clicked.Connect(this, &UIHangarScreen::Close);
}

void UIHangarScreen::OnActivated() {
    // Deliveries are checked before the badges and tiles are built, so that both are drawn from
    // the record as it stands afterwards.
    UpgradeManager::CheckDeliveries();
    NotificationBadgeCalculator::RefreshIfPresent();
    CreateTiles();
    // Opens the first section as a tap would. That is the first turret, or the power-ups if there
    // are no turrets.
    PressChild(_itemsContainer, 0);
    EventManager::SubscribeWhileActive(EventKeys::ON_MOVE_SUB_UPGRADE_CONTAINER, this, &UIHangarScreen::OnNextStep);
    LogManager::EnteringPage(LogKeys::UPGRADE_PAGE);
}

void UIHangarScreen::Initialize() {
    OfferPackManager::ShowBestOffer(OfferPackScreen::HangarScreen);
}

void UIHangarScreen::OnCloseStarted() {
    if (ArsenalManager::Instance) ArsenalManager::Instance->setUp();
}

// OnActivated builds the tiles anew each time, so any left here would appear twice at the next
// opening.
void UIHangarScreen::OnDeactivated() {
    for (const Ref<Object>& container :
         {_itemsContainer, _upgradeContainer, _subUpgradeContainer, _extraPowerContainer}) {
        ReturnChildrenToPool(container);
    }
}

void UIHangarScreen::CreateTiles() {
    int index = 0;
    // Tutorial ids follow the order of the list: the first turret is "hangar_0", the second
    // "hangar_1". Each callback keeps its own copy of the config, because the loop variable is
    // gone by the time of the tap.
    for (const EachHangarItem& turret : HangarManager::GetCurrentHangarTurrets()) {
        PoolObjectManager::GetObject<HangarItem>(PoolIds::HANGAR_ITEM, _itemsContainer)
            ->Setup(
                turret.Config, [this, item = turret.Config] { ShowTurret(item); }, "hangar_" + std::to_string(index++));
    }
    PoolObjectManager::GetObject<HangarPowerUpItem>(PoolIds::HANGAR_POWER_UP_ITEM, _itemsContainer)
        ->Initialize([this] { ShowPowerUps(); }, "hangar_powerup");
    PoolObjectManager::GetObject<HangarExtraPowerItem>(PoolIds::HANGAR_EXTRA_POWER_ITEM, _itemsContainer)
        ->Initialize([this] { ShowExtraPowers(); });
}

// An index past the end does nothing. OnClicked is virtual, so the press lights the button and
// runs its callback just like a real tap.
void UIHangarScreen::PressChild(Ref<Object> container, int index) {
    if (index < container->ChildCount()) container->Child(index).Get<HnagerBtnBase>()->OnClicked();
}

// Goes through the tile's own OnClicked, so the highlight and the content change together. A
// turret with no tile in the column leaves the screen as it is.
void UIHangarScreen::SelectTurret(Asset<TurretSO> turret) {
    for (const Ref<HangarItem>& item : _itemsContainer->GetAllInChildren<HangarItem>()) {
        if (item->CanSelectHangarItem(turret)) return item->OnClicked();
    }
}

void UIHangarScreen::ShowTurret(Asset<HangarItemSO> item) {
    HangarManager::SelectHangarItem(item, HangarItemTypes::Turret);
    // Also empties the upgrade column, so it has to come before the loop that fills it.
    ShowInformation(item->Info);
    for (int root = 0; root < SizeOf(item->Upgrades); ++root) {
        PoolObjectManager::GetObject<HangarUpgradeBtn>(PoolIds::HANGAR_UPGRADE_BTN, _upgradeContainer)
            ->Setup(std::bind_front(&UIHangarScreen::ShowSteps, this), item, root,
                    "UpgradeItem" + std::to_string(root));
    }
}

void UIHangarScreen::ShowPowerUps() {
    HangarManager::SelectHangarItem(nullptr, HangarItemTypes::PowerUp);
    ShowInformation(_powerUpsInfo);
    for (const EachHangarItem& powerUp : HangarManager::GetCurrentHangarPowerUps()) {
        PoolObjectManager::GetObject<HangarUpgradeBtn>(PoolIds::HANGAR_UPGRADE_BTN, _upgradeContainer)
            ->Setup(std::bind_front(&UIHangarScreen::ShowSteps, this), powerUp.Config);
    }
}

// Uses a container of its own, so the upgrade column keeps its buttons, out of sight, until
// another tile is tapped.
void UIHangarScreen::ShowExtraPowers() {
    HangarManager::SelectHangarItem(nullptr, HangarItemTypes::None);
    ReturnChildrenToPool(_extraPowerContainer);
    ShowView(_extraPowerView);
    // In conveyor mode the list comes from that mode's config and each button gets the card type
    // it adds. Elsewhere the type is None, and the button decides from the mode whether it can
    // sell.
    const bool sellsCards = GameManager::CurrentContentMode() == ContentMode::ConveyorMode;
    const std::vector<Asset<ExtraPowerInfoSO>> powers =
        sellsCards ? CommonResourceManager::ConveyorModeConfig()->availableHangarItems
                   : ExtraPowerManager::ExtraPowers();
    for (const Asset<ExtraPowerInfoSO>& power : powers) {
        PoolObjectManager::GetObject<HangarExtraPowerBtn>(PoolIds::HANGAR_EXTRA_POWER_BTN, _extraPowerContainer)
            ->Setup(power, sellsCards ? power->Type : ItemType::None);
    }
}

// Common start for turrets and power-ups. The step cards of the previous item are only hidden
// here; they go back to the pool at the next ShowSteps or when the screen is switched off.
void UIHangarScreen::ShowInformation(const HangarItemSO::BaseInfo& info) {
    ReturnChildrenToPool(_upgradeContainer);
    ShowView(_itemInformation);
    _itemInformationImage->SetPicture(info.Image);
    _itemInformationTitle->SetKey(info.Title);
    _itemInformationDesc->SetKey(info.Description);
}

void UIHangarScreen::ShowSteps(const std::vector<HangarStep>& steps) {
    ReturnChildrenToPool(_subUpgradeContainer);
    ShowView(_subUpgradeView);
    // Starts from the first card. If no step is next, as when all are sold, no event moves the
    // strip and it stays here.
    MoveSubUpgradeContainerToItemIndex(0);
    // Setting up the card that is next fires the move event from inside the loop. The flag makes
    // OnNextStep jump there at once, since a glide would need a strip that is already filled and
    // laid out.
    _isSettingUpSteps = true;
    for (const HangarStep& step : steps) {
        PoolObjectManager::GetObject<HangarSubUpgradeBtn>(PoolIds::HANGAR_SUB_UPGRADE_BTN, _subUpgradeContainer)
            ->Setup(step);
    }
    _isSettingUpSteps = false;
    // Or the scroll view would hold the strip to the length that it had before.
    Box::Of(*_subUpgradeContainer).LayOutNow();
}

// Only one of the three views is open at a time. The upgrade column stays beside the information
// and the steps, and is hidden for the extra powers.
void UIHangarScreen::ShowView(Ref<Object> view) {
    // Also the one that stays, so that it makes its entrance again.
    for (const Ref<Object>& each : {_itemInformation, _subUpgradeView, _extraPowerView}) each->SetActive(false);
    view->SetActive(true);
    _upgradeView->SetActive(view != _extraPowerView);
}

// The index is a step number used as a child position, so the cards must lie in the container in
// step order, starting from 0.
void UIHangarScreen::OnNextStep(int index) {
    if (_isSettingUpSteps) return MoveSubUpgradeContainerToItemIndex(index);
    // After a purchase the strip stays put while the next card is in full view, so that the card just bought is not
    // pushed half out of sight; otherwise it glides just far enough to show the next one whole.
    if (index < _subUpgradeContainer->ChildCount()) {
        _subUpgradeScrollRect->GlideIntoView(_subUpgradeContainer->Child(index));
    }
}

// Places the strip so that the given card comes first. Index 2 gives an offset of -696, or 696
// when mirrored.
void UIHangarScreen::MoveSubUpgradeContainerToItemIndex(int index) {
    // The strip runs the other way in a right-to-left language, so it moves the other way to show a later card.
    const float pitch = Box::Of(*_subUpgradeContainer).IsMirrored() ? kCardPitch : -kCardPitch;
    // Ends any scrolling still under way, which would otherwise carry the strip on from the new
    // position.
    _subUpgradeScrollRect->StopMovement();
    _subUpgradeScrollRect->SetContentPosition(
        {static_cast<float>(index) * pitch, _subUpgradeContainer->LocalPosition().y});
}

}  // namespace redoubt
