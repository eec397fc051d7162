/*
 * Follows a level catalogue from a loopback server into play. A test publishes packed bytes,
 * fetches them and then reads the money of a level to learn which copy is in force, since the
 * published Level-002 differs from the shipped one in its money alone. Bad downloads, a damaged
 * cache file and levels that cannot be run each have to fall back to the last good source. The
 * bytes are shared with the server's callback and therefore sit behind a mutex.
 */
#include "level/catalogue/remote_level_manager.h"

#include <cmath>
#include <mutex>

#include <gmock/gmock.h>

#include "base/gzip.h"
#include "level/board/path_cell.h"
#include "level/catalogue/levels_config.h"
#include "level/match/level_manager.h"
#include "platform/network/http.h"
#include "state/catalogue/catalogue_coding.h"
#include "tests/level/board/test_level.h"
#include "tests/loopback/loopback_server.h"

namespace redoubt {
namespace {

constexpr int kPublishedMoney = 4321;

// Compression comes first and encryption last, so a reader has to decrypt before it can unpack.
// The list of bad downloads below leaves out one of the two steps at a time.
std::string Packed(const std::string& text) {
    return AESEncryption::Encrypt(GZipCompression::Compress(text));
}

std::string Catalogue(std::vector<LevelConfigData> levels) {
    return Packed(ToJson(LevelList{std::move(levels)}).Text());
}

// Starting from the shipped level keeps every other field valid, so a test can spoil one of them
// and know that the outcome is due to it.
LevelConfigData Published() {
    LevelConfigData level = LevelConfigData::FromSO(LevelsConfigSO::Get().GetLevels("DEFAULT").LoadLevel("Level-002"));
    level.Money = kPublishedMoney;
    return level;
}

class CatalogueTest : public testing::Test {
protected:
    void Publish(std::string bytes) {
        const std::scoped_lock lock(_mutex);
        _bytes = std::move(bytes);
    }

    // Pumps Http until nothing is in flight, so the caller sees the settled outcome whether the
    // fetch worked or failed.
    static void Fetch() {
        RemoteLevelManager::Instance->Fetch();
        while (Http::IsBusy()) Http::Update(10);
    }

    // The new bytes are in place before the request goes out, so it cannot be answered with those
    // of an earlier call.
    void Download(std::string bytes) {
        Settings::Set("catalogue_url", _server->Url());
        Publish(std::move(bytes));
        Fetch();
    }

    static int MoneyOf(const std::string& level) { return RemoteLevelManager::GetLevelData(level).Money; }

