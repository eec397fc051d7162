/*
 * Keeps the tabs, the pager, the CommonUI frame and the game's chosen mode and season in step. A
 * clicked tab reaches OnSelectGameMode, which sets the main mode, has RefreshPage prepare the
 * page's content, and then lets TurnTo move the pager and the tabs. RefreshPage has to run before
 * TurnTo, because it compares the new page with CurrentScreenId, which TurnTo overwrites. The back
 * key closes one layer at a time and opens the exit dialog when none is left.
 */
#include "meta/menu/ui_main_menu_script.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/resources/common_resource_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/ui/pager.h"
#include "meta/campaign/ui_campaign_panel.h"
#include "meta/menu/common_ui.h"
#include "meta/menu/game_mode_button.h"
#include "meta/menu/ui_conveyor_panel.h"
#include "meta/menu/ui_train_panel.h"
#include "modes/endless/endless_data.h"
#include "modes/endless/endless_manager.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/registry/game_mode_manager.h"
#include "online/leaderboards/request_queue_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(UIMainMenuScript);

namespace {
constexpr int kSettleFrames = 5;
}

// Defined here because the header only declares GameModeManager, and unique_ptr needs the complete
// type to delete it.
UIMainMenuScript::UIMainMenuScript() = default;
UIMainMenuScript::~UIMainMenuScript() = default;

void UIMainMenuScript::Describe(Fields& fields) {
    FIELDS(_gameModeButtons, _gameModesScrollSnap, _uiCampaignPanel, _uiConveyorPanel, _uiTrainCommingSoon,
           _uiTrainPanel);
}

void UIMainMenuScript::OnCreated() {
    _gameModes = std::make_unique<GameModeManager>();
    for (const auto& tab : _gameModeButtons)
        tab->Initialize([this](Ref<GameModeButton> chosen) { OnSelectGameMode(chosen); });
    _gameModesScrollSnap->PageChanged.Connect(this, [this](int page) {
        if (page == SearchForPage(MainMenuScreenIds::Campaign)->PageIndex()) _uiCampaignPanel->GoToCurrentSeason();
    });
}

void UIMainMenuScript::OnActivated() {
    Instance = this;
    EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &UIMainMenuScript::UpdateTabs);
    Translations::LanguageChanged().Connect(Activation(), [this] { UpdateTabs(); });
}

void UIMainMenuScript::OnDeactivated() {
    Instance = nullptr;
    // Without this, TurnTo would return early when the menu opens again on the same tab, leaving
    // the pager and CurrentScreenId as they were.
    _selectedGameMode = nullptr;
}

void UIMainMenuScript::Initialize() {
    UpdateTabs();
    // The request is used up here: unless something sets initId again, the following opening goes
    // to the campaign.
    const MainMenuScreenIds page = std::exchange(initId, MainMenuScreenIds::Campaign);
    if (UICampaignPanel::HasMapToReopen()) {
        // Turns at once and skips OnSelectGameMode, so neither MainMode nor the page's content is
        // set on this path; only the frame is told.
        TurnTo(SearchForPage(MainMenuScreenIds::Campaign));
        CommonUI::Instance->ShowUI(CommonUIPages::Campaign);
    } else {
        // Turns after a few frames, so the panel setup below runs before the page is chosen.
        WhileActive(GoToPage(page));
    }

    _uiCampaignPanel->Initialize();
    if (!_uiCampaignPanel->IsMapPanelOpen()) CommonUI::Instance->ActivePanel();
    TrainSetup();
}

void UIMainMenuScript::UpdateTabs() {
    for (const auto& tab : _gameModeButtons) tab->UpdateUIView();
}

Task UIMainMenuScript::GoToPage(MainMenuScreenIds id) {
    co_await Frames(kSettleFrames);
    OnSelectGameMode(SearchForPage(id));
}

Ref<GameModeButton> UIMainMenuScript::SearchForPage(MainMenuScreenIds id) const {
    const auto found = std::ranges::find(_gameModeButtons, id, [](const auto& tab) { return tab->PageId(); });
    // A page without a tab falls back to the first one. With no tabs at all, at(0) throws.
    return found != _gameModeButtons.end() ? *found : _gameModeButtons.at(0);
}

// The endless and conveyor pages set no mode here; when they are reached from the train page,
// RefreshPage puts it back to Main.
void UIMainMenuScript::OnSelectGameMode(Ref<GameModeButton> tab) {
    if (tab->PageId() == MainMenuScreenIds::Campaign) GameManager::MainMode = MainMode::Main;
    if (tab->PageId() == MainMenuScreenIds::Train) GameManager::MainMode = MainMode::Train;
    RefreshPage(tab->PageId());
    TurnTo(tab);
}

void UIMainMenuScript::TurnTo(Ref<GameModeButton> tab) {
    // Choosing the current tab again still refreshes its content through OnSelectGameMode, but
    // moves nothing.
    if (std::exchange(_selectedGameMode, tab) == tab) return;
    _gameModesScrollSnap->GoToPage(tab->PageIndex());
    CurrentScreenId = tab->PageId();
    for (const auto& other : _gameModeButtons) other == tab ? other->Select() : other->Deselect();
}

