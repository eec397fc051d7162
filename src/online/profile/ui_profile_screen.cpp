// The screen on which the player chooses a name and an avatar.
#include "app/events/event_manager.h"
#include "app/resources/common_resource_manager.h"
#include "app/screens/ui_screen.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "online/profile/profile_manager.h"
#include "online/requests/waiting_panel.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

/// One button for each avatar that the player has unlocked. The template is a toggle with the image "Picture".
class ProfileSelectAvatarPanel : public Component {
public:
    // Carries the avatar's index in the full list of avatars, not the button's place in the row.
    Signal<int> AvatarSelected;

    // Builds the row afresh. The old buttons go first, or a second call would add every avatar
    // again.
    void Show(int selectedIndex) {
        Host().DestroyChildren();
        const std::vector<Picture>& avatars = CommonResourceManager::GetAllAvatars();
        for (int index = 0; index < SizeOf(avatars); ++index) {
            // Locked avatars get no button, but the index counts on: with 0 and 3 unlocked, the
            // second button emits 3.
            if (std::ranges::count(GameStateManager::State->unlockedAvatars, index) == 0) continue;
            const Ref<Toggle> button = _button.Create(Host());
            button->Host().Find("Picture")->Get<Image>()->SetPicture(avatars[index]);
            // Set silently and before `Changed` is connected, so that drawing the row is not taken
            // for a choice by the player.
            button->SetOnSilently(index == selectedIndex);
            button->Changed.Connect(this, [this, index](bool isOn) {
                // A toggle that is switched off is ignored; only the one switched on names the new
                // avatar.
                if (isOn) AvatarSelected.Emit(index);
            });
        }
    }

    void Describe(Fields& fields) override { FIELDS(_button); }

private:
    Template<Toggle> _button;
};

/// It fetches the profile each time it opens. Closing it sends what has been changed.
class UIProfileScreen : public UIScreen {
public:
    void Describe(Fields& fields) override {
        FIELDS(_thumbnail, _nameInput, _shortId, _send, _closeButton, _avatars, _waiting);
    }

    void OnCreated() override {
        _nameInput->rules.limit = kLongestUserName;
        _send->Clicked.Connect(this, &UIProfileScreen::Send);
        _closeButton->Clicked.Connect(this, &UIProfileScreen::SendAndClose);
        _avatars->AvatarSelected.Connect(this, &UIProfileScreen::OnAvatarSelect);
    }

    void HandleBackButtonPressed() override { SendAndClose(); }

private:
    // The avatar and name as one value, so that a single comparison tells whether closing has
    // anything to send.
    struct Choice {
        int avatar = 0;
        std::string name;

        bool operator==(const Choice&) const = default;
    };

    void Initialize() override {
        // Forgets the answer of an earlier opening, so that closing before the new one arrives
        // sends nothing.
        _onServer.reset();
        // Shows what this device holds during the wait; the fields are filled again once the fetch
        // succeeds.
        ShowProfile();
        ProfileManager::GetProfile(_waiting->Until([this](bool received) {
            if (!received) {
                ShowTryAgainLater();
                return Close();
            }
            ShowProfile();
            _onServer = Choice{ProfileManager::AvatarId(), ProfileManager::UserName()};
        }));
    }

    void OnCloseStarted() override { _waiting->Dismiss(); }

    void ShowProfile() {
        // This must come first: it sets `_selectedAvatarIndex`, which the next line reads to mark
        // the button.
        OnAvatarSelect(ProfileManager::AvatarId());
        _avatars->Show(_selectedAvatarIndex);
        _nameInput->SetText(ProfileManager::UserName());
        _shortId->SetText(ProfileManager::ShortId());
    }

    // Changes only the screen. The choice reaches `ProfileManager` through `Change`.
    void OnAvatarSelect(int index) {
        _selectedAvatarIndex = index;
        _thumbnail->SetPicture(CommonResourceManager::GetAvatarSprite(index));
    }

    /// Puts the name back if the player has wiped it.
    bool CheckName() {
        if (!IsBlank(_nameInput->Text())) return true;
        _nameInput->SetText(ProfileManager::UserName());
        ShowTryAgainLater();
        return false;
    }

    void Send() {
        if (CheckName()) Change({_selectedAvatarIndex, _nameInput->Text()}, false);
    }

    void SendAndClose() {
        // Without the server's answer there is nothing to compare with, so the screen closes and
        // sends nothing.
        if (!_onServer) return Close();
        // A blank name keeps the screen open, with the old name put back.
        if (!CheckName()) return;
        // Trimmed before the comparison: "Ann " becomes "Ann", and if that is the name on the
        // server and the avatar is the same, no request is sent.
        const Choice choice{_selectedAvatarIndex, Trim(_nameInput->Text())};
        choice == _onServer ? Close() : Change(choice, true);
    }

    // The callback holds its own copy of the choice, since the caller's may be gone when the
    // answer comes. `_onServer` moves on only when the server accepts, so closing after a refused
    // change sends it again. With `thenClose` the screen closes even on a refusal.
    void Change(const Choice& choice, bool thenClose) {
        ProfileManager::ChangeProfile(choice.avatar, choice.name, _waiting->Until([=, this](bool accepted) {
            // Fired on a refusal too, because the change holds on this device either way.
            EventManager::Fire(EventKeys::ON_PROFILE_CHANGED);
            if (accepted) _onServer = choice;
            if (!accepted) ShowTryAgainLater();
            if (thenClose) Close();
        }));
    }

    Ref<Image> _thumbnail;
    Ref<TextInput> _nameInput;
    Ref<Label> _shortId;
    Ref<Button> _send;
    Ref<Button> _closeButton;
    Ref<ProfileSelectAvatarPanel> _avatars;
    Ref<WaitingPanel> _waiting;
    int _selectedAvatarIndex = 0;
    /// Nothing until the fetch has been answered.
    std::optional<Choice> _onServer;
};

}  // namespace

REGISTER_COMPONENT(ProfileSelectAvatarPanel);
REGISTER_COMPONENT(UIProfileScreen);

}  // namespace redoubt
