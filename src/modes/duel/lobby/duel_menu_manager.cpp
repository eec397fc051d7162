/*
 * Runs the duel lobby from the player's card to the loading of the duel scene. The start button
 * opens the search panel, which calls finded when it closes; finded shows the opponent and, after
 * a pause, goes on to ready unless a scene is already loading. Both starting and getting ready
 * need a network connection. Leaving resets the season and returns to the main menu.
 */
#include "modes/duel/lobby/duel_menu_manager.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "modes/duel/duel_season.h"
#include "online/profile/profile_manager.h"
#include "platform/desktop/device.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(DuelMenuManager);

bool DuelMenuManager::CheckConnection() {
    if (Device::IsNetworkReachable()) return true;
    UIManager::ShowBasicDialog(Wording::Of("MULTIPLAYER_CHECK_CONNECTIVITY"));
    return false;
}

void DuelMenuManager::Describe(Fields& fields) {
    FIELDS(_hangerButton, _backButton, _introduction, name, _avatar, _rating, EnemyInfo, QuestionMark, FindOpp,
           startBtn, readyBtn);
}

void DuelMenuManager::OnCreated() {
    Instance = this;
    // Comes before the lines below, which read the duel record from the state.
    GameStateManager::AddDuel();
    name->SetText(GameStateManager::State->duelName.value_or(""));
    _avatar->SetPicture(ProfileManager::GetCurrentAvatar());
    _rating->SetNumber(GameStateManager::State->Duel->mmr);
    _hangerButton->Clicked.Connect(this, &DuelMenuManager::OnHangerButtonClicked);
    _backButton->Clicked.Connect(this, &DuelMenuManager::exit);
    startBtn->Clicked.Connect(this, &DuelMenuManager::myStart);
    readyBtn->Clicked.Connect(this, &DuelMenuManager::ready);
}

void DuelMenuManager::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_BACK_BUTTON_PRESSED, this, &DuelMenuManager::OnBackKey);
}

/// The lobby's back button, as long as nothing covers it: the introduction waits for its pages to be turned, and a
/// search ends by itself in a few seconds.
void DuelMenuManager::OnBackKey() {
    // The search panel alone is not enough to tell: finded hides the question mark, and from then
    // on the back key works again.
    const bool isSearching = FindOpp->IsActive() && QuestionMark->IsActive();
    if (!_introduction && !isSearching) exit();
}

void DuelMenuManager::myStart() {
    // Activating the panel is what begins the search.
    if (CheckConnection()) FindOpp->SetActive(true);
}

Task DuelMenuManager::finded() {
    AudioManager::Play("fast ui", {.volume = 0.8f});
    EnemyInfo->SetActive(true);
    QuestionMark->SetActive(false);
    startBtn->SetActive(false);
    readyBtn->SetActive(true);
    _hangerButton->SetInteractable(false);  // The hangar would stay open over the duel.
    co_await Seconds(2.5f);
    // During the pause the player may have pressed ready or left the lobby. Without this check a
    // second load would be started on top of the first.
    if (!LevelSceneManager::IsLoading()) ready();
}

void DuelMenuManager::ready() {
    // The connection is checked again because it may have dropped since the search began.
    if (CheckConnection()) goToGame();
}

void DuelMenuManager::goToGame() {
    LevelSceneManager::Load(SceneNames::CreateSceneName(SceneNames::DUEL_SCENE_HEADER, 0));
}

void DuelMenuManager::exit() {
    // Keeps a late press from replacing a scene that is already being loaded, such as the duel.
    if (LevelSceneManager::IsLoading()) return;
    GameManager::SetCurrentSeason(0);
    LevelSceneManager::Load(SceneNames::MAIN_MENU);
}

void DuelMenuManager::OnHangerButtonClicked() {
    UIManager::Open(ScreenIds::UIHangarScreen);
}

}  // namespace redoubt
