/*
 * Checks how GameRemoteConfig reads the remote document, from announcing it to turning single
 * values into settings. The fixture points the settings at a file of its own and notes one value
 * at each announcement; StartWith writes that file and starts the configuration on it. Most tests
 * then compare getters with the document or with the defaults. The last two check the shipped
 * document's keys and the suffixes of product names.
 */
#include <gtest/gtest.h>

#include "app/backend/backend_services_manager.h"
#include "app/events/event_manager.h"
#include "app/remote_config/extra_power_remote_config.h"
#include "app/remote_config/game_remote_config.h"
#include "app/remote_config/remote_config_data.h"
#include "app/remote_config/remote_config_levels.h"
#include "app/remote_config/remote_config_utils.h"
#include "liveops/updates/force_update_data.h"
#include "state/game_state_manager.h"
#include "store/catalogue/first_purchase_config.h"
#include "store/offers/milestone_offer_data.h"
#include "tests/engine/test_stage.h"
#include "tests/support/test_home.h"

namespace redoubt {
namespace {

using namespace GameRemoteConfig;

class RemoteConfig : public testing::Test {
protected:
    RemoteConfig() {
        GameStateManager::State.Create();
        Settings::Set("remote_config", _file.string());
        // Subscribed before any start, so that the announcement of the defaults is noted as well.
        EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, _listener,
                                [this] { announced.push_back(GetUnlockSeasonStarCount()); });
    }

    void Start() {
        BackendServicesManager::IsReady = true;
        Init();
        // Gives the configuration two frames to announce its defaults and then what it fetched.
        RunFrames(2);
    }

    void StartWith(std::string_view document) {
        // The file has to exist before Start, which reads it.
        WriteFile(_file, document);
        Start();
    }

