// The friends screen, and its panels for sharing the player's own code and entering those of others.
#include "app/events/event_manager.h"
#include "app/screens/ui_screen.h"
#include "app/toasts/toast_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/screen.h"
#include "engine/text/text_input.h"
#include "engine/ui/toggle.h"
#include "online/engagement/engagement_manager.h"
#include "online/friends/friends_manager.h"
#include "online/profile/player_card.h"
#include "online/profile/profile_manager.h"
#include "online/requests/waiting_panel.h"
#include "platform/desktop/desktop.h"

namespace redoubt {
namespace {

/// Both tabs stay active, so that each keeps up with what is done in the other; the chosen one is in front.
class UIInviteFriends : public UIScreen {
public:
    void Describe(Fields& fields) override {
        FIELDS(_closeButton, _friendsTab, _referralTab, _selectFriendsTabButton, _selectReferralCodeTabButton, _root);
    }

    // Both toggles lead to the same handler, which looks up the state of the toggle itself. A
    // switch from one tab to the other may therefore report a change twice and only repeat the
    // same move to the front.
    void OnCreated() override {
        _closeButton->Clicked.Connect(this, &UIScreen::Close);
        _selectFriendsTabButton->Changed.Connect(this, &UIInviteFriends::ShowChosenTab);
        _selectReferralCodeTabButton->Changed.Connect(this, &UIInviteFriends::ShowChosenTab);
    }

private:
    // The comparison is strict: an aspect of 1.6 shrinks the root to 0.9 of its size, while 1.72
    // or 1.78 leaves it at full size.
    static constexpr float kNarrowAspect = 1.72f;
    static constexpr float kNarrowScale = 0.9f;

    void Initialize() override {
        _root->SetLocalScale(Screen::Aspect() < kNarrowAspect ? kNarrowScale : 1);
        _selectFriendsTabButton->SetOn(true);
        // Called directly as well, so that the tab in front does not depend on whether SetOn
        // reports a change when the toggle is already on.
        ShowChosenTab();
    }

    // Only the friends toggle is read. Whenever it is off the referral tab comes to the front, so
    // the two toggles have to exclude each other for the picture to match.
    void ShowChosenTab() { (_selectFriendsTabButton->IsOn() ? _friendsTab : _referralTab)->MoveToFront(); }

    Ref<Button> _closeButton;
    Ref<Object> _friendsTab;
    Ref<Object> _referralTab;
    Ref<Toggle> _selectFriendsTabButton;
    Ref<Toggle> _selectReferralCodeTabButton;
    Ref<Object> _root;
};

// Looks a player up by the short id typed in, shows who was found and offers to send them a friend
// request. The result is not kept here: Find reads it from FriendsManager::SelectedUserDto, and
// SendRequest names nobody when it calls FriendsManager, so a request has to follow a search.
class UIFindFriendPanel : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(_shortIdInputField, _findUserButton, _waitingObj, _userPlaceObj, _player, _sendFriendRequestButton,
               _yours, _closeFoundedUserButton);
    }

    void OnCreated() override {
        _findUserButton->Clicked.Connect(this, &UIFindFriendPanel::Find);
        _shortIdInputField->Submitted.Connect(this, &UIFindFriendPanel::Find);
        _sendFriendRequestButton->Clicked.Connect(this, &UIFindFriendPanel::SendRequest);
        // Only hides the result. The text typed in and FriendsManager's selected user stay as they
        // are.
        _closeFoundedUserButton->Clicked.Connect(this, [this] { _userPlaceObj->SetActive(false); });
    }

private:
    void Find() {
        FriendsManager::GetUserByShortId(_shortIdInputField->Text(), _waitingObj->UntilSuccess([this] {
            const UserDto& found = FriendsManager::SelectedUserDto;
            // A search can succeed and still find nobody, which shows as an empty UserId. The
            // result of an earlier search is then hidden, and the card is not filled in.
            _userPlaceObj->SetActive(!found.UserId.empty());
            if (found.UserId.empty()) return ToastManager::ShowLocalizedToast("NO_USER_FROUND_WITH_SHORT_ID");
            _player->Show(found.AvatarId, found.UserName, found.ShortId);
            // The server turns down a request to oneself; a player who looks up their own code is told so here
            // instead of being offered a request that can only fail.
            const bool ownCode = found.UserId == ProfileManager::UserId();
            // Both are set on every hit, because the previous search may have left them the other
            // way round.
            _sendFriendRequestButton->SetActive(!ownCode);
            _yours->SetActive(ownCode);
        }));
    }

