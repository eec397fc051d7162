/*
 * Presents one turret of a level's offer and keeps its upgrade warning up to date. Initialize
 * connects the warning icon, Setup then chooses the turret and draws its limits, and an upgrade
 * event redraws only the warning while the item is active.
 */
#include "meta/campaign/popup_ammo_item.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "combat/turrets/turret_so.h"
#include "combat/turrets/turrets_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/hangar/upgrade_manager.h"
#include "records/limitation_info.h"

namespace redoubt {

REGISTER_COMPONENT(PopupAmmoItem);

void PopupAmmoItem::Describe(Fields& fields) {
    FIELDS(_image, _count, _noLimit, _locked, _warningIcon, allIndicatorImage, activeSprite, disableSprite);
}

void PopupAmmoItem::Initialize(std::function<void(Asset<TurretSO>)> onWarningIconClicked) {
    // The turret is read at the tap, so one connection serves whichever turret Setup chose last.
    _warningIcon->Clicked.Connect(this, [this, onWarningIconClicked] { onWarningIconClicked(turret); });
}

void PopupAmmoItem::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_TURRET_UPGRADED, this, &PopupAmmoItem::RefreshWarningIcon);
}

void PopupAmmoItem::Setup(const LimitationInfo& info) {
    turret = TurretsManager::GetTurret(info.TurretID);
    // Upgrade 0 gives the lock and no number, whatever the count. Upgrade 2 with count 0 gives the
    // unlimited sign, and with count 3 the text "3".
    const bool buildable = info.Upgrade > 0;
    _image->SetPicture(turret->SmallImage);
    _image->SetGreyscale(!buildable);
    _locked->SetActive(!buildable);
    _noLimit->SetActive(buildable && info.Count <= 0);
    _count->SetText(buildable && info.Count > 0 ? std::to_string(info.Count) : "");
    // With four indicators and Upgrade 2, the first two are active and the rest disabled.
    for (int step = 0; step < std::ssize(allIndicatorImage); ++step) {
        allIndicatorImage[step]->SetPicture(step < info.Upgrade ? activeSprite : disableSprite);
    }
    RefreshWarningIcon();
}

void PopupAmmoItem::RefreshWarningIcon() {
    // An upgrade event may arrive before Setup has chosen a turret, hence the first test.
    const bool warns = turret && GameRemoteConfig::GetMinimumUpgradeWarningValue() != "off";
    _warningIcon->SetActive(warns && !UpgradeManager::CalculateTurretMinimumUpgrade(turret->Name()).empty());
}

}  // namespace redoubt
