#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Group;

/// The conveyor mode's page of the main menu, with the panels of its upgrades and its milestones.
class UIConveyorPanel : public Component {
public:
    bool IsUpgradePanelOpen() const { return _conveyorUpgradePanel->IsActiveInScene(); }
    bool IsRewardPanelOpen() const { return _conveyorRewardPanel->IsActiveInScene(); }
    void CloseUpgrade() { ClosePanel(); }
    void CloseReward() { ClosePanel(); }
    /// The page's lesson, shown over its front.
    bool IsInfoOpen() const;
    void CloseInfo();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    /// Covers the page while the mode is switched off.
    void RefreshUI();
    /// It takes the place of the page's front and of the other panel.
    void ShowOnly(Ref<Object> part);
    void ClosePanel();
    void OnPlayButtonButtonClicked();
    void OpenInfo();

    Ref<Object> _uiConveyorCommingSoon;
    Ref<Object> _uiConveyorRoot;
    Ref<Object> _front;
    Ref<Object> _conveyorUpgradePanel;
    Ref<Object> _conveyorRewardPanel;
    Ref<Button> _conveyorUpgradeBackButton;
    Ref<Button> _conveyorUpgradeButton;
    Ref<Button> _conveyorRewardBackButton;
    Ref<Button> _conveyorRewardButton;
    Ref<Button> _playButton;
    Ref<Button> _hangarButton;
    Ref<Button> _infoButton;
    Ref<Button> _closeInfoButton;
    Ref<Group> _info;
};

}  // namespace redoubt
