/*
 * Exercises the hangar's economy from prices and purchases to timed deliveries, badges and the
 * screens that show them. Most tests write ownership, stars or currency straight into the live
 * game state, act through the managers or a screen's buttons, and read the state or the shown
 * objects back. The current season decides which record a purchase goes to, so tests that switch
 * modes set it before they buy.
 */
#include <gtest/gtest.h>

#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_ui_item.h"
#include "combat/turrets/turret_so.h"
#include "engine/assets/data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/hangar/arsenal/arsenal_manager.h"
#include "meta/hangar/delivery/delivery.h"
#include "meta/hangar/hangar_manager.h"
#include "meta/hangar/notification_badge_calculator.h"
#include "meta/hangar/screen/ui_hangar_screen.h"
#include "meta/hangar/upgrade_manager.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/endless/endless_data.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

using Owned = std::vector<int>;

// A reference into the live state, so writing through it sets up what the player owns. A turret's
// list has one entry for each owned root, counting the improvements on it: {0} is the first root
// alone, {3, 1} two roots with three and one.
Season& FirstSeason() {
    return GameStateManager::State->Seasons.at(0);
}

TEST(Hangar, DeliveryTermsFollowFromThePrice) {
    TestGame game;
    // The numbers fit a tenth of the price in tokens, with halves going to the even number (2.5
    // gives 2, 3.5 gives 4), ten money for each token of the rest (25 - 2 = 23 gives 230), and two
    // minutes for each token of the price.
    for (const auto& [price, tokens, money, minutes] :
         {std::array{25, 2, 230, 50}, {35, 4, 310, 70}, {10, 1, 90, 20}}) {
        HangarItemSO::SubUpgrade step;
        step.Price = {price, price};
        EXPECT_EQ(step.BulletToDeliver(), tokens);
        EXPECT_EQ(step.DeliverySoftCurrency(), money);
        EXPECT_EQ(step.DeliveryTime(), minutes);
    }
}

TEST(Hangar, EveryImprovementDoesWhatItsCardSays) {
    TestGame game;
    using enum UpgradeKey;
    // Ties the title on a card to the value that the step changes. An improvement with a new title
    // needs a row here.
    const OrderedMap<std::string, UpgradeKey> keys{
        {"HANGAR_STEP_DAMAGE", Damage},        {"HANGAR_STEP_RANGE", Radius},    {"HANGAR_STEP_RATE", FireRate},
        {"HANGAR_STEP_SLOW", SlowDownPercent}, {"HANGAR_STEP_BOOST", Influence}, {"HANGAR_STEP_TARGETS", TargetCount},
        {"HANGAR_STEP_BLAST", ExplosionRange}};
    // The documents are listed from the folder, so a config added there is checked as well.
    for (const std::string& hangar : Data::DocumentsIn("hangar/configs")) {
        for (const EachHangarItem& item : Asset<HangarConfigSO>::Load(hangar)->Turrets) {
            for (const HangarStep& step : HangarStep::AllOf(*item.Config, HangarItemType::Turret)) {
                if (step.number == 0) continue;
                const auto& effect = item.Config->TurretSO()->UpgradesInfoList.at(step.root).Upgrade.at(step.number);
                EXPECT_EQ(effect.Sub.at(0).key, keys.At(step.info->Title.key)) << item.Config->DocumentName();
            }
        }
    }
}

TEST(Hangar, ThePurchaseStatesFollowTheRecordEvenIfItLacksItems) {
    TestGame game;
    const auto sold = [] {
        return std::ranges::count(HangarManager::HangarItemsState(), true, &HangarItemState::Sold);
    };
    // MG counts three times, for its root and two improvements, and Mine twice, which makes five.
    // Radar is not in the record at all, and buying it must still add one.
    FirstSeason().HangarTurrets = {{"MG", {2}}};
    FirstSeason().HangarPowerUps = {{"Mine", 2}};
    HangarManager::ResetHangarState();
    EXPECT_EQ(sold(), 5);
    UpgradeManager::BuyUpgrade("Radar");
    EXPECT_EQ(sold(), 6);
}

