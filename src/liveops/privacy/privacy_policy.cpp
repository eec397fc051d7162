/*
 * Takes a player through the first launch: language choice, acceptance of the policy, then the
 * opening story and the first level. `Init` keeps a callback and opens the language screen at
 * once. Accepting saves the consent, runs the callback and, for a player who is new to the
 * campaign, shows the story intro, whose end starts the game.
 */
#include "liveops/privacy/privacy_policy.h"

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"
#include "meta/campaign/story_season_intro.h"
#include "meta/campaign/ui_campaign_panel.h"
#include "modes/story/story_level_manager.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(PrivacyPolicy);

namespace {

constexpr int kLeastAge = 12;
// The settings that hold the links.
constexpr std::string_view PRIVACY_POLICY_URL = "privacy_url";
constexpr std::string_view EULA_URL = "eula_url";

void OnLanguageButtonClicked() {
    UIManager::Open(ScreenIds::UILanguageSelectScreen, ScreenLocationTypes::Splash);
}

void OnLinkClicked() {
    Desktop::OpenUrl(Settings::Text(PRIVACY_POLICY_URL));
}

void OnEULAClicked() {
    Desktop::OpenUrl(Settings::Text(EULA_URL));
}

}  // namespace

void PrivacyPolicy::Describe(Fields& fields) {
    FIELDS(_accept, _languageButton, _link, _eula);
}

void PrivacyPolicy::OnCreated() {
    _accept->Clicked.Connect(this, &PrivacyPolicy::OnAcceptClicked);
    _languageButton->Clicked.Connect(this, OnLanguageButtonClicked);
    _link->Clicked.Connect(this, OnLinkClicked);
    _eula->Clicked.Connect(this, OnEULAClicked);
    // The link is connected but hidden from the start.
    _eula->SetActive(false);
}

void PrivacyPolicy::Init(std::function<void()> callback) {
    _callback = std::move(callback);
    OnLanguageButtonClicked();
}

void PrivacyPolicy::OnAcceptClicked() {
    GameStateManager::State->UserAge = kLeastAge;
    GameStateManager::State->privacyPolicyScene = true;
    GameStateManager::Save();
    // The callback is taken out before it runs, so a second press on accept cannot run it again.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
    ShowFirstLaunchStory();
}

void PrivacyPolicy::ShowFirstLaunchStory() {
    const GameState& player = *GameStateManager::State;
    // One passed level of the first season, or the seen tutorial, is enough to skip the story.
    if (player.Seasons.at(0).PassedCount() > 0 || player.SeenTutorials.IsGroupTutorialSeen("first-level")) return;
    StorySeasonIntro::Create()->Init(
        0, [this] { OnStoryClicked(); }, true);
}

Task PrivacyPolicy::OnStoryClicked() {
    // The flag is set by the first call and not cleared here, so a repeated click ends at once
    // instead of loading the game twice.
    if (std::exchange(_isStoryClicked, true)) co_return;
    // Another load may still be under way, so the level is neither chosen nor loaded until it has
    // ended.
    co_await Until([] { return !LevelSceneManager::IsLoading(); });
    UICampaignPanel::LastSeasonIndex = 0;
    GameManager::CurrentLevel = 0;
    GameManager::SetCurrentSeason(0);

    // Looked up only now, because the story comes from the current level's configuration, and
    // level and season were set just above.
    const auto story = StoryLevelManager::GetOpening(LevelSceneManager::GetCurrentLevelConfigData().StoryID);
    UIManager::CloseAllInMainMenu();
    LevelSceneManager::LoadGame(MainMode::Main, story);
}

}  // namespace redoubt
