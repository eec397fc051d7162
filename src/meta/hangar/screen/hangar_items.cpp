/*
 * Implements the tiles that open the hangar's sections. Each tile is given a callback when it is
 * set up, and a tap first lights the tile through the base class and then runs that callback. The
 * turret and power-up tiles also carry a badge, which follows the notification event while they
 * are active.
 */
#include "meta/hangar/screen/hangar_items.h"

#include "app/events/event_manager.h"
#include "app/pools/lent_children.h"
#include "base/numbers.h"
#include "engine/ui/image.h"
#include "meta/hangar/notification_badge_calculator.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

constexpr Color kUnlitColor{0.3f, 0.3f, 0.3f, 1};

}  // namespace

REGISTER_COMPONENT(HangarItem);
REGISTER_COMPONENT(HangarPowerUpItem);
REGISTER_COMPONENT(HangarExtraPowerItem);

// The callback must have been set by Setup or Initialize before the first tap, because calling an
// empty std::function throws.
void HangarTile::OnClicked() {
    HnagerBtnBase::OnClicked();
    _onClicked();
}

void HangarItem::Describe(Fields& fields) {
    HangarTile::Describe(fields);
    FIELDS(_img, _lightsContainer, _badge);
}

void HangarItem::Setup(Asset<HangarItemSO> info, std::function<void()> onHangarItemClicked,
                       const std::string& tutorialId) {
    _info = info;
    _onClicked = std::move(onHangarItemClicked);
    Host().SetName(info->Name());
    SetTutorialIds(tutorialId, _backImg->Host());
    _img->SetPicture(info->Info.Image);
    Refresh();
    // The event subscribed to below reports later changes only, so the badge has to be set once by
    // hand.
    SetBadge();
    EventManager::SubscribeWhileActive(EventKeys::ON_NOTIFICATION_BADGE_REFRESHED, this, &HangarItem::SetBadge);
}

// Returns the old lights before borrowing new ones, or every refresh would lengthen the row.
// Lights are lit from the left by count: with 4 root upgrades and 2 owned, lights 0 and 1 are
// white and 2 and 3 are dim.
void HangarItem::Refresh() {
    ReturnChildrenToPool(_lightsContainer);
    const int owned = SizeOf(GameProgressManager::GetHangarTurretUpgrades(_info->Name()));
    for (int root = 0; root < SizeOf(_info->Upgrades); ++root) {
        const auto light = PoolObjectManager::GetObject<Image>(PoolIds::HANGAR_ITEM_LIGHT, _lightsContainer);
        light->SetColor(root < owned ? Colors::kWhite : kUnlitColor);
    }
}

void HangarItem::SetBadge() {
    _badge->SetActive(NotificationBadgeCalculator::IsTurretMarked(_info->Name()));
}

// The lights are on loan from the pool, so they go back as soon as the tile is switched off. Setup
// or Refresh borrows them again.
void HangarItem::OnDeactivated() {
    ReturnChildrenToPool(_lightsContainer);
}

void HangarPowerUpItem::Describe(Fields& fields) {
    HangarTile::Describe(fields);
    FIELDS(_badge);
}

void HangarPowerUpItem::Initialize(std::function<void()> onHangarPowerUpItemClicked, const std::string& tutorialId) {
    _onClicked = std::move(onHangarPowerUpItemClicked);
    SetTutorialIds(tutorialId, _backImg->Host());
    SetBadge();
    EventManager::SubscribeWhileActive(EventKeys::ON_NOTIFICATION_BADGE_REFRESHED, this, &HangarPowerUpItem::SetBadge);
}

void HangarPowerUpItem::SetBadge() {
    _badge->SetActive(NotificationBadgeCalculator::IsAnyPowerUpMarked());
}

void HangarExtraPowerItem::Describe(Fields& fields) {
    HangarTile::Describe(fields);
    FIELDS(_closedImg, _openedImg);
}

void HangarExtraPowerItem::ActiveInGroup() {
    HangarTile::ActiveInGroup();
    SetOpen(true);
}

void HangarExtraPowerItem::InactiveInGroup() {
    HangarTile::InactiveInGroup();
    SetOpen(false);
}

// Exactly one of the two pictures shows at a time, and the group callbacks above switch them as
// the tile gains or loses the selection.
void HangarExtraPowerItem::SetOpen(bool isOpen) {
    _closedImg->SetActive(!isOpen);
    _openedImg->SetActive(isOpen);
}

}  // namespace redoubt
