/*
 * Carries out the actions that tutorials name in their data. One listener handles actions on the
 * match as a whole, such as pausing, money and offers; the other repeats a tap on a tagged object
 * by calling the component that would answer it. Both are plain switches, and most taps go through
 * `WithTagged`, which finds the object by its id.
 */
#include "liveops/tutorials/tutorial_actions.h"

#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/empty_cell_context_menu_button.h"
#include "combat/markers/extra_power_pointer.h"
#include "combat/markers/normal_power_pointer.h"
#include "combat/markers/pointer_cell_controller.h"
#include "combat/markers/turret_pointer.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/power_ups/power_up_timer.h"
#include "combat/turrets/turret_cell.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/clock/tickmanager.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "liveops/tutorials/tutorial_object_id.h"
#include "modes/conveyor/belt/conveyor_item_ui.h"
#include "modes/conveyor/belt/conveyor_ui.h"
#include "records/level_data.h"
#include "store/catalogue/iap_currency_item_type.h"
#include "store/offers/offer_pack_manager.h"

namespace redoubt {

namespace {

/// Calls `action` on the component that is on the tagged object or above it.
template <class T>
void WithTagged(const std::string& id, auto action) {
    // An unknown id, an inactive object or a missing component ends the action silently, so the
    // tutorial step simply has no effect.
    const Ref<Object> target = TutorialObjectID::Find(id);
    if (!target || !target->IsActiveInScene()) return;
    if (const Ref<T> component = target->GetInParents<T>()) std::invoke(action, *component);
}

// `UpdateMoney` is given the difference, not the total: with 120 in hand and 300 wanted it gets
// 180, and with 350 in hand it gets -50. Without a level nothing happens.
void SetMatchMoney(int amount) {
    if (const Ref<LevelManager> level = LevelManager::Instance) level->UpdateMoney(amount - level->Config->Money);
}

// Covers every timer found under the status display, not one chosen by id.
void DrawEyesToPowerUps() {
    if (!PowerUpStatusUI::Instance) return;
    for (const auto& timer : PowerUpStatusUI::Instance->Host().GetAllInChildren<PowerUpTimer>()) timer->MakeMeNotice();
}

}  // namespace

// Pause and resume use the same "tutorial" key, so that resuming replaces the speed of 0 that the
// pause set; a different key would leave that 0 standing.
void TutorialActionListener::Act(TutorialAction action) {
    using enum TutorialAction;
    switch (action) {
        case None: return;
        case GamePause: return Tickmanager::SetAdditionalPlaybackSpeed("tutorial", 0);
        case GameResume: return Tickmanager::SetAdditionalPlaybackSpeed("tutorial", 1);
        case OpenStarterPackOffer:
        case ShowStarterPack: return OfferPackManager::ShowBestOffer(OfferPackScreen::HangarTutorial);
        case GiveInGameMoney300: return SetMatchMoney(300);
        case GiveInGameMoney200: return SetMatchMoney(200);
        case OpenMiniShop: return UIManager::OpenMiniShop(IAPCurrencyItemType::Cash, 100);
        // Only the label's text changes here; the price that is charged is not touched.
        case FreeSniperItem: return WithTagged<Label>("UpgradeBtn0", [](Label& price) { price.SetKey("FREE"); });
    }
}

void TutorialClickActionListener::Act(const TutorialClickData& click) {
    using Action = TutorialClickAction;
    using BuildButton = EmptyCellContextMenuButton;
    const std::string& id = click.ObjectID;
    switch (click.Action) {
        case Action::EmptyCell:
            return WithTagged<EmptyCell>(id, [](EmptyCell& cell) { EmptyCellContextMenu::Instance->Open(cell); });
        case Action::ContextMenuButton:
            // With turret verification on, this tap only shows the verification, and a later
            // `VerifyCreate` builds the turret. With it off, the case falls through and builds at
            // once.
            if (GameRemoteConfig::IsVerifyTurret()) return WithTagged<BuildButton>(id, &BuildButton::ShowVerify);
            [[fallthrough]];
        case Action::VerifyCreate: return WithTagged<BuildButton>(id, &BuildButton::CreateTurret);
        case Action::TurretCell: return WithTagged<TurretCell>(id, &TurretCell::Act);
        // These three differ only in name: each presses the tagged button.
        case Action::UpgradeTurret:
        case Action::VerifyUpgrade:
        case Action::ButtonClick: return WithTagged<Button>(id, &Button::Press);
        // The id is not used: a tap on the path draws attention to the power-ups instead.
        case Action::PathCell: return DrawEyesToPowerUps();
        case Action::ObstacleCell:
            return WithTagged<ObstacleCell>(id, [](ObstacleCell& cell) { ObstaclePointer::Instance->Open(cell); });
        case Action::ConveyorItem: return WithTagged<ConveyorItemUI>(id, &ConveyorItemUI::Use);
        case Action::ConveyorResetButton:
            // The belt is reached through its instance, not by id, and is reset only while it
            // runs.
            if (ConveyorUI::Instance && ConveyorUI::Instance->IsRunning()) ConveyorUI::Instance->ResetButton();
            return;
        case Action::None: return;
        case Action::PowerUp: return WithTagged<PowerUpTimer>(id, &PowerUpTimer::NewOnClicked);
        case Action::PowerUpPointer:
            // A power-up card marks the road with markers of its own.
            WithTagged<GeneralPointer>(id, &GeneralPointer::OnChosen);
            // Both kinds of marker are tried with the same id; the lookup that finds no component
            // of its type does nothing.
            return WithTagged<NormalPowerPointer>(id, [](NormalPowerPointer& marker) { marker.Act(true); });
        case Action::TurretPointer: return WithTagged<TurretPointer>(id, &TurretPointer::CreateTurret);
        case Action::ExtraPowerPointer: return WithTagged<ExtraPowerPointer>(id, &ExtraPowerPointer::Apply);
    }
}

}  // namespace redoubt
