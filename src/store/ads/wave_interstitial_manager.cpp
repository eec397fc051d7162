/*
 * Measures the real time since an interstitial last opened and decides at the end of each wave
 * whether to bring up the countdown dialog. The timer and the interval are static, so CheckTimer
 * can be asked without an instance, but the timer advances only while this component receives
 * frames.
 */
#include "store/ads/wave_interstitial_manager.h"

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "engine/scene/time.h"
#include "level/hud/top_right_buttons.h"
#include "level/waves/wave_spawner.h"
#include "store/ads/ad_manager.h"
#include "store/ads/wave_inter_dialog.h"

namespace redoubt {

REGISTER_COMPONENT(WaveInterstitialManager);

namespace {
/// The remote value that keeps the countdown away, as it is by default.
constexpr char kNoDialog[] = "dont_show";
}  // namespace

void WaveInterstitialManager::Describe(Fields& fields) {
    FIELDS(_dialog, _countdownSeconds);
}

void WaveInterstitialManager::OnCreated() {
    Refresh();
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, [] { Refresh(); });
    // Any interstitial that opens restarts the wait, not just one that the dialog brought.
    AdManager::OnInterstitialOpened.Connect(this, [] { Timer = 0; });
    WaveSpawner::OnWaveEnded.Connect(this, &WaveInterstitialManager::OnWaveEnded);
}

void WaveInterstitialManager::FrameUpdate() {
    Timer += Time::RealDelta();
}

void WaveInterstitialManager::Refresh() {
    TimeInterval = GameRemoteConfig::GetInterstitialTimeInterval();
}

void WaveInterstitialManager::OnWaveEnded() {
    const Ref<WaveSpawner> spawner = WaveSpawner::Instance;
    // Not after the last wave, and not against the duel bot, whose clock a pause would not stop.
    if (!spawner || !spawner->IsBetweenWaves() || GameManager::CurrentContentMode() == ContentMode::Duel) return;
    if (GameRemoteConfig::CanShowInterstitialDialog() == kNoDialog) return;
    const int everyWaves = GameRemoteConfig::GetInterstitialWaveInterval();
    // With an interval of 3, the waves at index 2, 5 and 8 pass. An interval of 1 or less lets
    // every wave through, and testing that first keeps a 0 away from the remainder.
    if (everyWaves > 1 && (spawner->GetCurrentWaveIndex() + 1) % everyWaves != 0) return;
    if (!AdManager::CanShowInterstitial()) return;
    // Read before the dialog is shown, because showing it sets the playback speed to 0. Without
    // the buttons the match resumes at speed 1.
    const int speed = TopRightButtons::Instance ? TopRightButtons::Instance->GetPlaybackSpeed() : 1;
    _dialog.Create()->Show(_countdownSeconds, speed);
}

}  // namespace redoubt
