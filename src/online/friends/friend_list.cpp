// The list of friends and open requests, and the badge that counts the requests.
#include "app/events/event_manager.h"
#include "app/pools/pool_object_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "online/friends/friends_manager.h"
#include "online/profile/player_card.h"
#include "online/profile/profile_manager.h"
#include "online/requests/waiting_panel.h"

namespace redoubt {
namespace {

/// One friend or open request, with the buttons that suit it.
class UIEachFriendInfo : public Component {
public:
    void Initialize(const FriendDto& entry) {
        // Stored before ShowButtons, which reads the sender from this copy.
        _friendDto = entry;
        // The row comes from a pool, so a waiting panel left over from its previous entry has to
        // go.
        _waitingObj->Dismiss();
        _player->Show(entry.AvatarId, entry.UserName, entry.ShortId);
        _starCountLabel->SetNumber(entry.StarCount);
        ShowButtons(entry.IsOpenRequest());
    }

    void Describe(Fields& fields) override {
        FIELDS(_player, _starCountLabel, _acceptFriendshipButton, _declineFriendshipButton, _deletePendingButton,
               _removeFriendshipButton, _pendingObj, _waitingObj);
    }

    void OnCreated() override {
        // Hiding does not give the row back to the pool; ShowFriends does that when it next
        // rebuilds the list.
        const auto hide = [this] { SetActive(false); };
        Wire(*_acceptFriendshipButton, FriendsManager::AcceptFriendship, [this] { ShowButtons(false); });
        Wire(*_declineFriendshipButton, FriendsManager::DeclineFriendship, hide);
        Wire(*_deletePendingButton, FriendsManager::DeletePending, hide);
        Wire(*_removeFriendshipButton, FriendsManager::RemoveFriendship, hide);
    }

private:
    // The entry is read at the click and not at wiring time, so buttons wired in OnCreated act on
    // whichever entry the row shows by then. The manager's callback goes through the waiting
    // panel, which keeps onSuccess for a good answer.
    void Wire(Button& button, void (*call)(const FriendDto&, const OnFinished&), std::function<void()> onSuccess) {
        button.Clicked.Connect(this, [=, this] { call(_friendDto, _waitingObj->UntilSuccess(onSuccess)); });
    }

    // The state comes as an argument because, after accepting, the stored entry still says that
    // the request is open. An open request from this player shows the pending mark and the delete
    // button, one from somebody else shows accept and decline, and a friend shows only remove.
    void ShowButtons(bool isOpenRequest) {
        const bool isMine = _friendDto.SenderId == ProfileManager::UserId();
        _acceptFriendshipButton->SetActive(isOpenRequest && !isMine);
        _declineFriendshipButton->SetActive(isOpenRequest && !isMine);
        _deletePendingButton->SetActive(isOpenRequest && isMine);
        _pendingObj->SetActive(isOpenRequest && isMine);
        _removeFriendshipButton->SetActive(!isOpenRequest);
    }

    Ref<PlayerCard> _player;
    Ref<Label> _starCountLabel;
    Ref<Button> _acceptFriendshipButton;
    Ref<Button> _declineFriendshipButton;
    Ref<Button> _deletePendingButton;
    Ref<Button> _removeFriendshipButton;
    Ref<Object> _pendingObj;
    Ref<WaitingPanel> _waitingObj;
    FriendDto _friendDto;
};

// Shows the friend list and asks for it anew at each activation and at each change of friendships
// or requests. Loading the list fires neither event, so a refresh does not set off another.
class UIPlayerFriends : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_friendsParent, _noFriends, _waitingObj); }

    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_FRIENDSHIP_CHANGED, this, &UIPlayerFriends::GetFriends);
        EventManager::SubscribeWhileActive(EventKeys::ON_PENDING_FRIEND_REQUESTS_CHANGED, this,
                                           &UIPlayerFriends::GetFriends);
        GetFriends();
    }

private:
    void GetFriends() {
        // Hidden until the answer is known; a failed request leaves the earlier rows in place.
        _noFriends->SetActive(false);
        FriendsManager::GetPlayerFriends(_waitingObj->UntilSuccess([this] { ShowFriends(); }));
    }

    void ShowFriends() {
        // The exchange empties the member before the rows go back, so no row is returned twice.
        for (const Ref<Component>& row : std::exchange(_allFriends, {})) PoolObjectManager::BackToPool(row);
        for (const FriendDto& entry : InListOrder(FriendsManager::Friends)) {
            const auto row =
                PoolObjectManager::GetObject<UIEachFriendInfo>(PoolIds::UI_EACH_FRIEND_INFO, _friendsParent);
            // A reused row may sit anywhere among its siblings; moving each to the front in turn
            // makes their order follow the list.
            row->Host().MoveToFront();
            row->Initialize(entry);
            _allFriends.push_back(row);
        }
        _noFriends->SetActive(_allFriends.empty());
    }

    Ref<Object> _friendsParent;
    Ref<Object> _noFriends;
    Ref<WaitingPanel> _waitingObj;
    std::vector<Ref<Component>> _allFriends;
};

/// Counts the requests that wait for the player's answer; data/online/pending_requests.yaml.
class UIPendingRequests : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_rootObj, _pendingCountLabel); }

    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_PENDING_FRIEND_REQUESTS_CHANGED, this,
                                           &UIPendingRequests::Ask);
        // The request names the current user, so a new user needs a new count.
        EventManager::SubscribeWhileActive(EventKeys::ON_SET_USER_SUCCESS, this, &UIPendingRequests::Ask);
    }

private:
    void Ask() {
        // IfAlive guards the use of this, since the answer may come after the badge is gone. A
        // failed request hides the badge, because the count then dates from an earlier answer.
        FriendsManager::GetPendingRequests(IfAlive(this, [this](bool answered) {
            _rootObj->SetActive(answered && FriendsManager::PendingRequestCount > 0);
            _pendingCountLabel->SetNumber(FriendsManager::PendingRequestCount);
        }));
    }

    Ref<Object> _rootObj;
    Ref<Label> _pendingCountLabel;
};

}  // namespace

REGISTER_COMPONENT(UIEachFriendInfo);
REGISTER_COMPONENT(UIPlayerFriends);
REGISTER_COMPONENT(UIPendingRequests);

}  // namespace redoubt
