#pragma once

#include <vector>

#include "app/screens/ui_screen.h"
#include "meta/hangar/hangar_step.h"

namespace redoubt {

class Button;
class Image;
class Label;
class ScrollView;

/// The hangar of the season or mode that is being played. A tile of its column opens a turret's root upgrades, the
/// power-ups or the extra powers; a root upgrade or a power-up then opens the strip of cards that sell its steps.
class UIHangarScreen : public UIScreen {
public:
    void SelectTurret(Asset<TurretSO> turret);

    // For the tutorials, which know the buttons by their places. A place that this hangar lacks is passed over.
    void PressFirstUpgradeBtn() { PressChild(_upgradeContainer, 0); }
    void PressThirdUpgradeBtn() { PressChild(_upgradeContainer, 2); }
    void PressSecondSubUpgradeBtn() { PressChild(_subUpgradeContainer, 1); }
    void PressEventAirCraftBtn() { PressChild(_itemsContainer, 2); }
    void PressAirCraftBtn() { PressChild(_itemsContainer, 5); }
    void PressPoweupBtn() { PressChild(_itemsContainer, 6); }
    Ref<Object> SubUpgradeContainer() const { return _subUpgradeContainer; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Initialize() override;
    void OnCloseStarted() override;

    static void PressChild(Ref<Object> container, int index);
    void CreateTiles();
    void ShowTurret(Asset<HangarItemSO> item);
    void ShowPowerUps();
    void ShowExtraPowers();
    void ShowInformation(const HangarItemSO::BaseInfo& info);
    void ShowSteps(const std::vector<HangarStep>& steps);
    /// One of the three that take turns below the root upgrades, or in place of them.
    void ShowView(Ref<Object> view);
    void MoveSubUpgradeContainerToItemIndex(int index);
    /// The card that can be bought next: the strip opens at it, and later brings it into view.
    void OnNextStep(int index);

    Ref<Object> _itemsContainer;
    Ref<Object> _upgradeContainer;
    Ref<Object> _subUpgradeContainer;
    Ref<Object> _extraPowerContainer;
    Ref<ScrollView> _subUpgradeScrollRect;
    Ref<Object> _upgradeView;
    Ref<Object> _subUpgradeView;
    Ref<Object> _extraPowerView;
    Ref<Object> _itemInformation;
    Ref<Image> _itemInformationImage;
    Ref<Label> _itemInformationTitle;
    Ref<Label> _itemInformationDesc;
    Ref<Button> _backButton;
    HangarItemSO::BaseInfo _powerUpsInfo;
    bool _isSettingUpSteps = false;
};

}  // namespace redoubt