TEST(Hangar, ABadgeNeedsTheNextStepToBeOpenAndAffordable) {
    TestGame game;
    const Ref<Object> badge = Template<>::Load("hangar/badge").Create()->Find("Badge");
    const int unlockLevel = HangarManager::GetCurrentHangarTurrets().at(0).Config->Upgrades.at(1).UnlockLevel;
    // This is one entry short of opening the step. For an unlock level of 5 it makes three
    // entries, and the one pushed later is the fourth, which opens it.
    FirstSeason().LevelStars.assign(unlockLevel - 2, 1);
    GameManager::EarnMoney(100'000, "Test");
    // The badge can be lit while MG's next root is still closed, since money and tokens also reach
    // other steps.
    EXPECT_TRUE(badge->IsActive());
    EXPECT_FALSE(NotificationBadgeCalculator::IsRootMarked("MG", 1));

    FirstSeason().LevelStars.push_back(1);
    NotificationBadgeCalculator::RefreshIfPresent();
    EXPECT_TRUE(NotificationBadgeCalculator::IsRootMarked("MG", 1));
    EXPECT_FALSE(NotificationBadgeCalculator::IsRootMarked("MG", 2));

    GameManager::SetCurrentSeason(SeasonNumbers::kConveyorMode);
    EXPECT_FALSE(NotificationBadgeCalculator::IsTurretMarked("MG"));
    GameManager::SetCurrentSeason(0);
    GameManager::SpendToken(GameManager::GetToken(), "Test");
    GameManager::SpendMoney(GameManager::GetMoney(), "Test");
    // Nothing here calls for a refresh after the spending, so the badge has to go out without one.
    EXPECT_FALSE(badge->IsActive());
}

TEST(Hangar, ALevelsMinimumCountsTheRootAsOne) {
    TestGame game;
    LevelData level;
    level.Turrets = {{.TurretID = TurretID::MG_S1, .MinimumUpgrade = {1, 3, 1}}};
    UpgradeManager::LoadConfig(level);
    FirstSeason().HangarTurrets.Set("MG", {0, 1});
    // The owned {0, 1} becomes {1, 2} once each root counts as one, which stays within the level's
    // {1, 3}. The third root that the level names is not owned and gets no entry. Cannon, which
    // the level does not list, gives an empty result.
    EXPECT_EQ(UpgradeManager::CalculateTurretMinimumUpgrade("MG"), (Owned{1, 2}));
    EXPECT_TRUE(UpgradeManager::CalculateTurretMinimumUpgrade("Cannon").empty());
}

TEST(Hangar, ASecondTapBeforeTheCardRefreshesBuysNothing) {
    TestGame game;
    GameManager::EarnMoney(1000, "Test");
    const auto hangar = UIManager::Open<UIHangarScreen>(ScreenIds::UIHangarScreen);
    hangar->PressFirstUpgradeBtn();
    hangar->PressSecondSubUpgradeBtn();
    const int money = GameManager::GetMoney();
    // No game time runs between the two presses, so the screen has had no step in which to refresh
    // its card.
    hangar->PressSecondSubUpgradeBtn();
    EXPECT_EQ(GameManager::GetMoney(), money);
    EXPECT_EQ(FirstSeason().HangarTurrets.At("MG"), Owned{1});
}

TEST(Delivery, ArrivesInTheRecordItWasOrderedFor) {
    TestGame game;
    GameState& state = *GameStateManager::State;
    // A key names the record, the item, the root and the minutes. These four are malformed or
    // point to a season, event or root that does not exist. Their stamps of 0 make them long
    // overdue, and they must be dropped without touching the record.
    for (const char* bad : {"nonsense", "main9.MG.0.1", "event3.MG.0.1", "main0.MG.7.1"})
        state.DeliveryTimeStamps.Set(bad, 0);
    UpgradeManager::BuySubUpgradeWithDelivery("MG", 0, 50);
    UpgradeManager::BuySubUpgradeWithDelivery("Mine", 0, 50);
    GameStateManager::AddConveyorMode();
    GameManager::SetCurrentSeason(SeasonNumbers::kConveyorMode);
    UpgradeManager::BuySubUpgradeWithDelivery("Cannon", 1, 50);
    GameManager::SetCurrentSeason(0);

    // At exactly fifty minutes the three real orders are still on their way, and one second more
    // delivers them.
    Clock::Skip(50 * 60);
    UpgradeManager::CheckDeliveries();
    EXPECT_EQ(state.DeliveryTimeStamps.size(), 3);
    EXPECT_TRUE(state.DeliveryTimeStamps.Contains("main-155.Cannon.1.50"));

    Clock::Skip(1);
    UpgradeManager::CheckDeliveries();
    // This delivery has already arrived, so ending it again must not add a second improvement: MG
    // stays at {1}.
    UpgradeManager::EndDelivery("main0.MG.0.50");
    EXPECT_EQ(FirstSeason().HangarTurrets.At("MG"), Owned{1});
    EXPECT_EQ(FirstSeason().HangarPowerUps.At("Mine"), 2);
    // The order was for root 1, so Cannon gains that root without improvements, and its item is
    // unlocked in the conveyor record although the first season is now current.
    EXPECT_EQ(state.ConveyorMode->HangarTurrets.At("Cannon"), (Owned{0, 0}));
    EXPECT_EQ(std::ranges::count(state.ConveyorMode->unlockedItems, ItemType::Cannon2), 1);
    EXPECT_TRUE(state.DeliveryTimeStamps.empty() && state.DeliveryNotificationId.empty());
}

TEST(Delivery, FinishingEarlyCostsTheShareOfTheTimeLeft) {
    TestGame game;
    UpgradeManager::BuySubUpgradeWithDelivery("MG", 0, 60);
    const Delivery delivery = Delivery::FromKey("main0.MG.0.60").value();
    UpgradeManager::ReduceDeliveryTime(delivery.Key(), 15);
    // The delivery was read before the reduction, yet its price follows the new time. With 45 of
    // 60 minutes left, 3 * 0.75 = 2.25 is charged as 2. In the last minute the share is only 0.05,
    // but the price stays at 1.
    EXPECT_EQ(delivery.TokensToFinish(3), 2);
    Clock::Skip(44 * 60);
    EXPECT_EQ(delivery.TokensToFinish(3), 1);
}

TEST(MiniHangar, SellsCardsInEndlessButOnlyThoseThatTheModeHas) {
    TestGame game;
    GameStateManager::AddEndless();
    GameManager::SetCurrentSeason(SeasonNumbers::kEndless);
    GameManager::EarnToken(1000, "Test");
    const Ref<ExtraPowerUIItem> item = Object::Create("Item")->Add<ExtraPowerUIItem>();
    // Measures the purchase by the drop in tokens, so a refused one gives 0. The item must carry
    // its power before the mini hangar opens on it.
    const auto tokensPaidFor = [&](const std::string& power) {
        const int tokens = GameManager::GetToken();
        item->ExtraPowerInfo = Asset<ExtraPowerInfoSO>::Load("extra_powers/" + power);
        UIManager::OpenMiniHangar(item);
        UIManager::GetOpenUI(ScreenIds::UIMiniHangar)->Host().Find("Buy")->Get<Button>()->Press();
        return tokens - GameManager::GetToken();
    };
    GameStateManager::State->Endless->cards.clear();
    EXPECT_EQ(tokensPaidFor("ExoergicExtraPower"), 0);
    EXPECT_GT(tokensPaidFor("FireExtraPower"), 0);
    EXPECT_EQ(GameStateManager::State->Endless->cards, (std::vector<ModeCards>{{ItemType::Fire, 1}}));
}

TEST(Arsenal, ShowsWhatItsSideOwns) {
    TestGame game;
    FirstSeason().HangarTurrets.Set("MG", {3, 1});
    const Ref<Object> panel = Template<>::Load("hangar/arsenal").Create();
    const auto litMarks = [&](int root) {
        const auto marks = panel->Children().at(root)->Find("Upgrades")->GetAllInChildren<Image>();
        return std::ranges::count(marks, Colors::kGreen, [](Ref<Image> mark) { return mark->GetColor(); });
    };
    EXPECT_EQ(panel->Children().size(), 9);
    // The first two children stand for MG's owned roots, with a green mark for each improvement.
    // The third stands for one that is not owned and shows its lock.
    EXPECT_EQ(litMarks(0), 3);
    EXPECT_EQ(litMarks(1), 1);
    EXPECT_TRUE(panel->Child(2).Find("Locked")->IsActive());

    UpgradeManager::BuySubUpgrade("MG", 1);
    // The panel is the same object as before, and it must show the new purchase once the hangar
    // screen has been opened and closed.
    UIManager::Open(ScreenIds::UIHangarScreen)->Close();
    EXPECT_EQ(litMarks(1), 2);
}

}  // namespace
}  // namespace redoubt
