/*
 * Links the game's record to its cloud copy. A retrieved copy has its key decrypted and is
 * compared with the local record; one that is further along is offered to the player, and
 * otherwise uploads start at once. `_isRetrievedGameStateApplied` is the gate: `Save`, which runs
 * on purchases, completed levels and energy changes, does nothing until it is set.
 */
#include "state/cloud/cloud_manager.h"

#include "app/backend/backend_services_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "base/cipher.h"
#include "base/data_error.h"
#include "base/encoding.h"
#include "base/json.h"
#include "engine/scene/scene.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "online/notifications/notif_manager.h"
#include "online/profile/profile_manager.h"
#include "platform/application.h"
#include "platform/settings.h"
#include "state/cloud/cloud_backends.h"
#include "state/cloud/load_saved_game_dialog.h"
#include "state/game_state_manager.h"
#include "state/save/encryption.h"
#include "state/save/record_text.h"

namespace redoubt {
namespace {

/// The pair the game is built with, not a device's own key file: another device must read the copy back.
const Key::Info& CloudPair() {
    // Read from the settings on first use and kept for the rest of the run.
    static const Key::Info pair{Settings::Bytes("save_key"), Settings::Bytes("save_iv")};
    return pair;
}

}  // namespace

std::string CloudText(const GameState& state) {
    Json record = Json::Parse(RecordText(state));
    // Encrypted bytes are not valid JSON text, hence the hex. Only the parsed JSON changes, not
    // the state; an empty key stays as it is.
    if (!state.PlayerKey.empty()) record.Set("PlayerKey", ToHex(Encryption::Encrypt(state.PlayerKey, CloudPair())));
    return record.Text();
}

void OpenPlayerKey(GameState& copy) {
    try {
        // Text that is not hex becomes empty bytes here, and the size check below clears whatever
        // is not a full key.
        copy.PlayerKey = Encryption::Decrypt(FromHex(copy.PlayerKey).value_or(""), CloudPair());
    } catch (const DataError&) {
        copy.PlayerKey.clear();
    }
    // Damage short of the last blocks still decrypts, into something that is no key.
    if (FromHex(copy.PlayerKey).value_or("").size() != kSigningKeySize) copy.PlayerKey.clear();
}

REGISTER_COMPONENT(CloudManager);

bool IsFurtherAlong(const GameState& copy, const GameState& local) {
    const auto progress = [](const GameState& state) {
        return std::pair(state.Seasons.size(), state.Seasons.empty() ? 0 : state.Seasons.back().PassedCount());
    };
    // Pairs compare by season count first: (2, 1) beats (1, 30). Equal progress gives false, so
    // the local record wins a tie.
    return progress(copy) > progress(local);
}

void CloudManager::Initialize() {
    _cloud = std::make_unique<AndroidCloud>();
    // The callbacks can run before this call returns, and comparing a copy dereferences
    // `GameStateManager::State`, so the local record must be loaded by then.
    _cloud->Initialize({.onInitialized = [this] { _initialized = true; },
                        .onAuthenticated = [this] { _isAuthenticated = true; },
                        .onGameStateRetrieved = std::bind_front(&CloudManager::OnGameStateRetrieved, this)});
    EventManager::Subscribe(EventKeys::ON_PRODUCT_PURCHASED, this, &Save);
    EventManager::Subscribe(EventKeys::ON_LEVEL_COMPLETED, this, &Save);
    EventManager::Subscribe(EventKeys::ON_ENERGY_CHANGED, this, &Save);
}

std::string CloudManager::UserId() {
    return Instance ? Instance->_cloud->UserId() : "";
}

void CloudManager::ManuallyAuthenticate() {
    Instance->_cloud->ManuallyAuthenticate([] { OnManuallyAuthenticated.Emit(); });
}

void CloudManager::Save() {
    if (Instance->_isRetrievedGameStateApplied) Instance->_cloud->Save(CloudText(*GameStateManager::State));
}

void CloudManager::DeletAccount() {
    // The cloud's copy goes first: if that fails, the local data is still whole and the player can
    // try again.
    if (!Instance->_cloud->DeletGameData()) {
        return UIManager::ShowBasicDialog(Wording::Of("CLOUD_DELETE_FAILED"));
    }
    GameStateManager::DeleteLocalData();
    GameStateManager::InitializeGameStateManager();
    Application::RequestRestart();
}

void CloudManager::OnGameStateRetrieved(std::shared_ptr<GameState> retrieved) {
    // Done before the offer, since `Adopt` later takes this same object with its key.
    if (retrieved) OpenPlayerKey(*retrieved);
    if (retrieved && IsFurtherAlong(*retrieved, *GameStateManager::State)) {
        Offer(std::move(retrieved));
    } else {
        // Nothing to ask, so uploads may start. While an offer is open the flag stays false, and
        // saves are dropped until the player answers.
        _isRetrievedGameStateApplied = true;
    }
}

void CloudManager::Offer(std::shared_ptr<GameState> retrieved) {
    // Above the main menu, or that would take the back key.
    PopupQueue::Enqueue(
        this,
        [retrieved] {
            const auto dialog = UIManager::Open<LoadSavedGameDialog>(ScreenIds::UILoadSavedGameDialogPopUp,
                                                                     ScreenLocationTypes::ForceUpdate);
            dialog->Init(retrieved);
            return dialog;
        },
        [] { return UIManager::IsShowingUI(ScreenIds::UIMainMenu); });
}

void CloudManager::ApplyRetrievedGameState(std::shared_ptr<GameState> gameState) {
    BackendServicesManager::LogToCrashReports("LoadSavedGameDialog yes");
    Instance->Apply(std::move(gameState));
}

Task CloudManager::Apply(std::shared_ptr<GameState> gameState) {
    // Read before `Adopt` replaces the state and written back after it, so the player keeps this
    // device's language rather than the copy's.
    const std::string locale = GameStateManager::GetLocaleCode();
    GameStateManager::Adopt(gameState);
    GameStateManager::SetLocaleCodeAndSave(locale);
    // The copy's timers run on the clock of the device that wrote it, which may be ahead of ours.
    GameStateManager::CheckDeviceShutDown();
    GameManager::SetVolume();
    NotifManager::OnLanguageChanged();
    ProfileManager::ForceSetUser();

    // In these two scenes there is no reload, and the game goes on from where it is with the new
    // state.
    if (Scene::Name() != SceneNames::FIRST_SCENE && Scene::Name() != SceneNames::PRIVACY_POLICY) {
        LevelSceneManager::SkipLoading();
        // A load already under way has to end before the main menu is loaded below.
        co_await Until([] { return !LevelSceneManager::IsLoading(); });
        UIManager::Open(ScreenIds::SimpleCover, ScreenLocationTypes::Loading);
        if (TutorialManagerV2::IsActive()) TutorialManagerV2::OnClick_SkipAll();
        LevelSceneManager::Load(SceneNames::MAIN_MENU);
    }
    // Set only after the wait above, so events fired during the switch upload nothing.
    _isRetrievedGameStateApplied = true;
    EventManager::Fire(EventKeys::ON_REMOTE_CONFIG_RETRIEVED);
}

void CloudManager::DontApplyRetrievedGameState() {
    BackendServicesManager::LogToCrashReports("LoadSavedGameDialog no");
    // Must come before `Save`, which would otherwise do nothing. The upload then replaces the
    // refused copy with the local record.
    Instance->_isRetrievedGameStateApplied = true;
    Save();
}

}  // namespace redoubt
