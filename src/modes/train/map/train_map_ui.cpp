/*
 * Runs the race map: it shows trains, stations and the countdown from TrainModeManager's data, and
 * leads on to a level, the info popup or the menu. Initialize sets the zoom and makes the first
 * Refresh, and the data refresh event repeats it while the screen is active. Refresh reads the
 * whole state anew, so it doesn't matter what has changed since the last one. Trains and waypoints
 * are matched by index, with the player's own train at 0.
 */
#include "app/events/event_manager.h"
#include "app/screens/ui_manager.h"
#include "app/toasts/toast_manager.h"
#include "base/numbers.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/board/waypoint.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/train/map/pinchable_scroll.h"
#include "modes/train/map/train.h"
#include "modes/train/map/train_stations_ui.h"
#include "modes/train/screens/train_info_popup.h"
#include "modes/train/train_mode_config.h"
#include "modes/train/train_mode_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// Where the race is followed and played: five trains on their tracks, the time that is left, and the way into the
/// level of the player's station.
class TrainMapUI : public UIScreen {
public:
    void Describe(Fields& fields) override {
        FIELDS(_defaultScaleRatio, _timerText, _playButtonSubText, _infoButton, _backButton, _playButton, _playSection,
               _stations, _infoPopup, _trains, _waypoints);
        // Added by hand because its key differs from the member's name.
        fields.Add("PinchableScroll", _pinchableScroll);
    }

    void OnCreated() override {
        _playButton->Clicked.Connect(this, &TrainMapUI::OnClickPlay);
        _backButton->Clicked.Connect(this, &TrainMapUI::HandleBackButtonPressed);
        _infoButton->Clicked.Connect(this, [this] { _infoPopup->Show(); });
        // Pinch and wheel zooms fire this. ResetScale does not emit ScaleChanged, so the opening
        // zoom passes without the event.
        _pinchableScroll->ScaleChanged.Connect(this, [] { EventManager::Fire(EventKeys::ON_TRAIN_MAP_REFRESH); });
    }

    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_TRAIN_DATA_REFRESH, this, &TrainMapUI::Refresh);
        EventManager::SubscribeWhileActive(EventKeys::ON_BACK_TO_MAIN_MENU, this, &TrainMapUI::StayAboveMenu);
    }

    void FrameUpdate() override { RefreshTimer(); }

    void HandleBackButtonPressed() override {
        // With the popup open, the first press closes only that, and the next one leaves the map.
        if (_infoPopup->IsRunning()) return _infoPopup->SetActive(false);
        Close();
        // Set before the menu opens, so that the choice of tab is already in place.
        UIMainMenuScript::initId = MainMenuScreenIds::Train;
        UIManager::Open(ScreenIds::UIMainMenu, ScreenLocationTypes::Main);
    }

private:
    static constexpr char STATION_LOCALIZATION_KEY[] = "TRAIN_MODE_STATION_TITLE";
    static constexpr char WAGON_ALERT_LOCALIZATION_KEY[] = "TRAIN_ALERT_LOST";

    void Initialize() override {
        _infoPopup->Init(TrainModeManager::GetConfig().PopupInfo);
        // Comes before Refresh, because the trains measure their wagon spacing at the map's
        // present scale.
        _pinchableScroll->ResetScale(_defaultScaleRatio);
        if (!GameStateManager::HasSeenTrainModeTutorial()) _infoPopup->Show();
        Refresh();
        WhileActive(ShowOwnTrain());
    }

    /// A window narrower than the map cuts its sides: the race opens on the player's own train, once the screen has
    /// been laid out at the window's size.
    Task ShowOwnTrain() {
        co_await NextFrame();
        _pinchableScroll->JumpTo(_trains.at(0)->Locomotive());
    }

    void OnCloseStarted() override {
        // Stops the drives still under way and reports every train as arrived, so that none moves
        // on while the screen closes.
        for (const Ref<Train>& train : _trains) train->CancelMovement();
    }

    /// After a level the map opens first and the menu behind it later, which would then get the back key.
    void StayAboveMenu() {
        UIManager::ClosePanel(ScreenIds::UITrainEnd);
        UIManager::Open(ScreenId());
    }

    void Refresh() {
        // A refresh during closing would run Init again and could restart the drives that
        // OnCloseStarted has cancelled.
        if (IsClosing()) return;
        // Can be repeated freely during a drive: a moving train keeps its place, while a standing
        // one sets off if its racer has changed station.
        for (int racer = 0; racer < SizeOf(_trains); ++racer) _trains[racer]->Init(_waypoints.at(racer), racer);
        _stations->Refresh(_waypoints);
        RefreshTimer();

        const TrainPlayerData& player = TrainModeManager::GetPlayerData();
        _playSection->SetActive(!player.IsFinished);
        // Only the look changes here. The button still takes presses, and OnClickPlay answers them
        // with a toast.
        _playButton->Get<Image>()->SetGreyscale(player.WagonsLeft <= 0);
        // Stations are counted from 0, so index 0 is shown as station 1.
        _playButtonSubText->SetKey(STATION_LOCALIZATION_KEY, player.StationIndex + 1);

        const bool isOver = TrainModeManager::GetPlayersData().State == TrainModeState::Finished;
        // Refresh can run again after the race is over, and the check keeps it from opening an end
        // screen that is already showing.
        if (isOver && !UIManager::IsShowingUI(ScreenIds::UITrainEnd)) UIManager::Open(ScreenIds::UITrainEnd);
    }

    void RefreshTimer() {
        const TimeSpan remaining = TrainModeManager::GetRemainingTime();
        // Zero and negative times get the fixed text, so an overdue race never shows a negative
        // countdown.
        _timerText->SetText(remaining > TimeSpan() ? remaining.ToString("hh:mm:ss") : "0:0");
    }

    void OnClickPlay() {
        // Returns before Close, so a player without wagons stays on the map.
        if (TrainModeManager::GetPlayerData().WagonsLeft <= 0)
            return ToastManager::ShowLocalizedToast(WAGON_ALERT_LOCALIZATION_KEY);
        Close();
        TrainModeManager::PlayStation();
    }

    // A multiple of the least zoom: at 1 the map just covers the view.
    float _defaultScaleRatio = 1;
    Ref<Label> _timerText;
    Ref<Label> _playButtonSubText;
    Ref<Button> _infoButton;
    Ref<Button> _backButton;
    Ref<Button> _playButton;
    Ref<Object> _playSection;
    Ref<TrainStationsUI> _stations;
    Ref<TrainInfoPopup> _infoPopup;
    /// Both by racer.
    std::vector<Ref<Train>> _trains;
    // Needs at least as many entries as there are trains, since Refresh reads it with at(), which
    // throws past the end.
    std::vector<Ref<Waypoint>> _waypoints;
    Ref<PinchableScroll> _pinchableScroll;
};

REGISTER_COMPONENT(TrainMapUI);

}  // namespace redoubt
