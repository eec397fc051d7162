/*
 * Leads the player from the splash to the main menu and takes requests for other scenes. The first
 * start loads the menu, obtains consent if it is lacking, then either decides on an offer or
 * follows the launch link, and closes the splash last. Later requests go through `Load`, which
 * makes sure that the level exists before `_levelLoaderService` takes over; only the debug scene
 * bypasses it. The count of advertisement skips starts again with each request that does not
 * continue the same level.
 */
#include "app/scenes/level_scene_manager.h"

#include "app/analytics/log_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_catalogue.h"
#include "app/screens/ui_manager.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "liveops/privacy/privacy_policy.h"
#include "platform/desktop/desktop.h"
#include "state/game_state_manager.h"
#include "store/offers/offer_pack_manager.h"

namespace redoubt {

REGISTER_COMPONENT(LevelSceneManager);

namespace {

constexpr int kLevelsBeforeEvents = 10;
constexpr float kAfterConsentSeconds = 0.5f;
constexpr float kRemoteConfigPatienceSeconds = 3;
constexpr float kStoreWarmUpSeconds = 1;
constexpr float kStoreReopenSeconds = 0.5f;

bool HasConsent() {
    // An age of 0 means that none has been given, so the privacy screen appears even if the policy
    // was accepted.
    return GameStateManager::State->privacyPolicyScene && GameStateManager::State->UserAge != 0;
}

std::string StoreIdOf(const std::string& url) {
    // "link?gems" gives "gems"; a link without "?" gives an empty id.
    const auto pieces = Split(url, '?');
    return pieces.size() > 1 ? std::string(pieces[1]) : "";
}

}  // namespace

void LevelSceneManager::Initialize() {
    RunFirstStart();
}

Task LevelSceneManager::RunFirstStart() {
    // The first load ends by opening the menu's screen, which needs a working `UIManager`.
    co_await Until(UIManager::IsInitialized);
    co_await _levelLoaderService.FirstTimeLoad();
    if (HasConsent()) {
        OnPrivacyPolicyAccepted();
    } else {
        UIManager::Open<PrivacyPolicy>(ScreenIds::UIPrivacyPolicyScreen, ScreenLocationTypes::Splash)->Init([this] {
            OnPrivacyPolicyAccepted();
        });
    }
}

Task LevelSceneManager::OnPrivacyPolicyAccepted() {
    UIManager::ClosePanel(ScreenIds::UIPrivacyPolicyScreen);
    co_await RealSeconds(kAfterConsentSeconds);
    if (Desktop::LaunchLink().empty()) {
        co_await OfferPackManager::Instance->DecideFirstTimeOfferPack();
    } else {
        // Waits for the remote configuration, but at most three seconds of real time, so a start
        // without a connection still gets past the splash.
        const double deadline = Time::RealNow() + kRemoteConfigPatienceSeconds;
        co_await Until(
            [deadline] { return GameRemoteConfig::IsRemoteConfigInitialized || Time::RealNow() > deadline; });
        // Nothing waits for the link to be followed: the splash may close while the loading screen
        // of `FollowLink` still covers the store.
        OnDeepLinkActivated(Desktop::LaunchLink());
    }
    UIManager::ClosePanel(ScreenIds::UISplashScreen);
}

void LevelSceneManager::OnDeepLinkActivated(const std::string& url) {
    if (IsInMainMenu()) Instance->FollowLink(url);
}

// The link is taken by value, so the coroutine has its own copy however long it waits.
Task LevelSceneManager::FollowLink(std::string url) {
    UIManager::CloseAllInMainMenu();
    UIManager::Open(ScreenIds::UILoadingScreen, ScreenLocationTypes::Loading);
    const std::string id = StoreIdOf(url);
    LogManager::LogDeepLink(id);

    // The store is opened twice: it can only scroll to a section once it has filled them all.
    UIManager::OpenStoreScreen(id);
    co_await RealSeconds(kStoreWarmUpSeconds);
    // Both versions are closed, so this need not know which one was opened.
    UIManager::ClosePanel(ScreenIds::UIStoreV1);
    UIManager::ClosePanel(ScreenIds::UIStoreV2);
    co_await RealSeconds(kStoreReopenSeconds);
    UIManager::OpenStoreScreen(id);
    UIManager::ClosePanel(ScreenIds::UILoadingScreen);
}

void LevelSceneManager::LoadGame(MainMode mode, Asset<StorySequenceSO> sequence, bool isSaveWave) {
    // Must be set before `Load`, whose check of the level's name depends on the mode.
    GameManager::MainMode = mode;
    Load(SceneNames::GAME, sequence, isSaveWave);
}

void LevelSceneManager::Load(const std::string& nameScene, Asset<StorySequenceSO> sequence, bool isSaveWave) {
    if (SceneNames::SceneFor(nameScene) == SceneNames::GAME &&
        !LevelCatalogue::Get().HasLevel(GetCurrentLevelName(true))) {
        Log::Warning("There is no level named {}.", GetCurrentLevelName(true));
        // The menu is loaded without the story, which belonged to the missing level, and the skip
        // count is reset.
        return Load(SceneNames::MAIN_MENU);
    }
    Instance->_levelLoaderService.Load(nameScene, sequence);
    if (!isSaveWave) _skipPowerUpCooldownWithAdvCount = 0;
}

void LevelSceneManager::LoadEventMenu() {
    if (!CheckLevel()) Load(SceneNames::EVENT_MENU);
}

bool LevelSceneManager::CheckLevel() {
    // With 9 levels of the first season passed the dialog appears; with 10 the way is free.
    if (GameStateManager::State->Seasons.at(0).PassedCount() >= kLevelsBeforeEvents) return false;
    UIManager::ShowBasicDialog(Wording::Of("EVENT_ENTER_ERROR"));
    return true;
}

void LevelSceneManager::LoadDebugScene() {
    Scene::Load(SceneNames::DEBUG);
}

Signal<>& LevelSceneManager::OnSceneReady() {
    // Never destroyed, so it remains valid for listeners that are torn down as the program exits.
    static auto& ready = *new Signal<>;
    return ready;
}

bool LevelSceneManager::CanSkipPowerUpCoolDownWithAdv() {
    // With a limit of 2, a skip is allowed at counts 0 and 1, and refused at 2.
    return _skipPowerUpCooldownWithAdvCount < GameRemoteConfig::GetPowerUpCooldownAdCount();
}

int LevelSceneManager::MaxSkipPowerUpCooldownWithAdvCount() {
    return GameManager::CurrentContentMode() == ContentMode::ConveyorMode
               ? GameRemoteConfig::GetVideoCountRefreshConveyormode()
               : GameRemoteConfig::GetPowerUpCooldownAdCount();
}

}  // namespace redoubt
