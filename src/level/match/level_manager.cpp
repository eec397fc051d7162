/*
 * Keeps the score of a running match and decides its end. OnCreated copies the level's data and
 * gives both sides the same hearts and money; OnStart then announces the level and fits the HUD to
 * the mode. From there the money and heart methods change the numbers first and the display
 * afterwards. Whichever of Lose, Win or Abandon comes first sets `_isOver`, which the heart
 * methods and Win check before doing anything.
 */
#include "level/match/level_manager.h"

#include <array>

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "app/widgets/time_seconds.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/ui/group.h"
#include "level/clock/tickmanager.h"
#include "level/hud/level_status_enemy_ui.h"
#include "level/hud/level_status_ui.h"
#include "level/match/opponent.h"
#include "level/waves/wave_spawner.h"
#include "liveops/tutorials/save_wave_tutorial.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "meta/campaign/ui_campaign_panel.h"
#include "modes/conveyor/belt/conveyor_ui.h"
#include "modes/duel/duel_season.h"
#include "modes/story/story_sequence_manager.h"
#include "records/level_data.h"
#include "state/game_state_facade.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(LevelManager);

namespace {

constexpr int kAlarmingHearts = 3;
constexpr std::array kLossSounds{"Cry 1", "Cry 2", "Cry 3"};
constexpr std::array kAlarmSounds{"Anger 8", "Anger 9", "Anger 10"};

bool IsPlayedWithCards() {
    return GameManager::CurrentModeInfo().playsCards;
}

int WithBotBonus(int value) {
    // Only gains are doubled: 50 becomes 100, while a price of -50 stays -50.
    return value > 0 && Opponent::Now().doublesIncome ? 2 * value : value;
}

void Offer(Group& bar, bool offered) {
    // A bar that is not offered turns transparent and ignores input, but its object stays active.
    bar.SetAlpha(offered ? 1 : 0);
    bar.SetInteractable(offered);
}

}  // namespace

void LevelManager::Describe(Fields& fields) {
    FIELDS(statusUIs, powerupList, extraPowerupList, myCanvas, conveyorUI);
}

void LevelManager::OnCreated() {
    if (Instance) Instance->Host().Destroy();
    Instance = this;
    UICampaignPanel::LastSeasonIndex = GameManager::GetCurrentSeasonNumber();

    Config = std::make_shared<LevelData>(LevelSceneManager::GetCurrentLevelConfigData());
    LevelSceneManager::SetPlayedLevel(Config);
    Log::Info("Playing {}", Config->Name);
    Config->SetTurretUpgradeLimitationBasedOnHangar();
    // Read only after `Config` has been filled, so that side 2 starts with the player's numbers.
    Health2 = Config->Health;
    Money2 = Config->Money;
}

void LevelManager::OnActivated() {
    // The board is cleared while the loading screen fades in, and that must not count as a victory.
    EventManager::SubscribeWhileActive(EventKeys::ON_START_LOAD_LEVEL, this, &LevelManager::Abandon);
}

void LevelManager::OnStart() {
    TutorialManagerV2::Notify(TutorialEvent::OnLevelSceneLoaded);
    OnLevelStarted.Emit();
    SetUpConveyor();
    ChangeStatusUIBasedOnGameMode();
    GameStateFacade::OnLevelStart();
    // Must follow ChangeStatusUIBasedOnGameMode, which sets this bar by the mode; here the level's
    // own flag has the last word on showing it.
    if (extraPowerupList) Offer(*extraPowerupList, Config->HasExtraPower);
    TimeSeconds::Instance->startTimer();
}

void LevelManager::FrameUpdate() {
    // The notice waits until no story is playing, and the flag keeps it to one for the component's
    // life.
    if (_startNotified || StorySequenceManager::IsPlaying) return;
    _startNotified = true;
    TutorialManagerV2::Notify(TutorialEvent::LevelStart);
}

void LevelManager::SetUpConveyor() {
    if (!conveyorUI) return;
    const bool shown = IsPlayedWithCards();
    conveyorUI->IsInitted = false;
    conveyorUI->ShowResetButton(shown);
    conveyorUI->SetActive(shown);
    if (shown) conveyorUI->Init();
}