void UIMainMenuScript::RefreshPage(MainMenuScreenIds id) {
    // CurrentScreenId still names the page being left. It starts as Train, so the first page
    // opened also resets the mode, unless it is the train page.
    if (id != MainMenuScreenIds::Train && CurrentScreenId == MainMenuScreenIds::Train) ResetTrainModeValues();
    switch (id) {
        case MainMenuScreenIds::Train:
            GameManager::SetCurrentSeason(0);
            CommonUI::Instance->ShowUI(CommonUIPages::Train);
            return TrainSetup();
        case MainMenuScreenIds::Campaign: return CommonUI::Instance->ShowUI(CommonUIPages::Campaign);
        case MainMenuScreenIds::Endless: return EndlessSetup();
        case MainMenuScreenIds::Conveyor: return ConveyorSetup();
    }
}

void UIMainMenuScript::ResetTrainModeValues() {
    GameManager::MainMode = MainMode::Main;
}

void UIMainMenuScript::TrainSetup() {
    const bool isOn = GameRemoteConfig::GetTrainModeActive();
    _uiTrainCommingSoon->SetActive(!isOn);
    _uiTrainPanel->SetActive(isOn);
    if (isOn) _uiTrainPanel->Setup();
}

void UIMainMenuScript::EndlessSetup() {
    GameManager::SetCurrentSeason(SeasonNumbers::kEndless);
    // The season has to be set before the restart, because the page's components read it on
    // activation.
    RestartPage(MainMenuScreenIds::Endless);
    if (const auto& record = GameStateManager::State->Endless; record && EndlessManager::Instance) {
        // The cast comes before the subtraction, so an empty list gives -1 rather than a huge
        // unsigned number, and the clamp below turns that into 0. With 10 levels, a recorded level
        // of 12 becomes 9.
        const int lastLevel = static_cast<int>(CommonResourceManager::EndlessConfig()->levels.size()) - 1;
        EndlessManager::Instance->GoToLevel(std::max(0, std::min(record->level, lastLevel)));
    }
    RequestQueueManager::requestQueue();
    CommonUI::Instance->ShowUI(CommonUIPages::Endless);
}

void UIMainMenuScript::ConveyorSetup() {
    CommonUI::Instance->ShowUI(CommonUIPages::Conveyor);
    GameManager::SetCurrentSeason(SeasonNumbers::kConveyorMode);
    GameManager::CurrentLevel = 0;
    GameStateManager::AddConveyorMode();
    // Last, so that the page wakes up with the season, level and conveyor record already in place.
    RestartPage(MainMenuScreenIds::Conveyor);
}

/// A page's components read the chosen content when they are activated.
void UIMainMenuScript::RestartPage(MainMenuScreenIds id) {
    GameModePage& page = SearchForPage(id)->Page();
    // Switched off first, so that a page that is already active goes through its activation again.
    page.SetActive(false);
    page.SetActive(true);
}

void UIMainMenuScript::HandleBackButtonPressed() {
    // A dialog that is still open beneath the menu in the stack, as after the menu has been opened anew.
    if (UIManager::IsShowingUI(ScreenIds::UILanguageSelectScreen)) return;
    if (UIManager::IsShowingUI(ScreenIds::UISetting)) return UIManager::ClosePanel(ScreenIds::UISetting);

    // The first open layer in this order takes the key press, and the rest stay open for the next
    // one. The settings come before the map, the conveyor's panels and its info box.
    CommonUI& frame = *CommonUI::Instance;
    if (frame.IsSettingOpen()) {
        frame.CloseSetting();
    } else if (_uiCampaignPanel->IsMapPanelOpen()) {
        _uiCampaignPanel->CloseMap();
        frame.CloseUI(CommonUIPages::Maps);
    } else if (_uiConveyorPanel->IsUpgradePanelOpen()) {
        // This already returns the frame to the conveyor page; the call below then closes the
        // upgrade page in the frame.
        _uiConveyorPanel->CloseUpgrade();
        frame.CloseUI(CommonUIPages::ConveyorUpgrade);
    } else if (_uiConveyorPanel->IsRewardPanelOpen()) {
        _uiConveyorPanel->CloseReward();
        frame.CloseUI(CommonUIPages::ConveyorReward);
    } else if (_uiConveyorPanel->IsInfoOpen()) {
        _uiConveyorPanel->CloseInfo();
    } else if (EndlessManager::Instance && EndlessManager::Instance->IsPanelOpen()) {
        EndlessManager::Instance->ClosePanel();
    } else if (UIManager::IsShowingUI(ScreenIds::UIExitGameDialogPopUp)) {
        UIManager::ClosePanel(ScreenIds::UIExitGameDialogPopUp);
    } else {
        // A further press finds this dialog showing and closes it, so the back key toggles it.
        UIManager::Open(ScreenIds::UIExitGameDialogPopUp);
    }
}

}  // namespace redoubt
