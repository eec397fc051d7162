#pragma once

#include <initializer_list>
#include <vector>

#include "base/named_enum.h"
#include "engine/animation/tween.h"

namespace redoubt {

class Button;
class Group;
class Image;
class Label;

/// The ways in which the menu's frame can be laid out.
NAMED_ENUM(CommonUIPages, Maps, Event, Campaign, Conveyor, ConveyorUpgrade, Endless, ConveyorReward, Train);

/// The frame around the main menu's pages, with the drawer that slides in from its side. It decides which of its
/// *places* show on which page; what stands in a place looks after itself. See data/menu/frame.yaml.
class CommonUI : public Component {
public:
    static inline Ref<CommonUI> Instance;

    /// A place that the layout does not mention stays as it was.
    void ShowUI(CommonUIPages page);
    /// Only the map's layout has anything to take back.
    void CloseUI(CommonUIPages page);
    CommonUIPages SelectedCommonUIPage() const { return _selectedCommonUIPage; }

    static void Show(Ref<Object> place);
    static void Hide(Ref<Object> place);
    static bool IsShow(Ref<Object> place);
    void HideAll();
    /// Brings the player's card back.
    void ActivePanel() { Show(_profilePlace); }

    bool IsSettingOpen() const;
    void CloseSetting();

    void LoadProfile();
    void RefreshOfferButtons();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    using Places = std::initializer_list<Ref<Object>>;

    static void SetShown(Places places, bool isShown);
    void LayOutMap();
    void LayOutCampaign();
    void LayOutConveyor();
    void LayOutConveyorPanel();
    void LayOutEndless();
    void LayOutTrain();
    void HideAdChestIfCrowded();
    void SetCountdownsShown(bool isShown);
    void ActivateOfferPlaces();
    void PlaceBattery();

    void OpenSetting();
    Tween SlideSetting(Vec2 position);
    /// The drawer's offset as the language reads: the panel hangs from the other side in right-to-left ones, so it
    /// slides in from there.
    Vec2 SettingPosition(Vec2 position) const;
    void SetSettingShown(bool isShown);

    Ref<Button> _shopButton;
    Ref<Button> _profileButton;
    Ref<Button> _hangarButton;
    Ref<Image> _avatarImage;
    Ref<Label> _usernameLabel;

    Ref<Object> _profilePlace;
    Ref<Object> _leaderboardPlace;
    Ref<Object> _moneyPlace;
    Ref<Object> _ticketPlace;
    Ref<Object> _battery;
    Ref<Object> _batteryPosInIpad;
    Ref<Object> _piggyBankPlace;
    Ref<Object> _newPiggyBankPlace;
    Ref<Object> _dailyRewardPlace;
    Ref<Object> _chestRewardPlace;
    Ref<Object> _offerPackPlace;
    Ref<Object> leftTransform;
    Ref<Object> _timedSalePlace;
    Ref<Object> _allInOnePlace;
    Ref<Object> _liveOpsPlace;
    Ref<Object> _milestoneOfferPlace;
    Ref<Object> rightTransform;
    Ref<Object> _shopPlace;
    Ref<Object> _gameModesPlace;
    Ref<Object> _hangarButtonPlace;

    Ref<Group> _settingCanvasGroup;
    Ref<Object> _settingPanelPlace;
    Vec2 _settingPanelStartPosition{};
    Vec2 _settingPanelEndPosition{};
    Ref<Button> _openSettingButton;
    Ref<Button> _settingButton;
    Ref<Button> _exitButton;
    Ref<Button> _inviteFriendButton;
    Ref<Button> _instagramButton;
    Ref<Button> _youtubeButton;
    std::vector<Ref<Button>> _settingPanelBackButton;
    /// The time left of each offer, beside its button in the side columns. They reach far into the page, so they fold
    /// away where the page has something to tap beneath them.
    std::vector<Ref<Object>> _countdowns;

    CommonUIPages _selectedCommonUIPage = CommonUIPages::Maps;
};

}  // namespace redoubt
