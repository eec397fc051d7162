/*
 * Checks how a player's record becomes text, is encrypted, written and read back, and what happens
 * when a step fails. Saving has two stages: Game::Save asks for a write, and the write follows at
 * the end of the frame or at once through Save_DontCall. The helpers follow that path: WriteTokens
 * puts a recognisable number on disk, and RecordOnDisk reads the file afresh instead of trusting
 * the state in memory. Other tests compare the formats with the openssl and gzip tools, or bring
 * on damaged files, a missing folder, a full disk and a killed process. Key file and unsent logs
 * come last.
 */
#include <algorithm>
#include <csignal>
#include <limits>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/cipher.h"
#include "base/encoding.h"
#include "base/format.h"
#include "base/json.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/text/lettering.h"
#include "modes/endless/endless_data.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "state/catalogue/catalogue_coding.h"
#include "state/json/json_converter.h"
#include "state/save/encryption.h"
#include "state/save/game_state_saver.h"
#include "state/save/migration.h"
#include "state/save/record_text.h"
#include "state/save/saving_system.h"
#include "tests/state/test_record.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Game = GameStateManager;

std::shared_ptr<GameState> RecordOnDisk() {
    return ParseRecord(SavingSystem::Load(Game::FileName));
}

// Save alone leaves the file as it is until a frame ends. Save_DontCall does the pending write
// now, which lets tests without a running game use this.
void WriteTokens(int tokens) {
    Game::State->Token = tokens;
    Game::Save();
    Game::Save_DontCall();
}

/// What the shell command makes of the bytes.
std::string Piped(const std::string& command, std::string_view input) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "in", input);
    // The parentheses make the redirections apply to the whole command. For a pipeline such as
    // gzip | openssl, the first program then reads "in" and the last writes "out"; without them
    // both would belong to the last program.
    EXPECT_EQ(std::system(Format("cd '{0}' && ({1}) <in >out", folder.Path().string(), command).c_str()), 0);
    return ReadFile(folder.Path() / "out");
}

std::string OpenSsl(const std::string& direction, const std::string& pair) {
    // With -K and -iv openssl takes key and vector as hexadecimal text and derives nothing from a
    // password, so its output is the bare cipher text without a salt header.
    return Format("openssl enc {0} -aes-256-cbc -K {1} -iv {2}", direction, Settings::Text(pair + "_key"),
                  Settings::Text(pair + "_iv"));
}

TEST(RecordText, HasEveryFieldInTheFormOfTheSaveFile) {
    GameState state;
    state.duelName = "دژ \"1\"";
    state.MusicVolume = 1.0f / 3;
    // This is 2^53 + 1, the first whole number a double cannot hold. It would come back as ...992
    // if integers passed through floating point on the way.
    state.activeOfferPacks.Set("old", 9'007'199'254'740'993);
    state.ActiveOfferPacks.push_back({OfferPackType::Return, 5, 24});
    const std::string text = RecordText(state);

    EXPECT_EQ(Json::Parse(text).AsObject().size(), 93u);
    for (const char* part :
         {R"({"UserID":"","Version":2,)", R"("MusicVolume":0.3333333,"SoundVolume":1,)", R"("EventList":null)",
          R"("duelName":"\u062F\u0698 \"1\"")", R"("StartTime":"01/01/0001 00:00:00")",
          R"("activeOfferPacks":{"old":9007199254740993},"ActiveOfferPacks":[{"Type":9,)"}) {
        EXPECT_THAT(text, HasSubstr(part));
    }
    EXPECT_EQ(RecordText(*ParseRecord(text)), text);
}

