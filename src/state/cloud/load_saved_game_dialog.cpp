/*
 * Puts a retrieved cloud game before the player and carries the answer to CloudManager. Init
 * stores that game and its star count, picks the first question and starts a wait that keeps the
 * graphic hidden until the main menu is showing. The buttons then either switch between question
 * and warning through Ask, or hand the decision to CloudManager and close the dialog.
 */
#include "state/cloud/load_saved_game_dialog.h"

#include "app/backend/backend_services_manager.h"
#include "app/game/game_manager.h"
#include "app/localization/text_localizer.h"
#include "app/scenes/scene_names.h"
#include "base/strings.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "state/cloud/cloud_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

bool IsInMainMenu() {
    return Scene::Name() == SceneNames::MAIN_MENU && GameManager::MainMode != MainMode::Train &&
           GameManager::CurrentContentMode() == ContentMode::Main;
}

}  // namespace

REGISTER_COMPONENT(LoadSavedGameDialog);

void LoadSavedGameDialog::Describe(Fields& fields) {
    FIELDS(_graphic, _message, _cloudStars, _localStars, _questionButtons, _warningButtons, _load, _keep, _replace,
           _back);
}

void LoadSavedGameDialog::OnCreated() {
    _load->Clicked.Connect(this, &LoadSavedGameDialog::ApplyLoadedState);
    _keep->Clicked.Connect(this, &LoadSavedGameDialog::ShowWarning);
    _replace->Clicked.Connect(this, &LoadSavedGameDialog::OneYesWarningClicked);
    _back->Clicked.Connect(this, &LoadSavedGameDialog::OneNoWarningClicked);
    Translations::LanguageChanged().Connect(this, &LoadSavedGameDialog::RefreshTitle);
}

void LoadSavedGameDialog::Init(std::shared_ptr<GameState> savedGameState) {
    BackendServicesManager::LogToCrashReports("LoadSavedGameDialog");
    _savedGameState = std::move(savedGameState);
    _allStars = _savedGameState->CampaignStars();
    // Sets the plain question as the starting state. _allStars must be set before this, as the
    // title is built from it at once.
    OneNoWarningClicked();
    WhileActive(ShowInMainMenu());
}

Task LoadSavedGameDialog::ShowInMainMenu() {
    for (const Ref<Object>& part : _graphic) part->SetActive(false);
    while (!IsInMainMenu()) co_await RealSeconds(1);
    for (const Ref<Object>& part : _graphic) part->SetActive(true);
    _cloudStars->SetNumber(_allStars);
    // Read after the wait, so that stars gained in the meantime are counted.
    _localStars->SetNumber(GameStateManager::State->CampaignStars());
}

void LoadSavedGameDialog::ApplyLoadedState() {
    CloudManager::ApplyRetrievedGameState(_savedGameState);
    Close();
}

void LoadSavedGameDialog::ShowWarning() {
    Ask(true);
}

void LoadSavedGameDialog::OneYesWarningClicked() {
    CloudManager::DontApplyRetrievedGameState();
    Close();
}

void LoadSavedGameDialog::OneNoWarningClicked() {
    Ask(false);
}

void LoadSavedGameDialog::Ask(bool isWarning) {
    // The key is kept, not the text, so that a language change can rebuild whichever title is
    // showing.
    _lastLocalizeKey = isWarning ? "SAVED_GAME_TITLE_WARNING" : "SAVED_GAME_TITLE";
    _questionButtons->SetActive(!isWarning);
    _warningButtons->SetActive(isWarning);
    RefreshTitle();
}

void LoadSavedGameDialog::RefreshTitle() {
    if (_lastLocalizeKey.empty()) return;  // Not set up yet.
    const std::string text = TextLocalizer::GetStringFromMainTable(_lastLocalizeKey);
    // In the translated text, 00 marks the place of the cloud game's stars: with 42, "00 stars"
    // becomes "42 stars".
    _message->SetText(Replace(text, "00", std::to_string(_allStars)));
}

}  // namespace redoubt
