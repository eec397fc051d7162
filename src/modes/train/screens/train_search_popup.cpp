/*
 * Plays out a search for players with random waits, then hands over to TrainModeManager, which
 * names the racers itself. The coroutine in _search does the work; opening the popup starts it
 * afresh and closing cancels it. A search that ends early therefore never reaches the lines that
 * spend the ticket.
 */
#include "app/game/game_manager.h"
#include "app/screens/ui_screen.h"
#include "app/toasts/toast_manager.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "modes/train/train_mode_manager.h"
#include "platform/desktop/device.h"

namespace redoubt {

/// Fills the race's seats one by one. Only when all are taken is the ticket spent and the race begun.
class TrainSearchPopup : public UIScreen {
public:
    void Describe(Fields& fields) override {
        FIELDS(_popupCancelButton, _popupPlayerImages, _playerActiveSprite, _playerPassiveSprite,
               _searchDurationRandomRange);
    }

    void OnCreated() override { _popupCancelButton->Clicked.Connect(this, &TrainSearchPopup::Close); }

private:
    static constexpr float PLAYER_LEAVE_PROBABILITY = 0.2f;

    void Initialize() override {
        // Stops a search left from an earlier opening, so that two never fill the same seats.
        _search.Cancel();
        for (const Ref<Image>& seat : _popupPlayerImages) seat->SetPicture(_playerPassiveSprite);
        _search = DoSearchForPlayers();
    }

    void OnCloseStarted() override { _search.Cancel(); }

    Task DoSearchForPlayers() {
        Random& random = Random::Looks();
        bool leave = random.Value() < PLAYER_LEAVE_PROBABILITY;
        // At least 1, so that there is a taken seat to empty.
        const int leaveAt = random.Range(1, SizeOf(_popupPlayerImages));
        for (int seat = 0; seat < SizeOf(_popupPlayerImages);) {
            // Checked again before every seat, as the connection may drop while the popup waits.
            if (!Device::IsNetworkReachable()) {
                ToastManager::ShowLocalizedToast("MULTIPLAYER_CHECK_CONNECTIVITY");
                co_return Close();
            }
            const float half = random.Range(_searchDurationRandomRange.x, _searchDurationRandomRange.y) / 2;
            co_await Seconds(half);
            // Once at most, the last player to sit down leaves again. With leaveAt at 2, seats 0
            // and 1 fill, then seat 1 empties halfway through the wait and is taken again at its
            // end. The exchange clears the flag, so the second arrival at seat 2 goes on as usual.
            if (seat == leaveAt && std::exchange(leave, false))
                _popupPlayerImages[--seat]->SetPicture(_playerPassiveSprite);
            co_await Seconds(half);
            Take(*_popupPlayerImages[seat++]);
        }
        // Spent before StartMode, which saves the game when it begins a new race.
        GameManager::SpendTicket(1);
        TrainModeManager::StartMode();
        Close();
    }

    void Take(Image& seat) {
        seat.SetPicture(_playerActiveSprite);
        // Starts small so that the tween has something to grow; its easing overshoots full size
        // briefly before settling.
        seat.Host().SetLocalScale(0.6f);
        Tween::Scale(seat, 1, 0.25f).With(Ease::OutBack);
        AudioManager::Play("select");
    }

    Ref<Button> _popupCancelButton;
    std::vector<Ref<Image>> _popupPlayerImages;
    Picture _playerActiveSprite;
    Picture _playerPassiveSprite;
    /// For one seat, in seconds.
    Vec2 _searchDurationRandomRange{};
    Task _search;
};

REGISTER_COMPONENT(TrainSearchPopup);

}  // namespace redoubt
