/*
 * Drives the endless page of the main menu. One component shows either the page or a notice, as
 * the remote switch says; the other fills the page with level cards, starts a run from the chosen
 * card and swaps in the panels. ShowOnly keeps at most one of the four parts active, and
 * IsPanelOpen relies on that when it looks at the front alone. The saved first-time flag ties a
 * run to the question of a name: starting a run clears it, and only then may the page ask.
 */
#include "modes/endless/endless_manager.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/resources/common_resource_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/widgets/ui_rewards.h"
#include "base/numbers.h"
#include "engine/text/text_input.h"
#include "engine/ui/button.h"
#include "engine/ui/pager.h"
#include "meta/battery/battery_manager.h"
#include "meta/menu/common_ui.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/endless/endless_data.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/endless/menu/level_item_endless.h"
#include "online/profile/profile_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// Covers the endless page while the mode is switched off.
class UIEndlessPanel : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_uiConveyorCommingSoon, _uiConveyorRoot); }

    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &UIEndlessPanel::RefreshUI);
        EventManager::SubscribeWhileActive(EventKeys::ON_SPLASH_END, this, &UIEndlessPanel::RefreshUI);
        // The events report only later changes, so the present state has to be read once on
        // activation.
        RefreshUI();
    }

private:
    void RefreshUI() {
        const bool isOn = GameRemoteConfig::GetEndlessModeActive();
        _uiConveyorCommingSoon->SetActive(!isOn);
        _uiConveyorRoot->SetActive(isOn);
    }

    Ref<Object> _uiConveyorCommingSoon;
    Ref<Object> _uiConveyorRoot;
};

REGISTER_COMPONENT(UIEndlessPanel);
REGISTER_COMPONENT(EndlessManager);

void EndlessManager::Describe(Fields& fields) {
    FIELDS(_front, detail, rewards, setUsername, usernameField, LevelContainer, LevelCard, snap, _detailsButton,
           _submitButton, _closeButtons);
}

void EndlessManager::OnCreated() {
    Instance = this;
    _detailsButton->Clicked.Connect(this, [this] { OpenPanel(detail); });
    _submitButton->Clicked.Connect(this, &EndlessManager::Submit);
    for (const Ref<Button>& button : _closeButtons) button->Clicked.Connect(this, &EndlessManager::ClosePanel);
}

void EndlessManager::OnActivated() {
    // This comes before the season check, so that a panel left open never greets the player when
    // the page is activated again.
    ShowOnly(_front);
    // The page also lies ready beside the others, and is activated anew when it is chosen.
    if (GameManager::CurrentSeason() != SeasonNumbers::kEndless) return;
    // The cards and the question of a name both read the endless record, so this has to come
    // before them.
    GameStateManager::AddEndless();
    init();
    ShowUsername();
}

void EndlessManager::init() {
    // Every activation in the endless season builds the cards anew; without this they would pile
    // up.
    LevelContainer->DestroyChildren();
    for (int index = 0; index < SizeOf(CommonResourceManager::EndlessConfig()->levels); ++index)
        LevelCard.Create(LevelContainer)->Init(index, snap->Host());
}

void EndlessManager::GoToLevel(int index) {
    snap->GoToPage(index);
}

void EndlessManager::EnterEndlessMode(int index) {
    GameManager::SetCurrentSeason(SeasonNumbers::kEndless);
    GameManager::CurrentLevel = level = index;
    // When the battery refuses, nothing is saved, no scene is loaded and the first-time flag keeps
    // its value.
    if (!BatteryManager::TryStartPlay()) return;
    UIMainMenuScript::initId = MainMenuScreenIds::Endless;
    GameStateManager::State->Endless->isFirstTime = false;
    GameStateManager::Save();
    LevelSceneManager::LoadGame(MainMode::Main);
}

void EndlessManager::OpenRewards(int index) {
    rewards->init(index);
    OpenPanel(rewards->Host());
}

void EndlessManager::ShowUsername() {
    // The question waits until the profile system is ready and a run has been started. The field
    // is filled with the present name, so the player can edit it or submit it as it is.
    if (!ProfileManager::IsProfileSystemReady() || GameStateManager::State->Endless->isFirstTime) return;
    if (ProfileManager::HasChosenName()) return;
    ShowOnly(setUsername);
    usernameField->SetText(ProfileManager::UserName());
}

void EndlessManager::Submit() {
    // An empty name changes nothing and leaves the panel open.
    if (usernameField->Text().empty()) return;
    ClosePanel();
    ProfileManager::ChangeProfile(ProfileManager::AvatarId(), usernameField->Text(),
                                  [](auto&&...) { EventManager::Fire(EventKeys::ON_PROFILE_CHANGED); });
    // With the flag set, ShowUsername stays quiet until the next run clears it, even if the new
    // name has not taken effect yet.
    GameStateManager::State->Endless->isFirstTime = true;
    GameStateManager::Save();
}

void EndlessManager::OpenPanel(Ref<Object> panel) {
    // ClosePanel undoes this by showing the frame again, so a panel opened here should be closed
    // through it.
    CommonUI::Instance->HideAll();
    ShowOnly(panel);
}

void EndlessManager::ClosePanel() {
    // The frame is laid out for the page in view: fresh offers may have brought the tabs back over an open panel, and
    // the back key closes it after the player has turned to another page.
    CommonUI& frame = *CommonUI::Instance;
    frame.ShowUI(frame.SelectedCommonUIPage());
    ShowOnly(_front);
}

// The part has to be one of the four listed; with any other object all four end up hidden.
void EndlessManager::ShowOnly(Ref<Object> part) {
    for (const Ref<Object>& each : {_front, detail, Ref<Object>(rewards->Host()), setUsername})
        each->SetActive(each == part);
}

}  // namespace redoubt
