/*
 * Offers the player a return to the level's saved wave. While it is active the match is paused and
 * the camera held, and the labels are filled from WaveStateManager, again whenever the language
 * changes. Agreeing raises WaveSaver's load flag and reloads the campaign match; refusing merely
 * closes the dialog.
 */
#include "app/localization/text_localizer.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_screen.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "level/camera/camera_controller.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "level/save_wave/wave_saver.h"
#include "level/save_wave/wave_state_manager.h"
#include "records/level_data.h"

namespace redoubt {

namespace {

/// Shows what the level's saved wave holds, and goes back to it if the player agrees.
class LoadStoredWaveDialog : public UIScreen {
public:
    void Describe(Fields& fields) override { FIELDS(_health, _money, _wave, _turret, _ok, _no); }

    void OnCreated() override {
        _ok->Clicked.Connect(this, &LoadStoredWaveDialog::OkClick);
        _no->Clicked.Connect(this, &LoadStoredWaveDialog::NoClick);
    }

    void OnActivated() override {
        CameraController::SetPause(PauseKeys::kLoadSaveWave, true);
        // A factor leaves the speed that the player has chosen as it is.
        PauseMatch("load-wave-dialog");
        ShowStored();
        Translations::LanguageChanged().Connect(Activation(), [this] { ShowStored(); });
    }

    void OnDeactivated() override { CameraController::SetPause(PauseKeys::kLoadSaveWave, false); }

private:
    // Without a stored wave the labels keep the text they had.
    void ShowStored() {
        if (const WaveState* stored = WaveStateManager::Stored()) Show(*stored);
    }

    void Show(const WaveState& stored) {
        const auto text = TextLocalizer::GetStringFromMainTable;
        _health->SetNumber(stored.Health);
        _money->SetNumber(stored.Money);
        // The translated count is itself a pattern, filled first and then put behind the word for
        // wave, so translations must keep its placeholders. The stored index counts from 0: index
        // 4 of 20 waves is shown as 5 and 20.
        _wave->SetText(Format(
            "{0} {1}", text("GAME_WAVE"),
            Format(text("GAME_WAVE_COUNT"), stored.WaveIndex + 1, LevelManager::Instance->Config->Waves.size())));
        _turret->SetText(Format("{0} : {1}", text("LOADWAVE_TURRET_COUNT"), stored.CreatedTurret.size()));
    }

    // The load flag goes up before the scene is requested, so the new match finds it set.
    void OkClick() {
        WaveSaver::load = true;
        Tickmanager::SetPlaybackSpeed(0);  // The old match stays still until the new one has loaded.
        LevelSceneManager::LoadGame(MainMode::Main, {}, true);
        Close();
    }

    // Leaves the stored wave and the load flag untouched.
    void NoClick() { Close(); }

    Ref<Label> _health;
    Ref<Label> _money;
    Ref<Label> _wave;
    Ref<Label> _turret;
    Ref<Button> _ok;
    Ref<Button> _no;
};

}  // namespace

REGISTER_COMPONENT(LoadStoredWaveDialog);

}  // namespace redoubt
