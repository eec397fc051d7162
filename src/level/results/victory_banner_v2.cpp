/*
 * Shows the victory screen that goes with the VIP pass, and leads on to the map or the next level.
 * Show lets Celebrate record and pay for the victory; on the way Celebrate calls OnPaid, which
 * fills the piggy bank and decides on the cash offer. Extra powers are handed out only after that,
 * and listeners hear of the victory last. Collect and Next are the two ways out, and Next falls
 * back on Collect where no level follows.
 */
#include "level/results/victory_banner_v2.h"

#include "app/analytics/log_keys.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "app/screens/ui_manager.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "engine/scene/random.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/match/level_manager.h"
#include "level/results/level_finished_info.h"
#include "modes/story/story_level_manager.h"
#include "modes/story/story_sequence_manager.h"
#include "online/profile/profile_manager.h"
#include "records/level_data.h"
#include "state/record/season.h"
#include "store/ads/adv_reward_button.h"
#include "store/ads/rewarded_ads_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/piggy_bank/piggy_bank_manager.h"

namespace redoubt {

REGISTER_COMPONENT(VictoryBanner_v2);

namespace {

bool IsDuel() {
    return GameManager::CurrentContentMode() == ContentMode::Duel;
}

}  // namespace

void VictoryBanner_v2::Describe(Fields& fields) {
    CampaignVictoryScreen::Describe(fields);
    FIELDS(_extraPowerReward, _extraPowerImg1, _extraPowerImg2, _piggySoft, _piggyHard, _piggyBank, _collect, _next);
}

void VictoryBanner_v2::OnCreated() {
    _piggyBank->Clicked.Connect(this, &VictoryBanner_v2::OpenPiggyBankDialog);
    _collect->Clicked.Connect(this, &VictoryBanner_v2::Collect);
    _next->Clicked.Connect(this, &VictoryBanner_v2::Next);
}

void VictoryBanner_v2::Show() {
    if (!GameRemoteConfig::IsVipPassOn()) return;
    Celebrate(LogKeys::RCT_VICTORY_V2);
    _extraPowerReward->SetActive(IAPManager::IsPremiumPassPurchased());
    if (IAPManager::IsPremiumPassPurchased()) GiveExtraPowers();
    // Comes after Celebrate, which has recorded this victory's stars by then.
    ProfileManager::SetStarCount();
    OnVictoryBannerShowed.Emit();
}

// Needs _star to be set already, from 1 to 3, since both the piggy bank share and the cash offer
// depend on it. The cash offer is for a first victory with fewer than three stars.
void VictoryBanner_v2::OnPaid(const LevelFinishedInfo& finish) {
    FillPiggyBank();
    _cashAdvRewardButton->SetActive(_star != kMostStars && finish.FirstTime && RewardedAdsManager::IsOn("BonusCash"));
}

// Grows with the stars and starts from the level's full reward, not from what was paid: 1000 with
// two stars adds 400. The star bonus stays 0, so nothing is added to that amount.
VictoryPay VictoryBanner_v2::CashForAdvertisement() const {
    return {.completion = Fifths(_star, LevelManager::Instance->Config->CompleteReward)};
}

void VictoryBanner_v2::FillPiggyBank() {
    const PiggyBankShare share = ShareForPiggyBank(*LevelManager::Instance->Config, _star);
    _piggySoft->SetText(Format(R"(+{0} <sprite="Money" index=0>)", share.soft));
    _piggyHard->SetText(Format(R"(+{0} <sprite="Token" index=0>)", share.hard));
    PiggyBankManager::AddSoftCurrency(share.soft);
    PiggyBankManager::AddHardCurrency(share.hard);
}

// Draws from a local list and removes each power once drawn, so the two rewards differ. With a
// single power in the catalogue the second icon is hidden, and with none both are.
void VictoryBanner_v2::GiveExtraPowers() {
    std::vector<Asset<ExtraPowerInfoSO>> powers = ExtraPowerManager::ExtraPowers();
    for (const Ref<Image>& icon : {_extraPowerImg1, _extraPowerImg2}) {
        icon->SetActive(!powers.empty());
        if (powers.empty()) continue;
        // The catalogue's last power is held back for as long as there is another.
        const auto drawn = powers.begin() + Random::Game().Range(0, SizeOf(powers) - 1);
        ExtraPowerManager::AddExtraPower((*drawn)->Name(), 1);
        icon->SetPicture((*drawn)->SmallSprite);
        // Erasing makes the iterator invalid, so the power is granted and its picture taken first.
        powers.erase(drawn);
    }
}

void VictoryBanner_v2::Collect() {
    Leave();
    if (IsDuel()) return LevelSceneManager::Load(SceneNames::MULTIPLAYER_MENU);
    ReturnToMenu();
}

void VictoryBanner_v2::Next() {
    // Levels count from 0: in a season of 10, level 9 has no successor. Collect calls Leave
    // itself, so this check has to come before the Leave below, or the exit steps would run twice.
    if (IsDuel() || GameManager::CurrentLevel + 1 >= Season::kLevelCount) return Collect();
    Leave();
    // The story of a level played again has been told already.
    const Asset<StorySequenceSO> story = IsBehindNewestLevel() ? Asset<StorySequenceSO>() : WinStory();
    // Splits the method in two: the victory's story is chosen above for the level just won, and
    // everything below concerns the level that follows.
    ++GameManager::CurrentLevel;
    if (IsBehindNewestLevel()) return LevelSceneManager::Load(SceneNames::MAIN_MENU, story);
    // The next level opens with its own story, as it does from the map, after the story of the victory.
    const Asset<StorySequenceSO> opening =
        StoryLevelManager::GetFirstOpening(LevelSceneManager::GetCurrentLevelConfigData().StoryID);
    // Load takes one story. When there are two, the victory's is queued here and the opening is
    // passed along; when there is one, Load gets that one.
    if (story && opening) StorySequenceManager::AddSequence(story);
    LevelSceneManager::Load(
        SceneNames::CreateSceneName(SceneNames::MAIN_SCENE_HEADER, SceneNames::GetCurrentLevelNumber() - 1),
        opening ? opening : story);
}

void VictoryBanner_v2::OpenPiggyBankDialog() {
    UIManager::Open(GameRemoteConfig::GetActiveDefaultPiggyBank() ? ScreenIds::UIPiggyBankDialogPopUp
                                                                  : ScreenIds::UINewPiggyBankDialogPopUp);
}

}  // namespace redoubt
