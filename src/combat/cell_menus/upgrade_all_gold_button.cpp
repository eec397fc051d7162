#include <algorithm>

#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"

namespace redoubt {

namespace {

/// The face of the button that upgrades as often as the money allows: what that costs, or in red what one step would.
class UpgradeAllGoldButton : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(MyTxt, myImage, noMoneyColor); }

    void OnActivated() override {
        LevelManager::Instance->OnMoneyChanged.Connect(Activation(), [this] { UpdateMyStatus(); });
        UpdateMyStatus();
    }

private:
    void UpdateMyStatus() {
        const Ref<BaseTurretUpgrade> turret = TurretCellContextMenu::Instance->Cell;
        if (!turret) return;
        const int count =
            TurretTrade::AffordableUpgrades(LevelManager::Instance->Config->Money, turret->Value, turret->LevelsLeft());
        MyTxt->SetNumber(std::max(count, 1) * turret->Value);
        MyTxt->SetColor(count == 0 ? noMoneyColor : Colors::kWhite);
        myImage->SetGreyscale(count == 0);
        myImage->SetAlpha(count == 0 ? 0.6f : 1);
    }

    Ref<Label> MyTxt;
    Ref<Image> myImage;
    Color noMoneyColor;
};

REGISTER_COMPONENT(UpgradeAllGoldButton);

}  // namespace

}  // namespace redoubt
