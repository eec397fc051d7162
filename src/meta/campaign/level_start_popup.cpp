/*
 * Fills a popup with the current level's board, caption and turrets, and loads the game when the
 * player starts it. The level is read from shared state each time Initialize runs and kept in
 * Config, which Apply uses later. Starting also records the season, so that the campaign panel can
 * reopen its map afterwards.
 */
#include "app/game/game_manager.h"
#include "app/localization/text_localizer.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/board/level_preview_manager.h"
#include "meta/campaign/popup_ammo_item.h"
#include "meta/campaign/ui_campaign_panel.h"
#include "meta/hangar/screen/ui_hangar_screen.h"
#include "meta/hangar/upgrade_manager.h"
#include "modes/story/story_level_manager.h"
#include "records/level_data.h"
#include "records/turret_id.h"

namespace redoubt {

namespace {

// If the hangar does not open, the tap does nothing.
void OnWarningIconClicked(Asset<TurretSO> turret) {
    if (const auto hangar = UIManager::Open<UIHangarScreen>(ScreenIds::UIHangarScreen)) hangar->SelectTurret(turret);
}

/// Offers the level that was tapped on the map: a picture of its board, its turrets, and the button that starts it.
class PopUp : public UIScreen {
    void Describe(Fields& fields) override { FIELDS(_picture, Caption, Items, _start, _closeButton); }

    void OnCreated() override {
        _start->Clicked.Connect(this, &PopUp::Apply);
        _closeButton->Clicked.Connect(this, [this] { Close(); });
        // Connecting here can come before any turret is set, because an item looks up its turret
        // only when its icon is tapped.
        for (const auto& item : Items) item->Initialize(OnWarningIconClicked);
    }

    void Initialize() override {
        // Config comes first since all the steps below read it. The upgrade manager gets it before
        // the rows are set up, because each row asks that manager about its turret during Setup.
        Config = LevelSceneManager::GetCurrentLevelConfigData();
        UpgradeManager::LoadConfig(Config);
        _picture->SetPicture(LevelPreviewManager::ShowLevel(Config));
        // The number is captured by value, so the caption keeps its level if CurrentLevel changes
        // later. Levels count from 0, so index 4 reads as 5.
        Caption->SetWording([number = GameManager::CurrentLevel + 1] {
            return Format("{0} {1}", TextLocalizer::GetStringFromMainTable("MENU_POPUP_CAPTION"), number);
        });
        for (size_t row = 0; row < Items.size(); ++row) {
            // The size test must stand before the lookup. With five rows and three turrets, the
            // last two rows are hidden; turrets beyond the last row are not shown.
            const bool isOffered = row < Config.Turrets.size() && Config.Turrets[row].TurretID != TurretID::None;
            Items[row]->SetActive(isOffered);
            if (isOffered) Items[row]->Setup(Config.Turrets[row]);
        }
    }

    void Apply() {
        LevelSceneManager::LoadGame(MainMode::Main, StoryLevelManager::GetFirstOpening(Config.StoryID));
        UICampaignPanel::LastSeasonIndex = GameManager::CurrentSeason();
        Close();
    }

    Ref<Image> _picture;
    Ref<Label> Caption;
    std::vector<Ref<PopupAmmoItem>> Items;
    Ref<Button> _start;
    Ref<Button> _closeButton;
    LevelData Config;
};

REGISTER_COMPONENT(PopUp);

}  // namespace

}  // namespace redoubt
