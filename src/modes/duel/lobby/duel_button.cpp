#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/localization/text_localizer.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "modes/duel/lobby/duel_menu_manager.h"
#include "online/profile/name_dialog.h"
#include "online/profile/profile_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// The main menu's way into the duel, where remote configuration offers one. It asks once for a name to duel under.
class DuelButton : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_nameDialog, graphic); }

    void OnCreated() override { graphic->Clicked.Connect(this, &DuelButton::click); }

    void OnActivated() override {
        setup();
        EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &DuelButton::setup);
    }

    void OnStart() override { GameStateManager::AddDuel(); }

private:
    void setup() { graphic->SetActive(GameRemoteConfig::GetDuelBranch() == "b"); }

    void click() {
        if (!DuelMenuManager::CheckConnection() || LevelSceneManager::CheckLevel()) return;
        if (GameStateManager::State->duelName) return LoadScene();
        // A name given on the profile, or in endless, is the one to duel under: the player is not asked again.
        if (ProfileManager::HasChosenName()) {
            GameStateManager::SetDuelName(ProfileManager::UserName());
            return LoadScene();
        }
        const std::string question = TextLocalizer::GetStringFromMainTable("MULTIPLAYER_ASK_NAME");
        _nameDialog.Create()->Show(question, [](const std::string& name) {
            GameStateManager::SetDuelName(name);
            LoadScene();
        });
    }

    static void LoadScene() {
        LevelSceneManager::Load(SceneNames::MULTIPLAYER_MENU);
        GameManager::MainMode = MainMode::Main;
        GameManager::SetCurrentSeason(SeasonNumbers::kDuel);
        GameManager::CurrentLevel = 0;
    }

    Template<NameDialog> _nameDialog;
    Ref<Button> graphic;
};

REGISTER_COMPONENT(DuelButton);

}  // namespace redoubt