    /// One value as each announcement found it.
    std::vector<int> announced;

private:
    TestHome _home;
    // Built from the home's path, so it must stay declared after it.
    std::filesystem::path _file = _home.Path() / "remote.json";
    Tracked _listener;
};

TEST_F(RemoteConfig, AnnouncesTheDefaultsAndThenWhatWasFetched) {
    EXPECT_EQ(GetThemeBranch(), "");
    EXPECT_FALSE(IsDailyRewardsActive());

    StartWith(
        R"({"Unlock_Season_Star_Count": 30, "store_branch": "b", "story": "false", "level_token_reward_x": 1.5})");
    // The default of 45 is announced first, then the 30 from the document. Listeners therefore
    // have to cope with more than one announcement.
    EXPECT_EQ(announced, (std::vector{45, 30}));
    EXPECT_EQ(GetThemeBranch(), "default");
    EXPECT_TRUE(IsDailyRewardsActive());
    // A branch comes back with an underscore in front, ready to be appended to a name.
    EXPECT_EQ(GetStoreBranch(), "_b");
    EXPECT_EQ(GetPacksBranch(), "");
    // The document gives this flag as text, and it is still read as a boolean.
    EXPECT_FALSE(IsStoryEnable());
    EXPECT_TRUE(GetEndlessModeActive());
    EXPECT_EQ(GetLevelTokenRewardX(), 1.5f);
}

TEST_F(RemoteConfig, BecomesReadyOnItsDefaultsWhenTheDocumentIsMissingOrMalformed) {
    // No file has been written yet, so this start finds no document; the next one finds JSON that
    // breaks off.
    Start();
    EXPECT_TRUE(IsRemoteConfigInitialized);
    StartWith(R"({"Unlock_Season_Star_Count": 30,)");
    EXPECT_TRUE(IsRemoteConfigInitialized);
    // One announcement for each of the two starts, both with the default. Nothing is taken from
    // the broken document, not even the 30 that stands before the break.
    EXPECT_EQ(announced, (std::vector{45, 45}));
}

TEST_F(RemoteConfig, AnUnusableValueGivesItsDefault) {
    // Each value fails in its own way: broken JSON inside a text, a list for an object, an object
    // for a list, a word for a number, a path for a branch name, and a number for a list of
    // levels. One bad value must not disturb the others.
    StartWith(R"({"extra_power": "{", "firstPurchaseConfig": [1], "milestone_offer_products": {"ID": 1},
                  "endless_max_turrets": "lots", "levels_branch": "../secret", "levels": {"MainLevels": 4},
                  "vip_discount_startdate": 9000000000000000000, "vip_discount_duration": 5,
                  "no_ads_discount_startdate": 1700000000, "no_ads_discount_duration": 2000000000})");
    EXPECT_EQ(GetExtraPower().SeasonConfig.At("FireExtraPower").Price, 70);
    EXPECT_EQ(GetConfigFirstPurchase().type, TypeFirstPurchase::Normal);
    EXPECT_TRUE(GetMilestoneOfferData().items.empty());
    EXPECT_EQ(GetEndlessMaxTurretsActive(), 50);
    EXPECT_EQ(GetLevelsBranch(), "Default");
    EXPECT_FALSE(RemoteConfigLevelManager::GetLevel("Level-001"));
    // The start of this window and the duration of the next are far too large for a real date. The
    // end reads as zero instead of wrapping round to some other time.
    EXPECT_EQ(GetVipPassDiscount().end.UnixSeconds(), 0);
    EXPECT_EQ(GetNoAdsDiscount().end.UnixSeconds(), 0);
}

TEST_F(RemoteConfig, ReadsWindowsListsAndTheFirstRecordOfThisStore) {
    StartWith(R"({"timed_sale_packs_startdate": 1700000000, "timed_sale_packs_duration": 2,
                  "timed_sale_packs_products": "a,,b,", "milestone_offer_products": [{"ID": "x", "PurchaseType": 2}],
                  "force_update_v2": {"ForceUpdateRecords": [{"Store": "Myket", "Force": "9"},
                      {"Store": "bazaar", "Force": "1.1", "Reward": {"Default": 35}}, {"Store": "Bazaar", "Force": "8"}]}})");
    const PackSale sale = GetTimedSalePacksDate();
    // The duration is in hours: 2 × 3600 = 7200 seconds after the start.
    EXPECT_EQ(sale.end.UnixSeconds(), 1'700'007'200);
    // Empty pieces are kept, also the one after the last comma, so four entries come back.
    EXPECT_EQ(sale.products, (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(GetMilestoneOfferData().items.at(0).PurchaseType, PurchaseType::Paid);
    // The first record belongs to another store. The second matches this one whatever the case of
    // its letters, and wins over the third by coming first.
    EXPECT_EQ(GetForceVersion().Force, "1.1");
    EXPECT_EQ(GetForceVersion().Reward.Default, 35);
}

TEST_F(RemoteConfig, ADuplicateLevelOverrideCostsOnlyItself) {
    // Asked before anything is fetched; this empty answer must not stick once the document
    // arrives.
    EXPECT_FALSE(RemoteConfigLevelManager::GetLevel("Level-001"));
    StartWith(R"({"levels": {"MainLevels": [{"Name": "Level-001", "Config": {"Health": 3}}, {"Name": "Level-001"}],
                             "DuelLevels": [{"Name": "Duel-001", "Config": {"Money": 7}}]}})");
    // The second record for the level is dropped and the first keeps its health of 3. The duel
    // level after it still loads.
    EXPECT_EQ(RemoteConfigLevelManager::GetLevel("Level-001").value().Config.Health, 3);
    EXPECT_EQ(RemoteConfigLevelManager::GetLevel("Duel-001").value().Config.Money, 7);
}

TEST_F(RemoteConfig, TheOrderOfSeasonsIsSettledAtFirstPlay) {
    StartWith(R"({"change_seasons": true})");
    EXPECT_TRUE(GetIsChangeableSeaseon());
    // A season in the save marks the game as played. From then on the new document's false no
    // longer changes the answer.
    GameStateManager::State->Seasons.emplace_back();
    StartWith(R"({"change_seasons": false})");
    EXPECT_TRUE(GetIsChangeableSeaseon());
}

// Guards against a misspelt key in the shipped document, which would otherwise go unnoticed
// because the game would just use its default.
TEST(RemoteConfigData, TheShippedDocumentNamesOnlyKnownKeys) {
    const TestHome home;
    const Json document = Json::Parse(ReadFile(Settings::Text("remote_config")));
    // Adds the key to the message, so that a failure tells which one is unknown.
    const auto expectKnown = [](const std::string& key) {
        EXPECT_TRUE(RemoteConfigData::DefaultParameters().Contains(key)) << key;
    };
    for (const auto& [key, value] : document.AsObject()) {
        // The server turns these into "event_data" and "theme_branch".
        if (key == "weekly_events" || key == "seasonal_themes") continue;
        // It places the sales in the current week, adds what only it serves, and sets each player's side of a test.
        if (key == "weekly_sales" || key == "served") {
            // The members of these groups are parameters themselves, so their names are checked
            // and not the group's.
            for (const auto& [member, _] : value.AsObject()) expectKnown(member);
        } else if (key == "newcomers") {
            // Here the parameters are named by the texts in a list.
            for (const Json& spared : value.At("without").AsArray()) expectKnown(spared.AsString());
        } else if (key == "splits") {
            // Each split names its parameter under "key".
            for (const Json& split : value.AsArray()) expectKnown(split.At("key").AsString());
        } else {
            expectKnown(key);
        }
    }
}

TEST(RemoteConfigUtils, StripsABranchAndThenADiscount) {
    using namespace RemoteConfigUtils;
    EXPECT_EQ(GetBranch("pack_d20_c"), "_c");
    // The branch has to come off first, because a discount is recognised only at the end of the
    // name.
    EXPECT_EQ(GetDiscount(RemoveBranch("pack_d20_c")), "_d20");
    EXPECT_EQ(RemoveDiscount(RemoveBranch("pack_d20_c")), "pack");
    // None of these loses anything: some have no underscore, "_a" and a capital letter are no
    // branches, and "_d2x" does not end in digits.
    for (const char* plain : {"", "b", "pack_a", "pack_B", "pack_d2x", "d20"}) {
        EXPECT_EQ(RemoveDiscount(RemoveBranch(plain)), plain);
    }
}

}  // namespace
}  // namespace redoubt