/// A late game's record with values of every kind, some of them awkward: texts that need escapes or are not UTF-8,
/// fractions that are long, tiny or not finite, integers beyond what a double holds, enumerators, and records and lists
/// that are missing, empty or full.
void FillAwkwardLateGame(GameState& state) {
    Season season;
    season.LevelStars.assign(Season::kLevelCount, Season::kMostStars);
    for (int item = 0; item < 4; ++item) {
        season.HangarTurrets.Set(Format("Turret{0}", item), {3, 1, item});
        season.HangarPowerUps.Set(Format("PowerUp{0}", item), item);
    }
    state.Seasons.assign(4, season);
    state.EventList.assign(2, LiveopsEvent2{season});
    state.EventList[1].extraParameters = {"a\tb", ""};
    state.Endless.Create().wave = {120, 90};
    WaveState wave;
    wave.Health = 200;
    wave.ObstacleHealth.Set("Rock (1.00, 2.00, 0.00)", 12.5f);
    wave.Powerups.Set("Nuke", 0.1f);
    wave.CreatedTurret.push_back({"Empty (1.00, 2.00, 0.00)", "Cannon", "Cannon (1.00, 2.00, 0.00)"});
    state.StoredWaveStates.Set("Level-080", wave);
    // A control character, a byte that is not valid UTF-8 and a slash, each of which a JSON writer
    // may treat differently.
    state.duelName = "دژ \"1\"\n\x01\xff/";
    state.MusicVolume = 1.0f / 3;
    state.SoundVolume = 1e-8f;
    // JSON has no number for infinity, so the writer and the parser must agree on another form for
    // it.
    state.BatteryCharge = -std::numeric_limits<float>::infinity();
    state.activeOfferPacks.Set("old", 9'007'199'254'740'993);
    state.TimedSalePacksId = std::numeric_limits<int64_t>::min();
    state.PurchasedOfferPacks = {OfferPackType::Return, OfferPackType::Starter2};
    state.ActiveOfferPacks.push_back({OfferPackType::Return, 5, 24});
    state.loseLevels.push_back({-2, 3, 4});
    state.TrainModeData.LastUpdateTime2 = 16'064'970'000;  // A new record takes the time of its making.
}

TEST(RecordText, WritesARecordAsItsSaveFileHasAlwaysBeenWritten) {
    GameState state;
    FillAwkwardLateGame(state);
    const std::string text = RecordText(state);
    // Written by the game before its records were written straight from their fields.
    EXPECT_EQ(text, ReadFile("tests/state/data/late_game.json"));
    // The same record also goes through a tree of JSON values. Both ways have to give the same
    // bytes, so a change to one needs the same change in the other.
    EXPECT_EQ(text, JsonConverter::Serialize(ToJson(state)));
    EXPECT_EQ(RecordText(*ParseRecord(text)), text);
}

TEST(RecordText, KeepsDefaultsForWhatIsMissingOrNull) {
    const auto state = ParseRecord(
        R"({"Token":7,"Unknown":1,"unlockedAvatars":null,"TrainModeData":null,"Seasons":[{"LevelStars":null},null]})");
    EXPECT_EQ(state->Token, 7);
    EXPECT_EQ(state->BatteryCharge, 100);
    EXPECT_THAT(state->unlockedAvatars, ElementsAre(0, 1, 2, 3, 4));
    // A null element of the list becomes a season with its defaults; it is not dropped, which
    // would shift the seasons after it.
    EXPECT_TRUE(state->Seasons.at(1).LevelStars.Exists());
    // A record that is missing stays missing, and reaching through it throws.
    EXPECT_THROW(*state->Event, std::logic_error);
}

// The usual step is half a cell: 3.50 becomes 3.00. The Rock at depth -1.00 moves by 1.5 instead
// and ends at depth 0.00. The position is the last pair of parentheses, so "(Copy)" is passed
// over, and text not written with two decimals, or with its parentheses reversed, comes back
// unchanged.
TEST(Migration, MovesCellNamesToTheirCentres) {
    const std::pair<std::string, std::string> cases[] = {
        {"Empty (3.50, 4.50, 0.00)", "Empty (3.00, 4.00, 0.00)"},
        {"Rock (3.50, 4.50, -1.00)", "Rock (2.00, 3.00, 0.00)"},
        {"(Copy) (0.00, 0.00, 0.00)", "(Copy) (-0.50, -0.50, 0.00)"},
        {"Empty (3.5, 4.5, 0)", "Empty (3.5, 4.5, 0)"},
        {"Empty )(", "Empty )("},
    };
    for (const auto& [old, fixed] : cases) EXPECT_EQ(FixCellPosition(old), fixed);
}

TEST(SaveFile, IsWrittenAtTheEndOfAFrameThatAskedAndAtNoOther) {
    TestGame game;
    RunSeconds(6);
    EXPECT_EQ(RecordOnDisk()->UserID.size(), 36u);

    Game::State->Token = 5;
    RunFrames(1);
    Game::Save();
    // The frame that ran with the new token had no request, and the request just made has had no
    // frame yet, so the file still says 0.
    EXPECT_EQ(RecordOnDisk()->Token, 0);
    RunFrames(1);
    EXPECT_EQ(RecordOnDisk()->Token, 5);
}

TEST(SaveFile, ARecordFromBeforeKeysGetsOneAndARecordKeepsItsOwn) {
    TestGame game;
    const std::string key = Game::State->PlayerKey;
    EXPECT_EQ(FromHex(key).value_or("").size(), kSigningKeySize);

    // One record has no key and the other has one of two bytes, which is too short. Both get a new
    // key, not that of the player before.
    for (const char* stored : {R"({"UserID":"old"})", R"({"UserID":"old","PlayerKey":"0f0f"})"}) {
        Game::Adopt(ParseRecord(stored));
        EXPECT_EQ(FromHex(Game::State->PlayerKey).value_or("").size(), kSigningKeySize) << stored;
        EXPECT_NE(Game::State->PlayerKey, key);
    }
    // The first literal ends inside the opened JSON string, and the last one closes it behind the
    // key.
    Game::Adopt(ParseRecord(R"({"UserID":"restored","PlayerKey":")" + key + "\"}"));
    EXPECT_EQ(Game::PlayerKey(), FromHex(key));
    // The UserID is that of the record in force, so the key in use is kept although the new record
    // brings none.
    Game::Adopt(ParseRecord(R"({"UserID":"restored","Token":5})"));
    EXPECT_EQ(Game::State->PlayerKey, key);
}

