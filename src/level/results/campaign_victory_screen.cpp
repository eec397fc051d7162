/*
 * Carries a won level from the celebration to the way out. Celebrate quiets the match, works out
 * the stars, records them, pays the reward and offers an advertisement for more. `_star` and
 * `_paid` are kept for what comes later: the advertisement callbacks pay from `_paid`, and Leave
 * looks at `_star`. ReturnToMenu loads the menu, with the level's winning story if one is due.
 */
#include "level/results/campaign_victory_screen.h"

#include <array>

#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "app/screens/animation_keys.h"
#include "app/screens/ui_manager.h"
#include "app/widgets/counting_label.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/sound_source.h"
#include "level/camera/camera_controller.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "modes/story/story_level_config_so.h"
#include "modes/story/story_sequence_manager.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "store/ads/ad_manager.h"
#include "store/ads/adv_reward_button.h"

namespace redoubt {

namespace {

constexpr std::array kStarClips{AnimationKeys::OneStar, AnimationKeys::TwoStars, AnimationKeys::ThreeStars};
constexpr float kThreeStarSoundDelay = 0.7f;
constexpr const char* kVictoryReason = "VictoryReward";
constexpr const char* kAdvertisementReason = "VictoryReward-Ad";

// Outside the main mode no stars are stored, and the finish counts as a new level, a record and a
// first time.
LevelFinishedInfo RecordStars(int stars) {
    if (GameManager::CurrentContentMode() != ContentMode::Main)
        return {.NewLevel = true, .NewRecord = true, .FirstTime = true};
    return GameProgressManager::UpdateStarList(GameManager::CurrentLevel, stars);
}

}  // namespace

void CampaignVictoryScreen::Describe(Fields& fields) {
    FIELDS(Graphic, CompleteReward, StarReward, TokenRewardText, _cashTotal, TokenReward, _tokenAdvRewardButton,
           _cashReward, _cashAdvRewardButton, _animator, StarSound);
}

void CampaignVictoryScreen::Celebrate(const char* analyticsEvent) {
    LogManager::Log(analyticsEvent);
    AudioManager::Play("Night 1");
    BackendServicesManager::LogToCrashReports("Victory");
    LevelManager::Instance->SoftenMusic();
    Tickmanager::SetPlaybackSpeed(0);

    // Worked out first, since recording, the star animation and the pay all use it.
    _star = CalculateStars(*LevelManager::Instance->Config);
    Graphic->SetActive(true);
    // Must precede Pay, whose amounts depend on whether this finish is new or a record.
    const LevelFinishedInfo finish = RecordStars(_star);
    ShowStars();
    Pay(finish);
    OfferAdvertisements();
    OnPaid(finish);
    LogManager::LevelEnd("win");
    if (finish.NewRecord) LogManager::SeasonFullStar();

    CameraController::SetPause(PauseKeys::kVictoryBanner, true);
    GameStateManager::RemoveCurrentWaveState();
}

void CampaignVictoryScreen::ShowStars() {
    // One to three stars pick clips 0 to 2; with 0 stars `at` would throw.
    _animator->Trigger(kStarClips.at(_star - 1));
    // The delay runs in real seconds, so it does not hang on the playback speed, which Celebrate
    // has set to 0.
    if (_star == kMostStars)
        WhileActive(AfterRealSeconds(this, kThreeStarSoundDelay, [this] { PlayThreeStarSound(); }));
}

void CampaignVictoryScreen::PlayThreeStarSound() {
    StarSound->Play();
}

void CampaignVictoryScreen::Pay(const LevelFinishedInfo& finish) {
    _paid = PayForVictory(LevelManager::Instance->Config->CompleteReward, _star, finish);
    // The two parts are shown apart but earned as one sum: 100 for completion and 50 for stars are
    // paid as 150.
    const int cash = _paid.completion + _paid.starBonus;
    GameManager::EarnMoney(cash, kVictoryReason);
    // Tokens come on top of the cash, which has been paid in either case; the flag also decides
    // which of the two rewards is displayed.
    if (_paid.paysTokens) GameManager::EarnToken(_paid.tokens, kVictoryReason);

    TokenReward->SetActive(_paid.paysTokens);
    _cashReward->SetActive(!_paid.paysTokens);
    CompleteReward->CountTo(_paid.completion);
    StarReward->CountTo(_paid.starBonus);
    (_paid.paysTokens ? TokenRewardText : _cashTotal)->CountTo(_paid.paysTokens ? _paid.tokens : cash);
}

// Both buttons are set up every time, but only the one that matches the displayed reward is made
// active.
void CampaignVictoryScreen::OfferAdvertisements() {
    _tokenAdvRewardButton->SetActive(_paid.paysTokens);
    _tokenAdvRewardButton->Initialize([this](bool isFinished) { OnTokenRewardAdvFinished(isFinished); },
                                      "victory_token");
    _tokenAdvRewardButton->Activate();
    _cashAdvRewardButton->SetActive(!_paid.paysTokens);
    _cashAdvRewardButton->Initialize([this](bool isFinished) { OnCashRewardAdvFinished(isFinished); }, "victory_cash");
    _cashAdvRewardButton->Activate();
}

void CampaignVictoryScreen::OnTokenRewardAdvFinished(bool isFinished) {
    // An advertisement that was not finished pays nothing and leaves the button as it was.
    if (!isFinished) return UIManager::ShowBasicDialog(Wording::Of("2X_BULLET_ONCLOSED_AD"));
    // Withdrawn before the payment, so that the offer is not left standing once it has been used.
    _tokenAdvRewardButton->Deactivate();
    // Pays the victory's tokens once more: 20 from the victory and 20 from here make 40.
    TokenRewardText->Raise(_paid.tokens);
    GameManager::EarnToken(_paid.tokens, kAdvertisementReason);
}

void CampaignVictoryScreen::OnCashRewardAdvFinished(bool isFinished) {
    if (!isFinished) return UIManager::ShowBasicDialog(Wording::Of("EXTRA_CASH_ON_CLOSED_AD"));
    _cashAdvRewardButton->Deactivate();
    // The extra cash is worked out separately rather than taken from `_paid`. The labels and the
    // purse use the same result, so they stay in agreement.
    const VictoryPay extra = CashForAdvertisement();
    CompleteReward->Raise(extra.completion);
    StarReward->Raise(extra.starBonus);
    _cashTotal->Raise(extra.completion + extra.starBonus);
    GameManager::EarnMoney(extra.completion + extra.starBonus, kAdvertisementReason);
}

void CampaignVictoryScreen::Leave() {
    Hide();
    // Lifts the pause that Celebrate set, and so must name the same key.
    CameraController::SetPause(PauseKeys::kVictoryBanner, false);
    if (_star != kMostStars) AdManager::ShowInterstitial();
}

Asset<StorySequenceSO> CampaignVictoryScreen::WinStory() {
    const Asset<StoryLevelConfigSO> story = LevelManager::Instance->Config->StorySequence();
    // Empty when the level has no story or none may be shown now; the first test also guards the
    // access to `Win`.
    return story && StorySequenceManager::CanShowStory() ? story->Win : Asset<StorySequenceSO>();
}

bool CampaignVictoryScreen::IsBehindNewestLevel() {
    // With five levels passed the bound is 4: level 3 is behind the newest, level 4 is not.
    return GameManager::CurrentLevel < GameProgressManager::GetCurrentSeasonLevelPassedCount() - 1;
}

void CampaignVictoryScreen::ReturnToMenu() {
    // Winning an older level again leads back without its story.
    LevelSceneManager::Load(SceneNames::MAIN_MENU, IsBehindNewestLevel() ? Asset<StorySequenceSO>() : WinStory());
}

}  // namespace redoubt
