/*
 * Decides when a balloon comes, and pays its prize. On activation it gathers the waves of this
 * level's recorded losses. When a wave starts that is among these or in the level's own list, a
 * balloon is queued with a short random delay, which FrameUpdate counts down before SpawnBallon
 * takes one from the pool. Once its advertisement is watched, the balloon calls getTheReward,
 * which holds the match until the message closes.
 */
#include "level/balloons/ballon_spawner.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "combat/rewards/droppable_powerup.h"
#include "engine/render/screen.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "level/balloons/ballon_ad_reward.h"
#include "level/clock/tickmanager.h"
#include "level/hud/ui_pool_manager.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "store/ads/prize_text.h"
#include "store/ads/rewarded_ads_manager.h"

namespace redoubt {

REGISTER_COMPONENT(BallonSpawner);

namespace {
constexpr char kRewardPause[] = "get_ballon_reward";
}

void BallonSpawner::Describe(Fields& fields) {
    FIELDS(_template, rewards);
}

void BallonSpawner::OnCreated() {
    Instance = this;
    WaveSpawner::OnWaveStarted.Connect(this, &BallonSpawner::OnWaveStarted);
    // The payout below tells only a power from anything else, so other types have to be gone
    // before a prize is drawn.
    std::erase_if(rewards, [](const RewardWithChance& entry) {
        return entry.reward.type != LiveopsRewardType::cash && entry.reward.type != LiveopsRewardType::ExtraPowerup;
    });
}

void BallonSpawner::OnActivated() {
    const int season = GameManager::GetCurrentSeasonNumber();
    waveIndexLose.clear();
    for (const SeasonLevelWave& loss : GameStateManager::State->loseLevels) {
        // A loss recorded at wave 7 is kept as 6, to match the start of wave 6.
        if (loss.season == season && loss.level == GameManager::CurrentLevel) waveIndexLose.push_back(loss.wave - 1);
    }
    // The losses are copied out before their records are cleared, and serve until the next
    // activation.
    if (!waveIndexLose.empty()) GameStateManager::ClearFromLevel(season, GameManager::CurrentLevel);
}

void BallonSpawner::OnWaveStarted(int wave) {
    const std::vector<int>& planned = LevelManager::Instance->Config->BalloonWaveIndices;
    if (std::ranges::count(waveIndexLose, wave) > 0 || std::ranges::count(planned, wave) > 0) setTimer();
}

void BallonSpawner::setTimer() {
    // A second call while one is queued only restarts the delay, so two waves in quick succession
    // bring one balloon.
    timer = Random::Looks().Range(0.2f, 2.5f);
    isInQueue = true;
}

void BallonSpawner::FrameUpdate() {
    if (!isInQueue) return;
    timer -= Time::Delta();
    if (timer <= 0) SpawnBallon();
}

void BallonSpawner::SpawnBallon() {
    // A refused balloon stays in the queue with its time run out, so this is asked again in each
    // frame until it may come.
    if (!RewardedAdsManager::IsOn("Balloon") || GameManager::CurrentModeInfo().playsCards) return;
    UiPoolManager::Instance->Pop(_template)->init();
    isInQueue = false;
}

void BallonSpawner::getTheReward() {
    const LiveopsReward reward = Utilities::SelectReward(rewards);
    // The speed is held under a key of its own. The closing callback must use the same key to let
    // the match go on.
    Tickmanager::SetAdditionalPlaybackSpeed(kRewardPause, 0);
    UIManager::ShowBasicDialog([reward] { return PrizeText(reward, "MoneyInGame"); },
                               [reward] {
                                   Tickmanager::SetAdditionalPlaybackSpeed(kRewardPause, 1);
                                   // The prize shows in the middle and flies to the wallet or the bag, where it is
                                   // granted.
                                   const bool isPower = reward.type == LiveopsRewardType::ExtraPowerup;
                                   DroppablePowerupUi::Drop(Screen::Size() / 2.f, isPower ? reward.name : "",
                                                            reward.Amount);
                               });
}

}  // namespace redoubt