void LevelManager::ChangeStatusUIBasedOnGameMode() {
    for (const GameModeStatusUI& part : statusUIs) part.Obj->SetActive(false);
    // Needs a pass of its own after everything is off. With an object listed for Main and then for
    // Duel, a single pass in Main would switch it on at the first entry and off again at the
    // second.
    for (const GameModeStatusUI& part : statusUIs) {
        if (part.Mode == GameManager::CurrentContentMode()) part.Obj->SetActive(true);
    }
    for (const Ref<Group>& bar : {powerupList, extraPowerupList}) {
        if (!bar) continue;
        Offer(*bar, !IsPlayedWithCards());
        bar->SetBlocking(!IsPlayedWithCards());
    }
}

// A replay of the duel earns and spends as the match did; the display follows once it has caught up.
void LevelManager::UpdateMoney(int value) {
    Config->Money += WithBotBonus(value);
    if (Tickmanager::rollback) return;
    LevelStatusUI::Instance->UpdateMoney(Config->Money);
    OnMoneyChanged.Emit(Config->Money);
}

void LevelManager::UpdateMoney2(int value) {
    Money2 += WithBotBonus(value);
    if (!Tickmanager::rollback) LevelStatusEnemyUI::Instance->UpdateMoney(Money2);
}

// Refreshes the labels only; OnMoneyChanged and OnHealthLoose do not fire.
void LevelManager::afterSync() {
    LevelStatusUI::Instance->UpdateMoney(Config->Money);
    LevelStatusUI::Instance->UpdateHeart(Config->Health);
}

void LevelManager::HealthLose() {
    if (_isOver || Config->Health == 0) return;
    --Config->Health;
    if (const Ref<Camera> camera = Camera::Main()) camera->Shake(2, 4, 0.3f, 0.3f);
    if (Config->Health > 0) {
        PlayHeartLossSound();
    } else {
        Lose();
    }

    // Comes after Lose, so that with the last heart listeners receive 0 and already find IsOver()
    // true.
    OnHealthLoose.Emit(Config->Health);
    LevelStatusUI::Instance->UpdateHeart(Config->Health);
    LevelStatusUI::Instance->HealthLoss();
    TutorialManagerV2::Notify(TutorialEvent::HeartLost);
    if (Opponent::Now().offersSavedWave && !SaveWaveTutorial::IsShowing) SaveWaveTutorial::Show();
}

void LevelManager::PlayHeartLossSound() {
    // The heart is already taken off here: a drop from 5 to 4 still cries, a drop from 4 to 3 is
    // the first to sound the alarm.
    const auto& sounds = Config->Health <= kAlarmingHearts ? kAlarmSounds : kLossSounds;
    AudioManager::Stop(_cry);
    _cry = AudioManager::Play(sounds.at(loseSoundIdNumber));
    // Both lists hold three names and share the index, which runs 0, 1, 2, 0. After "Cry 1" and
    // "Cry 2" the first alarm is therefore "Anger 10".
    loseSoundIdNumber = (loseSoundIdNumber + 1) % SizeOf(sounds);
}

void LevelManager::Lose() {
    // Set before anything else, so that a Win arriving later is ignored.
    _isOver = true;
    AudioManager::Stop(_cry);
    _cry = AudioManager::Play("Uncertain");
    UIManager::ShowGameOverBanner(GameManager::CurrentContentMode());
    // A duel costs rating and ends here; the other modes record the level and the wave at which it
    // was lost.
    if (GameManager::CurrentContentMode() == ContentMode::Duel) return GameStateManager::addToMMR(-DuelSeason::kStake);
    GameStateManager::AddToLoseLevel(GameManager::GetCurrentSeasonNumber(), GameManager::CurrentLevel,
                                     WaveSpawner::Instance->GetCurrentWaveIndex());
}

void LevelManager::EnemyHealthLoose() {
    // Besides ending the count, the test for 0 keeps the unsigned `Health2` from wrapping round to
    // 255.
    if (_isOver || Health2 == 0) return;
    --Health2;
    if (!Tickmanager::rollback) {
        OnHealthLoose2.Emit(Health2);
        LevelStatusEnemyUI::Instance->UpdateHeart(Health2);
    }
    if (Health2 == 0) Win();
}

void LevelManager::Win() {
    // Tests and sets in one step: a second victory, or one after a loss or an abandoned level,
    // returns before the banner and the event.
    if (std::exchange(_isOver, true)) return;
    UIManager::ShowVictoryBanner(GameManager::CurrentContentMode());
    EventManager::Fire(EventKeys::ON_LEVEL_COMPLETED);
}

void LevelManager::SoftenMusic() {
    Get<SoundSource>()->SetVolume(0.5f);
}

}  // namespace redoubt