TEST(SaveFile, AndTheCatalogueAreWhatOpenSslAndGzipReadAndWrite) {
    TestRecord record;
    WriteTokens(41);
    EXPECT_THAT(Piped(OpenSsl("-d", "save"), *DataFolder::Read(Game::FileName)), HasSubstr(R"("Token":41)"));

    // The text begins with a UTF-8 byte order mark, which the loader has to skip before it parses.
    DataFolder::Write(Game::FileName, Piped(OpenSsl("-e", "save"), "\xef\xbb\xbf{\"Token\":42}"));
    Game::InitializeGameStateManager();
    EXPECT_EQ(record->Token, 42);

    const std::string levels = R"({"Levels":{}})";
    // The catalogue is compressed first and encrypted second, so reading it must decrypt before it
    // unpacks.
    const std::string ours = AESEncryption::Encrypt(GZipCompression::Compress(levels));
    EXPECT_EQ(Piped(OpenSsl("-d", "catalogue") + " | gzip -d", ours), levels);
    const std::string theirs = Piped("gzip | " + OpenSsl("-e", "catalogue"), levels);
    const std::string packed = AESEncryption::DecryptAsync(Owner::Process(), theirs).Value().value();
    EXPECT_EQ(GZipCompression::DecompressAsync(Owner::Process(), packed).Value(), levels);
    // One byte less leaves a length that is no multiple of the 16 byte AES block.
    EXPECT_THROW(AESEncryption::Decrypt(theirs.substr(1)), DataError);
    EXPECT_THROW(GZipCompression::Decompress(levels), DataError);
}

