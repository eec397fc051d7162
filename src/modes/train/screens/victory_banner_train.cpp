/*
 * Closes a won station level: Show stops the level and records the result, PullIn plays the
 * train's arrival, and OK returns to the map. The record is complete before the animation starts,
 * so leaving early loses no stars. Show's order matters, because both the timer and the animation
 * need the player's station as it was before the win.
 */
#include <array>

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "app/screens/animation_keys.h"
#include "app/screens/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "level/camera/camera_controller.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "level/results/victory_rewards.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/train/map/train_markers.h"
#include "modes/train/train_mode_manager.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// The victory screen of a station's level. It records the win, and shows the train pulling in to collect its stars.
class VictoryBannerTrain : public UIScreen, public IUIVictoryBanner {
public:
    static inline Signal<> OnVictoryBannerShowed;

    void Describe(Fields& fields) override {
        FIELDS(_train, _trainStartStation, _trainDestinationStation, _trainTravelTime, _animationDelayTime,
               _starAnimationTime, _starAnimationScale, _animator, _okBtn);
    }

    void OnCreated() override { _okBtn->Clicked.Connect(this, &VictoryBannerTrain::OK); }

    void Show() override {
        // Must run before PlayerWonLevel. EndTimer keeps a time only for a player at the final
        // station, and a win that brings the player there would otherwise have its own level's
        // time counted.
        TrainModeManager::EndTimer();
        AudioManager::Play("Night 1", {.volume = 0.8f});
        BackendServicesManager::LogToCrashReports("Victory ConveyorBelt");
        Tickmanager::SetPlaybackSpeed(0);
        CameraController::SetPause(PauseKeys::kVictoryBanner, true);
        GameStateManager::RemoveCurrentWaveState();
        LogManager::Log(LogKeys::VICTORY_TRAIN_LEVEL);
        // Listeners run before the win is recorded, so they still see the race as it stood during
        // the level.
        OnVictoryBannerShowed.Emit();

        const int stars = CalculateStars(*LevelManager::Instance->Config);
        // Read before PlayerWonLevel advances the player, so that the train pulls into the station
        // just won.
        const int station = TrainModeManager::GetPlayerData().StationIndex;
        TrainModeManager::PlayerWonLevel(stars);
        // Clips start at one star, so stars must be 1 to 3; at() throws for anything else.
        _animator->Trigger(kStarClips.at(stars - 1));
        WhileActive(PullIn(station, stars));
    }

    void Hide() override { Close(); }

private:
    static constexpr std::array kStarClips{AnimationKeys::OneStar, AnimationKeys::TwoStars, AnimationKeys::ThreeStars};

    Task PullIn(int station, int stars) {
        // The first station has none before it, so its start sign is hidden, though its position
        // still tells where the train sets out. For station 3, the two signs read 3 and 4.
        _trainStartStation->SetActive(station > 0);
        if (station > 0)
            _trainStartStation->Init(station - 1, TrainModeManager::GetPlayerData().Stars.at(station - 1), true);
        // Begins with no stars, whatever was won, because the loop below lights them one by one.
        _trainDestinationStation->Init(station, 0, true);
        // Ends any earlier movement, which would fight with the position set next.
        Tween::CancelAll(_train);
        _train->SetLocalPosition({_trainStartStation->Host().LocalPosition().x, _train->LocalPosition().y});

        co_await Seconds(_animationDelayTime);
        const float destination = _trainDestinationStation->Host().LocalPosition().x;
        co_await Tween::MoveLocalX(_train, destination, _trainTravelTime).With(Ease::InOutQuad);
        for (int index = 0; index < stars; ++index) {
            Object& star = _trainDestinationStation->Star(index);
            star.SetActive(true);
            // Growing takes half the star's time and shrinking back the other half, so with 0.4
            // seconds each star is done as the next one lights.
            Tween::Scale(star, _starAnimationScale, _starAnimationTime / 2).With(Ease::OutQuad).PingPong(1);
            co_await Seconds(_starAnimationTime);
        }
    }

    void OK() {
        UIMainMenuScript::initId = MainMenuScreenIds::Train;
        Close();
        // Releases the pause that Show took under the same key.
        CameraController::SetPause(PauseKeys::kVictoryBanner, false);
        LevelSceneManager::Load(SceneNames::MAIN_MENU);
        UIManager::Open(ScreenIds::UITrainMap);
    }

    Ref<Object> _train;
    Ref<TrainStationUI> _trainStartStation;
    Ref<TrainStationUI> _trainDestinationStation;
    float _trainTravelTime = 0;
    float _animationDelayTime = 0;
    float _starAnimationTime = 0;
    float _starAnimationScale = 1;
    Ref<Animator> _animator;
    Ref<Button> _okBtn;
};

REGISTER_COMPONENT(VictoryBannerTrain);

}  // namespace redoubt
