// The small components that take part in starting and ending the game. Only templates name them.

#include "app/analytics/log_manager.h"
#include "app/boot/platform_specific.h"
#include "app/game/game_manager.h"
#include "app/localization/text_localizer.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "platform/settings.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// Selects the player's language.
class Initializer : public Component {
public:
    void OnStart() override {
        const std::string saved = GameStateManager::GetLocaleCode();
        TextLocalizer::SetLocale(PlatformSpecific::IsInsideCountry() ? "fa" : "en");
        if (!saved.empty()) TextLocalizer::SetLocale(saved);  // One that is unknown leaves the default.
    }
};

/// Tells analytics when the game is closed in the middle of a level.
class SceneStarter : public Component {
public:
    void OnCreated() override { Frame::OnQuit().Connect(this, ReportExit); }

private:
    static void ReportExit() {
        if (Scene::Name() != SceneNames::GAME || GameManager::MainMode != MainMode::Main) return;
        if (!GameManager::CurrentModeInfo().logsLevel) return;
        LogManager::ExitLevel(LevelSceneManager::GetCurrentLevelName(true));
    }
};

/// Takes out what a platform has no use for. The desktop game goes by the Android build's rules.
class DestroyOnPlatform : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_android, _ios); }
    void OnCreated() override {
        if (_android) Host().Destroy();
    }

private:
    bool _android = false;
    bool _ios = false;
};

/// Hides the developers' shortcuts from players.
class CheatManager : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(Cheats); }
    void OnStart() override {
        if (Settings::Flag("developer")) return;
        for (const Ref<Object>& cheat : Cheats) cheat->SetActive(false);
    }

private:
    std::vector<Ref<Object>> Cheats;
};

REGISTER_COMPONENT(Initializer);
REGISTER_COMPONENT(SceneStarter);
REGISTER_COMPONENT(DestroyOnPlatform);
REGISTER_COMPONENT(CheatManager);

}  // namespace redoubt