    void SendRequest() {
        FriendsManager::SendFriendRequest(_waitingObj->UntilSuccess([this] {
            // Once the request is sent, it takes another search through Find to bring the result
            // back.
            _userPlaceObj->SetActive(false);
            ToastManager::ShowLocalizedToast("ADD_FRIEND_REQUEST_SENT_SUCCESSFULLY");
        }));
    }

    Ref<TextInput> _shortIdInputField;
    Ref<Button> _findUserButton;
    Ref<WaitingPanel> _waitingObj;
    Ref<Object> _userPlaceObj;
    Ref<PlayerCard> _player;
    Ref<Button> _sendFriendRequestButton;
    Ref<Object> _yours;
    Ref<Button> _closeFoundedUserButton;
};

/// Takes a friend's code once, and is locked from then on. It plays the clip "Refused" when a code is not accepted.
class UIReferralCodePanel : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(_referralCodeInputField, _registerReferralCodeButton, _waitingObj, _animator);
    }

    void OnCreated() override {
        _registerReferralCodeButton->Clicked.Connect(this, &UIReferralCodePanel::Register);
        _referralCodeInputField->Submitted.Connect(this, &UIReferralCodePanel::Register);
    }

    void OnActivated() override {
        // The subscription lasts only while the panel is active, so a code used in the meantime
        // would go unnoticed. The Refresh that follows catches up with it on each activation.
        EventManager::SubscribeWhileActive(EventKeys::ON_REFERRAL_CODE_USED, this, &UIReferralCodePanel::Refresh);
        Refresh();
    }

private:
    // The lock follows the profile, not the answer that Register gets. Register changes neither
    // control itself; they are locked when ON_REFERRAL_CODE_USED brings the panel back here.
    void Refresh() {
        _referralCodeInputField->SetInteractable(!ProfileManager::IsReferralUsed());
        _registerReferralCodeButton->SetInteractable(!ProfileManager::IsReferralUsed());
    }

    void Register() {
        FriendsManager::RegisterReferralCode(_referralCodeInputField->Text(), _waitingObj->Until([this](bool accepted) {
            // The callback hears of a refusal too, unlike one that waits for success alone. The
            // answer may come after the panel has stopped running, and the clip is then skipped.
            if (!accepted && IsRunning()) _animator->Trigger("Refused");
        }));
    }

    Ref<TextInput> _referralCodeInputField;
    Ref<Button> _registerReferralCodeButton;
    Ref<WaitingPanel> _waitingObj;
    Ref<Animator> _animator;
};

// Shows the player's own card and lets them copy their short id or share an invitation. The copy
// button reads the id from the profile when it is pressed, not from the card, so it does not
// depend on the last Refresh.
class UIShareProfilePanel : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_player, _copyButton, _shareButton); }

    void OnCreated() override {
        _shareButton->Clicked.Connect(this, [] { EngagementManager::ShareInviteIdId(); });
        _copyButton->Clicked.Connect(this, [] {
            Desktop::SetClipboardText(ProfileManager::ShortId());
            ToastManager::ShowLocalizedToast("SHORT_ID_COPIED_CLIPBOARD");
        });
    }

    void OnActivated() override {
        // As the panel hears of profile changes only while it is active, the card is also filled
        // in anew on each activation.
        EventManager::SubscribeWhileActive(EventKeys::ON_PROFILE_CHANGED, this, &UIShareProfilePanel::Refresh);
        Refresh();
    }

private:
    void Refresh() { _player->Show(ProfileManager::AvatarId(), ProfileManager::UserName(), ProfileManager::ShortId()); }

    Ref<PlayerCard> _player;
    Ref<Button> _copyButton;
    Ref<Button> _shareButton;
};

}  // namespace

REGISTER_COMPONENT(UIInviteFriends);
REGISTER_COMPONENT(UIFindFriendPanel);
REGISTER_COMPONENT(UIReferralCodePanel);
REGISTER_COMPONENT(UIShareProfilePanel);

}  // namespace redoubt
