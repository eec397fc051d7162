#pragma once

#include <memory>
#include <vector>

#include "app/screens/ui_screen.h"

namespace redoubt {

class GameModeButton;
class GameModeManager;
class Pager;
class UICampaignPanel;
class UIConveyorPanel;
class UITrainPanel;

/// The main menu: a page and a tab for each mode, inside the frame that `CommonUI` lays out. Choosing a page also
/// chooses the content that the rest of the game works on.
class UIMainMenuScript : public UIScreen {
public:
    /// The page to open next time. A mode sets it before it loads a level.
    static inline MainMenuScreenIds initId = MainMenuScreenIds::Campaign;
    /// Empty while the menu is closed.
    static inline Ref<UIMainMenuScript> Instance;

    UIMainMenuScript();
    ~UIMainMenuScript() override;

    MainMenuScreenIds CurrentScreenId = MainMenuScreenIds::Train;

    /// A few frames from now, when whatever has just been opened has settled.
    Task GoToPage(MainMenuScreenIds id);
    void RefreshPage(MainMenuScreenIds id);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void HandleBackButtonPressed() override;

private:
    void Initialize() override;
    void UpdateTabs();
    Ref<GameModeButton> SearchForPage(MainMenuScreenIds id) const;
    void OnSelectGameMode(Ref<GameModeButton> tab);
    void TurnTo(Ref<GameModeButton> tab);
    void RestartPage(MainMenuScreenIds id);
    void TrainSetup();
    void EndlessSetup();
    void ConveyorSetup();
    static void ResetTrainModeValues();

    std::vector<Ref<GameModeButton>> _gameModeButtons;
    Ref<Pager> _gameModesScrollSnap;
    Ref<UICampaignPanel> _uiCampaignPanel;
    Ref<UIConveyorPanel> _uiConveyorPanel;
    Ref<Object> _uiTrainCommingSoon;
    Ref<UITrainPanel> _uiTrainPanel;
    Ref<GameModeButton> _selectedGameMode;
    std::unique_ptr<GameModeManager> _gameModes;
};

}  // namespace redoubt
