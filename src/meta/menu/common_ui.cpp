/*
 * Lays out the frame around the menu's pages by growing places to full size or shrinking them to
 * nothing. ShowUI remembers the page and runs its layout, and the offer events run that layout
 * again, so it must give a sound result when repeated. Layouts state only differences, which makes
 * the result depend on the page before. The settings drawer is separate: it slides between two
 * positions, and its group's flags tell whether it can be seen and used.
 */
#include "meta/menu/common_ui.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_canvas_manager.h"
#include "app/screens/ui_manager.h"
#include "app/toasts/toast_manager.h"
#include "base/log.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "liveops/updates/force_update_manager.h"
#include "meta/campaign/ui_campaign_panel.h"
#include "meta/menu/ui_main_menu_script.h"
#include "online/profile/profile_manager.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"

namespace redoubt {

REGISTER_COMPONENT(CommonUI);

namespace {

constexpr float kMoveSeconds = 0.2f;

// Both screens opened this way need the profile system, so until it is ready the tap only brings a
// toast.
void OpenWithProfile(ScreenIds id) {
    if (!ProfileManager::IsProfileSystemReady()) return ToastManager::ShowLocalizedToast("TRY_AGAIN_LATER");
    UIManager::Open(id);
}

void OnShopButtonClicked() {
    UIManager::OpenStoreScreen();
}

void OnHangarButtonClicked() {
    // Read at the tap and not when connecting, because one button serves the campaign's map and
    // the endless page.
    const bool isEndless = UIMainMenuScript::Instance->CurrentScreenId == MainMenuScreenIds::Endless;
    UIManager::Open(isEndless ? ScreenIds::UIHangarEndlessScreen : ScreenIds::UIHangarScreen);
}

// Adds the group on first use, so a place need not be set up with one.
void LetTap(Object& place, bool canTap) {
    const Ref<Group> group = place.Get<Group>() ? place.Get<Group>() : place.Add<Group>();
    group->SetInteractable(canTap);
}

void OpenSocialPage(std::string_view setting, std::string_view logKey) {
    Desktop::OpenUrl(Settings::Text(setting));
    LogManager::Log(logKey);
}

}  // namespace

void CommonUI::Describe(Fields& fields) {
    FIELDS(_shopButton, _profileButton, _hangarButton, _avatarImage, _usernameLabel);
    FIELDS(_profilePlace, _leaderboardPlace, _moneyPlace, _ticketPlace, _battery, _batteryPosInIpad, _piggyBankPlace,
           _newPiggyBankPlace, _dailyRewardPlace, _chestRewardPlace, _offerPackPlace, leftTransform, _timedSalePlace,
           _allInOnePlace, _liveOpsPlace, _milestoneOfferPlace, rightTransform, _shopPlace, _gameModesPlace,
           _hangarButtonPlace);
    FIELDS(_settingCanvasGroup, _settingPanelPlace, _settingPanelStartPosition, _settingPanelEndPosition,
           _openSettingButton, _settingButton, _exitButton, _inviteFriendButton, _instagramButton, _youtubeButton,
           _settingPanelBackButton, _countdowns);
}

void CommonUI::OnCreated() {
    Instance = this;
    _shopButton->Clicked.Connect(this, OnShopButtonClicked);
    _hangarButton->Clicked.Connect(this, OnHangarButtonClicked);
    _profileButton->Clicked.Connect(this, [] { OpenWithProfile(ScreenIds::UIProfileScreen); });
    _inviteFriendButton->Clicked.Connect(this, [] { OpenWithProfile(ScreenIds::UIInviteFriends); });
    _settingButton->Clicked.Connect(this, [] { UIManager::Open(ScreenIds::UISetting); });
    _exitButton->Clicked.Connect(this, [] { UIManager::Open(ScreenIds::UIExitGameDialogPopUp); });
    _instagramButton->Clicked.Connect(this, [] { OpenSocialPage("social_url", LogKeys::CLICK_INSTAGRAM_LINK); });
    _youtubeButton->Clicked.Connect(this, [] { OpenSocialPage("video_url", LogKeys::CLICK_YOUTUBE_LINK); });
    _openSettingButton->Clicked.Connect(this, &CommonUI::OpenSetting);
    for (const auto& button : _settingPanelBackButton) button->Clicked.Connect(this, &CommonUI::CloseSetting);
    PlaceBattery();
}

void CommonUI::OnActivated() {
    using namespace EventKeys;
    // The layouts read the remote config and the update notice as they run, so these events only
    // have to run the current one again.
    for (const auto* key :
         {&ON_REMOTE_CONFIG_RETRIEVED, &ON_SPLASH_END, &ON_OFFER_PACK_ACTIVATED, &ON_NOTICE_UPDATE_CHANGED}) {
        EventManager::SubscribeWhileActive(*key, this, &CommonUI::RefreshOfferButtons);
    }
    EventManager::SubscribeWhileActive(ON_PROFILE_CHANGED, this, &CommonUI::LoadProfile);

    // Exactly one of the two is active. The layouts scale only the first, which has no visible
    // effect while it is inactive.
    _piggyBankPlace->SetActive(GameRemoteConfig::GetActiveDefaultPiggyBank());
    _newPiggyBankPlace->SetActive(!GameRemoteConfig::GetActiveDefaultPiggyBank());
    ActivateOfferPlaces();
    LoadProfile();

    // The frame may have been switched off in the middle of a slide. The old tween has to go
    // first, or it would carry the drawer away from its closed position.
    Tween::CancelAll(_settingPanelPlace);
    _settingPanelPlace->SetLocalPosition(SettingPosition(_settingPanelStartPosition));
    SetSettingShown(false);

    // What follows is the look without a map. A map about to reopen wants the hangar button and
    // may want the chest hidden, so the places are left alone for it.
    if (UICampaignPanel::HasMapToReopen()) return;
    Hide(_hangarButtonPlace);
    Show(_chestRewardPlace);
}

// Only tablets move the battery to another parent. The position is read after that, so the log
// tells where it ended up.
void CommonUI::PlaceBattery() {
    const bool isTablet = UICanvasManager::IsTablet();
    if (isTablet) _battery->SetParent(_batteryPosInIpad);
    const Vec2 position = _battery->LocalPosition();
    Log::Info("{}({:.2f}, {:.2f})",
              isTablet ? "Tablet detected. Battery anchoredPosition set to: "
                       : "Non-tablet detected. Battery anchoredPosition unchanged: ",
              position.x, position.y);
}

void CommonUI::LoadProfile() {
    _avatarImage->SetPicture(ProfileManager::GetCurrentAvatar());
    _usernameLabel->SetText(ProfileManager::UserName());
}

void CommonUI::RefreshOfferButtons() {
    // Comes before the layout, because HideAdChestIfCrowded asks whether the offer pack's place is
    // active.
    ActivateOfferPlaces();
    ShowUI(_selectedCommonUIPage);
}

// Active does not mean shown: a place at scale 0 stays out of sight. But an inactive one could not
// be shown by any layout.
void CommonUI::ActivateOfferPlaces() {
    for (const auto& place : {_offerPackPlace, _timedSalePlace, _allInOnePlace, _liveOpsPlace, _milestoneOfferPlace,
                              _dailyRewardPlace, _chestRewardPlace}) {
        place->SetActive(true);
    }
}

// Places.

void CommonUI::Show(Ref<Object> place) {
    // Drops a hide that is still under way, which would otherwise go on shrinking the place and
    // then free its box.
    Tween::CancelAll(place);
    // The place takes up its room again before it grows, so the neighbours make way at once.
    Box::Of(*place).SetFree(false);
    LetTap(*place, true);
    Tween::Scale(place, 1, kMoveSeconds);
}

void CommonUI::Hide(Ref<Object> place) {
    Tween::CancelAll(place);
    // A tap as it shrinks away would act for the page that the player has just left.
    LetTap(*place, false);
    // Once it is gone its neighbours close the gap, and it keeps its turn among them.
    Tween::Scale(place, 0, kMoveSeconds).Then(place, [place] { Box::Of(*place).SetFree(true); });
}

// Goes by the scale at this moment: a place halfway through hiding, at 0.5, still counts as shown,
// and one just told to show counts as hidden until its scale leaves 0.
bool CommonUI::IsShow(Ref<Object> place) {
    return place->IsActiveInScene() && place->LocalScale().x > 0;
}

void CommonUI::SetShown(Places places, bool isShown) {
    for (const Ref<Object>& place : places) isShown ? Show(place) : Hide(place);
}

// The selected page is kept, so the next ShowUI or refresh of the offers brings its places back.
void CommonUI::HideAll() {
    SetShown({_profilePlace, _leaderboardPlace, _moneyPlace, _ticketPlace, _battery, leftTransform, rightTransform,
              _shopPlace, _gameModesPlace, _hangarButtonPlace},
             false);
}

// Layouts.

void CommonUI::ShowUI(CommonUIPages page) {
    // Stored before the layout runs, since RefreshOfferButtons repeats whichever page is noted
    // here.
    _selectedCommonUIPage = page;
    // Money and tickets take turns: the train page shows the tickets, all others the money.
    SetShown({_moneyPlace}, page != CommonUIPages::Train);
    SetShown({_ticketPlace}, page == CommonUIPages::Train);
    // The map's levels, the endless runs' side card and the race's panel lie where the countdowns would reach.
    SetCountdownsShown(page != CommonUIPages::Maps && page != CommonUIPages::Endless && page != CommonUIPages::Train);
    switch (page) {
        case CommonUIPages::Maps: return LayOutMap();
        case CommonUIPages::Event: return SetShown({_battery, _timedSalePlace, _allInOnePlace, _liveOpsPlace}, true);
        case CommonUIPages::Campaign: return LayOutCampaign();
        case CommonUIPages::Conveyor: return LayOutConveyor();
        case CommonUIPages::ConveyorUpgrade:
        case CommonUIPages::ConveyorReward: return LayOutConveyorPanel();
        case CommonUIPages::Endless: return LayOutEndless();
        case CommonUIPages::Train: return LayOutTrain();
    }
}

void CommonUI::CloseUI(CommonUIPages page) {
    if (page != CommonUIPages::Maps) return;
    SetCountdownsShown(true);
    // Or the next refresh of the offers would lay out the map again, and take the tabs away.
    if (_selectedCommonUIPage == page) _selectedCommonUIPage = CommonUIPages::Campaign;
    // Takes back what LayOutMap did, as far as the campaign page differs from it. The leaderboard
    // stays hidden and the side columns stay shown, as both pages have them.
    SetShown({_profilePlace, _gameModesPlace}, true);
    SetShown({_chestRewardPlace}, !ForceUpdateManager::IsNotice);
    Hide(_hangarButtonPlace);
}

// The chest is never brought in here: it stays as the last page left it, or goes if the column is
// crowded.
void CommonUI::LayOutMap() {
    SetShown({leftTransform, rightTransform, _hangarButtonPlace}, true);
    SetShown({_profilePlace, _leaderboardPlace, _gameModesPlace}, false);
    HideAdChestIfCrowded();
}

// The player's card is not listed. After the map has hidden it, CloseUI or ActivePanel brings it
// back.
void CommonUI::LayOutCampaign() {
    SetShown({_piggyBankPlace, _dailyRewardPlace, _offerPackPlace, leftTransform, _timedSalePlace, _allInOnePlace,
              _liveOpsPlace, rightTransform, _shopPlace, _gameModesPlace},
             true);
    SetShown({_leaderboardPlace, _battery, _hangarButtonPlace}, false);
    // The chest gives up its place while there is a notice of an update.
    SetShown({_chestRewardPlace}, !ForceUpdateManager::IsNotice);
}

void CommonUI::LayOutConveyor() {
    SetShown({_profilePlace, _piggyBankPlace, _dailyRewardPlace, _offerPackPlace, _gameModesPlace}, true);
    SetShown({_leaderboardPlace, leftTransform, _timedSalePlace, _allInOnePlace, _liveOpsPlace, rightTransform,
              _hangarButtonPlace},
             false);
    // These two follow the remote switch of the mode, while the rest of the page looks the same
    // either way.
    SetShown({_battery, _shopPlace}, GameRemoteConfig::GetConveyorModeActive());
    SetShown({_chestRewardPlace}, !ForceUpdateManager::IsNotice);
}

// Only hides. The battery and the side columns are not mentioned, so they stay as the conveyor
// page left them.
void CommonUI::LayOutConveyorPanel() {
    SetShown({_profilePlace, _piggyBankPlace, _dailyRewardPlace, _chestRewardPlace, _offerPackPlace, _timedSalePlace,
              _allInOnePlace, _liveOpsPlace, _shopPlace, _gameModesPlace, _hangarButtonPlace},
             false);
}

void CommonUI::LayOutEndless() {
    const bool isOn = GameRemoteConfig::GetEndlessModeActive();
    SetShown({_profilePlace, _gameModesPlace}, true);
    SetShown({_leaderboardPlace, _battery, _shopPlace, _hangarButtonPlace}, isOn);
    // The right column shows only while the mode is off, the opposite of the leaderboard, battery,
    // shop and hangar button.
    SetShown({rightTransform}, !isOn);
    if (isOn) {
        SetShown({leftTransform, _timedSalePlace, _allInOnePlace, _liveOpsPlace}, true);
        // Runs after the places above are set, and may hide the chest but never shows it.
        HideAdChestIfCrowded();
    } else {
        SetShown({_piggyBankPlace, _dailyRewardPlace, _chestRewardPlace, _offerPackPlace}, true);
    }
}

// Unlike the campaign and conveyor layouts, this one shows the chest even during an update notice.
void CommonUI::LayOutTrain() {
    SetShown({_chestRewardPlace, _offerPackPlace, _timedSalePlace, _allInOnePlace, _liveOpsPlace, _shopPlace,
              _gameModesPlace},
             true);
    SetShown({_leaderboardPlace, _battery, _hangarButtonPlace}, false);
}

// Countdowns are only scaled. Unlike places, they keep their room in the layout and their taps are
// not switched.
void CommonUI::SetCountdownsShown(bool isShown) {
    for (const Ref<Object>& countdown : _countdowns) {
        Tween::CancelAll(countdown);
        Tween::Scale(countdown, isShown ? 1 : 0, kMoveSeconds);
    }
}

// Either reason is enough. The offer pack is judged by its present scale, so one that is still
// shrinking counts as crowding.
void CommonUI::HideAdChestIfCrowded() {
    if (IsShow(_offerPackPlace) || ForceUpdateManager::IsNotice) Hide(_chestRewardPlace);
}

// The drawer.

bool CommonUI::IsSettingOpen() const {
    // True only from the end of the opening slide to the start of the closing one, so the drawer
    // counts as closed while it moves.
    return _settingCanvasGroup->IsInteractable();
}

void CommonUI::OpenSetting() {
    // From the side it hangs from now, which a switch of language since it last closed may have changed.
    _settingPanelPlace->SetLocalPosition(SettingPosition(_settingPanelStartPosition));
    SetSettingShown(true);
    // Buttons in the drawer answer only once it has arrived. If it is closed before that,
    // SlideSetting cancels this tween, so the drawer is not made usable on its way out.
    SlideSetting(_settingPanelEndPosition).Then(this, [this] { _settingCanvasGroup->SetInteractable(true); });
}

void CommonUI::CloseSetting() {
    AudioManager::Play("close");
    // Switched off before the slide, so IsSettingOpen is false at once. The drawer stays visible
    // until it is out, and only then is it hidden.
    _settingCanvasGroup->SetInteractable(false);
    SlideSetting(_settingPanelStartPosition).Then(this, [this] { SetSettingShown(false); });
}

Tween CommonUI::SlideSetting(Vec2 position) {
    // Opening and closing move the same object, so the earlier slide must stop before the new one
    // starts from wherever the drawer is.
    Tween::CancelAll(_settingPanelPlace);
    return Tween::MoveLocal(_settingPanelPlace, SettingPosition(position), kMoveSeconds).With(Ease::OutQuad);
}

Vec2 CommonUI::SettingPosition(Vec2 position) const {
    // Only the sideways offset turns over: (-300, 20) becomes (300, 20) when the box is mirrored.
    if (Box::Of(*_settingPanelPlace).IsMirrored()) position.x = -position.x;
    return position;
}

void CommonUI::SetSettingShown(bool isShown) {
    _settingCanvasGroup->SetAlpha(isShown ? 1 : 0);
    _settingCanvasGroup->SetBlocking(isShown);
    // Off in both cases: showing the drawer does not make it usable, which OpenSetting does at the
    // end of its slide.
    _settingCanvasGroup->SetInteractable(false);
}

}  // namespace redoubt