    std::mutex _mutex;
    std::string _bytes;
    TestGame _game;
    // Optional, so that a test can drop the server and go on offline. It is declared last because
    // members are destroyed in reverse order: the callback uses the mutex and the bytes, which
    // must outlive it.
    std::optional<LoopbackServer> _server{
        std::in_place, _game.Path(), [this](const LoopbackServer::Request& request) {
            const std::scoped_lock lock(_mutex);
            return request.target == "/Levels/Levels_Default.txt" ? std::optional(_bytes) : std::nullopt;
        }};
};

TEST_F(CatalogueTest, IsFetchedOverHttpsAndThenPlayedOffline) {
    Download(Catalogue({Published()}));
    EXPECT_EQ(MoneyOf("Level-002"), kPublishedMoney);
    // Level-001 is not in the published list, so its money must not have changed.
    EXPECT_NE(MoneyOf("Level-001"), kPublishedMoney);

    // With the server gone the second fetch has nothing to bring, so the money seen in the level
    // comes from what the first one left behind.
    _server.reset();
    Fetch();
    EnterLevel(2);
    EXPECT_EQ(LevelManager::Instance->Config->Money, kPublishedMoney);
}

TEST_F(CatalogueTest, ABadDownloadLeavesTheCachedOneInForce) {
    const std::string good = Catalogue({Published()});
    Download(good);
    // Each fault spoils another stage of reading. The cut copy keeps size / 32 * 16 bytes, about
    // half, rounded to whole 16-byte AES blocks: 1000 bytes give 496, so its length alone does not
    // give it away. The oversized one is valid JSON followed by kGunzipLimit spaces, which puts
    // the unpacked text past the limit.
    const std::pair<const char*, std::string> downloads[] = {
        {"empty", ""},
        {"cut", good.substr(0, good.size() / 32 * 16)},
        {"not encrypted", GZipCompression::Compress(R"({"Levels": []})")},
        {"not compressed", AESEncryption::Encrypt(R"({"Levels": []})")},
        {"oversized", Packed(R"({"Levels": []})" + std::string(kGunzipLimit, ' '))},
        {"malformed", Packed(R"({"Levels": [)")},
        {"another document", Packed(R"({"Levels": 3})")},
        {"a name twice", Catalogue({Published(), Published()})},
    };
    for (const auto& [fault, bytes] : downloads) {
        Download(bytes);
        EXPECT_EQ(MoneyOf("Level-002"), kPublishedMoney) << fault;
        EXPECT_TRUE(ReadFile(_game / RemoteLevelManager::FileName) == good) << fault;
    }
}

// The first damage cannot even be unpacked. The second unpacks properly but has a number where the
// list of levels belongs.
TEST_F(CatalogueTest, ADamagedCacheLeavesTheShippedLevels) {
    const int shipped = MoneyOf("Level-002");
    for (const std::string& damage : {std::string("not a catalogue"), Packed(R"({"Levels": 3})")}) {
        WriteFile(_game / RemoteLevelManager::FileName, damage);
        Fetch();
        EXPECT_EQ(MoneyOf("Level-002"), shipped);
    }
}

TEST_F(CatalogueTest, ALevelThatThisGameCannotRunGivesWayToTheShippedOne) {
    const std::pair<const char*, void (*)(LevelConfigData&)> faults[] = {
        {"an unknown turret", [](LevelConfigData& level) { level.Turrets[0].TurretID = static_cast<TurretID>(999); }},
        {"no hearts", [](LevelConfigData& level) { level.Health = 0; }},
        {"a win that takes money", [](LevelConfigData& level) { level.CompleteReward.Default = -1000; }},
        {"a piggy bank that takes gems", [](LevelConfigData& level) { level.HardCurrencyPiggyBank.at(0).BValue = -1; }},
        {"a recharge that pays tokens", [](LevelConfigData& level) { level.PowerupsInfo.at(0).Token.Default = -5; }},
        {"a wait of ages", [](LevelConfigData& level) { level.Waves.at(0).Attacks.at(0).Delay = 1e30f; }},
        {"a wait of no number", [](LevelConfigData& level) { level.Waves.at(0).Attacks.at(0).Interval = NAN; }},
        {"a horde of millions",
         [](LevelConfigData& level) { level.Waves.at(0).Attacks.at(0).subWaves.push_back({.Count = 2'000'000}); }},
        {"more cells than a board holds",
         [](LevelConfigData& level) {
             auto& cells = level.Layout.EmptyCells.Cells;
             cells.resize(LayoutLimits::kMostCells + 1, cells.at(0));
         }},
        {"more paths than a board holds",
         [](LevelConfigData& level) { level.Layout.Waypoints.WaypointsDatas.resize(LayoutLimits::kMostPaths + 1); }},
    };
    for (const auto& [fault, spoil] : faults) {
        // A fresh copy for each fault keeps the faults from piling up. The money is valid in all
        // of them, so not seeing it means that the whole level was refused and not just the
        // spoiled field.
        LevelConfigData level = Published();
        spoil(level);
        Download(Catalogue({level}));
        EXPECT_NE(MoneyOf("Level-002"), kPublishedMoney) << fault;
    }
}

// In contrast to the faults above, these three leave the level in force: one road cell of an
// unknown type, which explains the count less one, one null cell, and an attack on path 9.
TEST_F(CatalogueTest, UnknownCellsAndPathsAreLeftOut) {
    LevelConfigData level = Published();
    level.Layout.PathCells.Cells[0]->PathType = static_cast<PathType>(999);
    level.Layout.EmptyCells.Cells[0] = nullptr;
    level.Waves[0].Attacks[0].WaypointIndex = 9;
    Download(Catalogue({level}));

    EnterLevel(2);
    EXPECT_EQ(PathCell::AvailablePaths.size(), level.Layout.PathCells.Cells.size() - 1);
    // A lost heart shows that enemies still walk all the way to the base.
    TestGame::RunUntil([&] { return LevelManager::Instance->Config->Health < level.Health; }, 120);
}

TEST(Catalogue, ALevelThatIsNowhereLeadsBackToTheMenu) {
    TestGame game;
    EnterLevel(1);
    // The game first stands in a level that exists, then is sent to a number that has none.
    GameManager::CurrentLevel = 998;
    LevelSceneManager::LoadGame(MainMode::Main);
    TestGame::RunUntil([] { return Scene::Name() == "Menu"; });
}

}  // namespace
}  // namespace redoubt