TEST(SaveFile, ThatCannotBeReadIsKeptAsideAndTheGameBeginsAnew) {
    TestRecord record;
    WriteTokens(9);
    const std::string good = *DataFolder::Read(Game::FileName);
    // Encrypted with the right key, so decryption succeeds and the failure has to be noticed while
    // the text is read.
    const auto encrypted = [](std::string_view text) { return Encryption::Encrypt(text, Key::GetKey()); };
    // The first five entries fail as files: empty, short of a block, cut within a block, random,
    // or under another key. The others decrypt well but hold no record: null, a list, a field of
    // the wrong type, and nesting so deep that a parser recursing without a limit would exhaust
    // the stack.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() - 16),
        good.substr(0, 101),
        SecureRandomBytes(4096),
        Encryption::Encrypt("{}", {std::string(32, 'k'), std::string(16, 'v')}),
        encrypted("null"),
        encrypted("[1]"),
        encrypted(R"({"Token":9,"Seasons":5})"),
        encrypted(std::string(100'000, '[')),
    };
    int count = 0;
    for (const std::string& bytes : damaged) {
        DataFolder::Write(Game::FileName, bytes);
        Game::InitializeGameStateManager();
        Game::Save_DontCall();
        // The copies are numbered from 1 and keep the exact bytes, even for the empty file.
        EXPECT_EQ(DataFolder::Read(Format("GameState.damaged-{0}", ++count)), bytes);
        EXPECT_EQ(RecordOnDisk()->Token, 0);
        EXPECT_EQ(RecordOnDisk()->Seasons.size(), 1u);
    }

    Game::DeleteLocalData();
    // Deleting the player's data includes the copies set aside.
    EXPECT_FALSE(DataFolder::Has("GameState.damaged-2"));
}

TEST(SaveFile, IsWrittenAndDeletedAfterItsFolderWasRemoved) {
    TestRecord record;
    WriteTokens(1);
    std::filesystem::remove_all(DataFolder::Path());
    WriteTokens(2);
    EXPECT_EQ(RecordOnDisk()->Token, 2);
    std::filesystem::remove_all(DataFolder::Path());
    EXPECT_NO_THROW(Game::DeleteLocalData());
}

/// Whether a text of the language in force shows anywhere in the scene.
bool Shows(const std::string& key) {
    const std::string text = Wording::Of(key).compose();
    return std::ranges::any_of(Scene::FindAll<Lettering>(), [&](const Ref<Lettering>& lettering) {
        // A label that is not running does not count, even if it still holds the text.
        return lettering.As<Component>()->IsRunning() && lettering->Text() == text;
    });
}

TEST(SaveFile, SurvivesAFullDiskAndIsWrittenOnceThereIsRoom) {
    TestGame game;
    WriteTokens(1);
    Preferences::SetInt("seen", 1);
    RunFrames(1);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Once
    // ignored, the write just fails with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Lowering the soft limit alone, to 100 bytes, allows raising it again later; a lowered hard
    // limit could not be raised without privileges.
    const rlimit full{100, room.rlim_max};

    setrlimit(RLIMIT_FSIZE, &full);
    WriteTokens(2);
    Preferences::SetInt("seen", 2);
    RunFrames(2);
    EXPECT_TRUE(Shows("SAVE_FAILED"));
    RunSeconds(GameStateSaver::kReminderSeconds / 2);
    EXPECT_FALSE(Shows("SAVE_FAILED"));
    // While it goes on failing, the player is reminded.
    TestGame::RunUntil([] { return Shows("SAVE_FAILED"); }, GameStateSaver::kReminderSeconds);
    setrlimit(RLIMIT_FSIZE, &room);
    // The failed write has left the earlier file whole.
    EXPECT_EQ(RecordOnDisk()->Token, 1);

    // No new request is made: the saver has to try again by itself, for the record and the
    // preferences alike.
    RunSeconds(GameStateSaver::kRetrySeconds + 0.1);
    EXPECT_EQ(RecordOnDisk()->Token, 2);
    EXPECT_EQ(Json::Parse(*DataFolder::Read("preferences.json")).Find("seen")->AsInteger(), 2);
    TestGame::RunUntil([] { return Shows("SAVE_WORKS_AGAIN"); });
}

TEST(SaveFile, LosesAtMostTheLastWriteWhenTheProcessIsKilled) {
    TestRecord record;
    WriteTokens(0);
    Random random(7);
    for (int round = 0; round < 100; ++round) {
        int written[2];
        ASSERT_EQ(pipe(written), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child reports a number after its write has finished, so a number in the pipe
            // stands for a completed save.
            do {
                WriteTokens(record->Token + 1);
            } while (write(written[1], &record->Token, sizeof(int)) > 0);
            // Leaves without the exit handlers and test reporting that the child inherited from
            // the parent.
            _exit(1);
        }
        // While the parent held this end open, the draining loop below would wait forever instead
        // of seeing the end of the pipe.
        close(written[1]);
        int last = 0;
        // Waits for the first finished save, so that the kill lands somewhere in the running loop.
        EXPECT_GT(read(written[0], &last, sizeof last), 0);
        usleep(random.Range(0, 3000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(written[0], &last, sizeof last) > 0) {
        }
        close(written[0]);

        Game::InitializeGameStateManager();
        // If the last report was 12, the file may hold 12, or 13 when the child died between
        // writing and reporting. A number outside these, or the 0 of a new record, means a save
        // was lost.
        ASSERT_THAT(record->Token, testing::AnyOf(last, last + 1));
    }
}

TEST(KeyFile, ReplacesTheConfiguredPairUnlessItIsUnusable) {
    TestHome home;
    const Key::Info configured = Key::LoadKey();
    for (const char* unusable : {"", "{}", R"({"Key":[1],"IV":null})"}) {
        DataFolder::Write("Key", Encryption::Encrypt(unusable, configured));
        EXPECT_EQ(Key::LoadKey().Key, configured.Key);
    }

    // The pair is stored as lists with one element for each byte. A key of 16 bytes is accepted
    // too, though the configured cipher uses 32.
    const Json own = Json::Members{{"Key", Json::Array(16, 'k')}, {"IV", Json::Array(16, 'v')}};
    DataFolder::Write("Key", Encryption::Encrypt(own.Text(), configured));
    SavingSystem::Save("Notes", "text");
    EXPECT_EQ(AesDecrypt(*DataFolder::Read("Notes"), std::string(16, 'k'), std::string(16, 'v')), "text");
}

TEST(UnsentLogs, AreCappedKeptAndDroppedWhenDamaged) {
    TestRecord record;
    for (int event = 0; event < 150; ++event) Game::AddLogEvent({std::to_string(event), "{}"});
    Game::RemoveUnsentEventLogs(10);
    record.Reopen();
    Game::InitializeGameStateManager();
    // At most 100 events are kept, so of 150 the numbers 50 to 149 remain; removing 10 more puts
    // 60 in front.
    EXPECT_EQ(Game::UnsentLogs().front().EventName, "60");

    Preferences::SetString("UnsentLogEvents", "[{");
    Game::InitializeGameStateManager();
    // Initialising may log events of its own, so the check is that the old ones are gone, not that
    // the list is empty.
    EXPECT_THAT(Game::UnsentLogs(), testing::Not(testing::Contains(testing::Field(&LogEventData::EventName, "60"))));
    // Asking for more than there are empties the list without an error.
    Game::RemoveUnsentEventLogs(1000);
    EXPECT_FALSE(Game::HasAnyLogEvent());
}

}  // namespace
}  // namespace redoubt
