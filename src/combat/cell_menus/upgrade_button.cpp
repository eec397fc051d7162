/*
 * Draws the upgrade button from the turret that the context menu holds. `Refresh` runs on
 * activation and on each change of money while the button is running, and it asks `TurretTrade`
 * whether the next level is for sale. The public `Value` and `islocked` are set along the way, so
 * they are as fresh as the last refresh that found a turret.
 */
#include "combat/cell_menus/upgrade_button.h"

#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/match/level_manager.h"

namespace redoubt {

REGISTER_COMPONENT(UpgradeButton);

void UpgradeButton::Describe(Fields& fields) {
    FIELDS(MyBtn, MyTxt, myImage, UpgradeSprite, lockSprite, maxSprite, priceColor, noMoneyColor);
}

void UpgradeButton::OnCreated() {
    LevelManager::Instance->OnMoneyChanged.Connect(this, [this] {
        // Changes of money that come while the button is not running are passed over, and
        // `OnActivated` catches up on them.
        if (IsRunning()) Refresh();
    });
}

void UpgradeButton::Refresh() {
    const TurretCellContextMenu& menu = *TurretCellContextMenu::Instance;
    // With no turret chosen, the old face and values stay.
    if (!menu.Cell) return;
    Value = menu.Cell->Value;
    const TurretTrade::NextLevel next = TurretTrade::NextLevelOf(*menu.Cell);
    islocked = next != TurretTrade::NextLevel::ForSale;
    // Being locked comes before the price, so a maxed or locked button is not greyed for lack of
    // money.
    const bool isTooDear = !islocked && !menu.isHaveMoney();

    // Only the lock turns the button off. One that is too dear looks grey but still takes taps.
    MyBtn->SetInteractable(!islocked);
    myImage->SetGreyscale(isTooDear);
    myImage->SetAlpha(isTooDear ? 0.6f : 1);
    if (islocked) {
        const bool isMax = next == TurretTrade::NextLevel::Max;
        myImage->SetPicture(isMax ? maxSprite : lockSprite);
        MyTxt->SetKey(isMax ? "MAX" : "LOCK");
        MyTxt->SetColor(Colors::kWhite);
    } else {
        myImage->SetPicture(UpgradeSprite);
        MyTxt->SetNumber(Value);
        MyTxt->SetColor(isTooDear ? noMoneyColor : priceColor);
    }
}

}  // namespace redoubt
