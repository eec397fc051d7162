/*
 * Tests what is kept on disk: settings and their overlays, the locked data folder, preferences,
 * the cloud folder and reports. Most tests open a TestHome, disturb its files directly, and then
 * reopen it or write again to see what survives. Another running game is played by a second
 * descriptor on the lock file. The preferences, cloud folder and most data folder tests work
 * inside that open home, while the locking tests open a temporary folder themselves.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/mount.h>

#include "base/json.h"
#include "base/log.h"
#include "platform/reports/reports.h"
#include "platform/storage/cloud_folder.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "tests/support/test_home.h"

namespace redoubt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AnOverlayChangesOnlyWhatItNamesAndBringsItsOwnPaths) {
    const TestHome home;
    WriteFile(home / "mine.json", R"({"api_seed": 7, "ca_file": "cert.pem", "remote_config": "https://host/r"})");
    Settings::Overlay(home / "mine.json");
    EXPECT_EQ(Settings::Integer("api_seed"), 7);
    // A relative path is taken from the overlay's own folder, not from the working directory,
    // while the https address below is left as it is.
    EXPECT_EQ(Settings::Text("ca_file"), home / "cert.pem");
    EXPECT_EQ(Settings::Text("remote_config"), "https://host/r");
    // The overlay names neither save_key nor store, so both keep the values they had.
    EXPECT_EQ(Settings::Bytes("save_key").size(), 32u);
    EXPECT_EQ(Settings::AppStore(), CustomAppStore::Bazaar);
    Settings::Set("store", "AppGallery");
    EXPECT_EQ(Settings::AppStore(), CustomAppStore::AppGallery);
}

TEST(Settings, ABadOverlayIsRefusedByFileAndKey) {
    const TestHome home;
    // Covers a misspelled key, a number one past what a byte holds, values of the wrong kind or
    // form, and a store name in the wrong case. A list has no key to blame, so its message tells
    // what the whole should have been.
    const std::pair<const char*, const char*> cases[] = {{R"({"api_sede": 1})", "api_sede"},
                                                         {R"({"api_seed": 256})", "api_seed"},
                                                         {R"({"developer": "yes"})", "developer"},
                                                         {R"({"save_iv": "abcd"})", "save_iv"},
                                                         {R"({"api_host": "https://host"})", "api_host"},
                                                         {R"({"store": "bazaar"})", "store"},
                                                         {"[]", "a map"},
                                                         {"{", ""}};
    for (const auto& [text, blamed] : cases) {
        WriteFile(home / "mine.json", text);
        EXPECT_THAT([&] { Settings::Overlay(home / "mine.json"); },
                    ThrowsMessage<StartError>(AllOf(HasSubstr("mine.json"), HasSubstr(blamed))));
    }
    // A missing overlay is an error as well, not an empty one.
    EXPECT_THROW(Settings::Overlay(home / "absent.json"), StartError);
}

TEST(DataFolder, TakesOneGameAtATime) {
    const TemporaryFolder folder;
    // A flock belongs to the open file description, not to the process. A second open of the same
    // file therefore conflicts just as another game would.
    const int otherGame = open((folder / "lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(otherGame, LOCK_EX), 0);
    // Open has to fail at once. This same thread holds the lock, so waiting for it would never
    // end.
    EXPECT_THAT([&] { DataFolder::Open(folder.Path()); }, ThrowsMessage<StartError>(HasSubstr("already running")));
    // Closing the only descriptor releases the lock.
    close(otherGame);
    EXPECT_NO_THROW(DataFolder::Open(folder.Path()));
}

/// A read-only view of a folder, as a home on a disk mounted so. Making one takes a right that not every machine gives.
class ReadOnlyView {
public:
    explicit ReadOnlyView(const std::filesystem::path& folder) {
        // Linux ignores the read-only flag when a bind mount is first made, so it takes a second
        // call that remounts the view. The folder itself stays writable through its own path.
        _isMounted = mount(folder.c_str(), _view.Path().c_str(), nullptr, MS_BIND, nullptr) == 0;
        _isReadOnly =
            _isMounted && mount(nullptr, _view.Path().c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // A copy would unmount the same view a second time.
    ReadOnlyView(const ReadOnlyView&) = delete;
    ReadOnlyView& operator=(const ReadOnlyView&) = delete;
    ~ReadOnlyView() {
        // Runs before _view is destroyed, so that folder is no longer a mount point by then.
        // Detaching works even while a file in it is still open.
        if (_isMounted) umount2(_view.Path().c_str(), MNT_DETACH);
    }

    bool IsReadOnly() const { return _isReadOnly; }
    const std::filesystem::path& Path() const { return _view.Path(); }

private:
    TemporaryFolder _view;
    // Kept apart from _isReadOnly because the bind can succeed and the remount fail; the view must
    // then still be unmounted.
    bool _isMounted = false;
    bool _isReadOnly = false;
};

TEST(DataFolder, ThatIsReadOnlyIsPlayedFromOneGameAtATime) {
    // Without a lock file, none can be made in a read-only folder, so the folder itself has to
    // carry the lock.
    for (const bool hasLockFile : {false, true}) {
        const TemporaryFolder folder;
        WriteFile(folder / "GameState", "progress");
        if (hasLockFile) WriteFile(folder / "lock", "");
        const ReadOnlyView view(folder.Path());
        if (!view.IsReadOnly()) GTEST_SKIP() << "This machine lets no test mount a folder read-only";

        ASSERT_NO_THROW(DataFolder::Open(view.Path()));
        EXPECT_EQ(DataFolder::Read("GameState"), "progress");
        EXPECT_FALSE(DataFolder::Write("GameState", "nothing"));
        // Joining an empty name leaves the path of the folder, so this opens the directory itself.
        // Reading rights are enough for flock.
        const int otherGame = open((view.Path() / (hasLockFile ? "lock" : "")).c_str(), O_RDONLY);
        EXPECT_NE(flock(otherGame, LOCK_EX | LOCK_NB), 0) << "with a lock file: " << hasLockFile;
        close(otherGame);
        // Lets go of the folder before the view is unmounted at the end of this pass.
        DataFolder::Close();
    }
}

/// Whether a game other than this one could lock the folder now.
bool IsFreeForAnother(const std::filesystem::path& folder) {
    // Makes the lock file if it is missing. Closing the descriptor gives up a lock that was just
    // taken, so asking leaves nothing held.
    const int otherGame = open((folder / "lock").c_str(), O_RDWR | O_CREAT, 0600);
    const bool isFree = flock(otherGame, LOCK_EX | LOCK_NB) == 0;
    close(otherGame);
    return isFree;
}

TEST(DataFolder, RemovedWhileTheGameRunsIsLockedAgainWhenItIsMadeAgain) {
    const TestHome home;
    // The game's lock now sits on a deleted file, which nobody else can open. The write has to
    // make the folder again and lock the new file in it.
    std::filesystem::remove_all(home.Path());
    ASSERT_TRUE(DataFolder::Write("GameState", "mine"));
    EXPECT_FALSE(IsFreeForAnother(home.Path()));

    // Another game that made the folder first keeps it.
    std::filesystem::remove_all(home.Path());
    std::filesystem::create_directories(home.Path());
    const int otherGame = open((home / "lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(otherGame, LOCK_EX), 0);
    // The write must not go into a folder that another game holds, and the next line checks that
    // it left nothing there.
    EXPECT_FALSE(DataFolder::Write("GameState", "mine"));
    EXPECT_FALSE(DataFolder::Has("GameState"));
    close(otherGame);
    // The lock is tried again with a later write, so the folder is regained without a restart.
    EXPECT_TRUE(DataFolder::Write("GameState", "mine"));
    EXPECT_FALSE(IsFreeForAnother(home.Path()));
}

TEST(DataFolder, DropsWhatAWriteCutShortLeftBehindAndNothingElse) {
    const TestHome home;
    const std::string unfinished(kUnfinishedSuffix);
    WriteFile(home / "GameState", "whole");
    WriteFile(home / ("GameState" + unfinished), "wh");
    // Leftovers are looked for in subfolders too.
    WriteFile(home / ("snapshots/100.txt" + unfinished), "");
    // Looks like a temporary file but lacks the game's own suffix, so it has to stay.
    WriteFile(home / "notes.new", "the player's own");
    home.Reopen();
    EXPECT_EQ(DataFolder::Read("GameState"), "whole");
    EXPECT_FALSE(DataFolder::Has("GameState" + unfinished));
    EXPECT_TRUE(std::filesystem::is_empty(home / "snapshots"));
    EXPECT_TRUE(DataFolder::Has("notes.new"));
}

TEST(DataFolder, KeepsNamesInsideAndReportsAFailedWrite) {
    const TestHome home;
    // Joined as it stands, a name that starts with a slash would replace the home path altogether.
    EXPECT_EQ(DataFolder::PathOf("//GameState"), home / "GameState");
    EXPECT_THROW(DataFolder::PathOf("../GameState"), std::invalid_argument);
    // A directory of that name cannot be replaced by a file, so the write reports false.
    std::filesystem::create_directory(home / "taken");
    EXPECT_FALSE(DataFolder::Write("taken", "bytes"));
}

TEST(DataFolder, TellsOfAWriteThatKeepsFailingOnceUntilItWorksOrFailsAnotherWay) {
    static std::vector<std::string> warnings;  // The listener stays for the rest of the process.
    Log::Listen([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    });
    const TestHome home;
    const std::string aside = "GameState" + std::string(kUnfinishedSuffix);
    // Returns how many warnings two failed writes gave and empties the list, so the next count
    // starts from zero.
    const auto writeTwice = [](std::string_view name) {
        EXPECT_FALSE(DataFolder::Write(name, "bytes"));
        EXPECT_FALSE(DataFolder::Write(name, "bytes"));
        return std::exchange(warnings, {}).size();
    };
    std::filesystem::create_directory(home / "GameState");
    std::filesystem::create_directory(home / "preferences.json");
    EXPECT_EQ(writeTwice("GameState"), 1u);
    EXPECT_EQ(writeTwice("preferences.json"), 1u) << "each file is told of";

    // Where the file is first written, a link that leads nowhere.
    std::filesystem::create_symlink(home / "gone" / "file", home / aside);
    // Opening the unfinished file now fails, as the link points into a folder that does not exist.
    // Before, the failure came from the directory in the file's place. The new reason earns one
    // new warning for the same file.
    EXPECT_FALSE(DataFolder::Write("GameState", "bytes"));
    EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr("No such file"))) << "it fails in another way";
    // Only the directory is removed here; the write that follows counts on the link no longer
    // being in its way.
    std::filesystem::remove(home / "GameState");
    EXPECT_TRUE(DataFolder::Write("GameState", "bytes"));
    std::filesystem::remove(home / "GameState");
    // The same obstacle as at first, but the success in between makes it news again.
    std::filesystem::create_directory(home / "GameState");
    EXPECT_EQ(writeTwice("GameState"), 1u) << "it fails again after it worked";
}

TEST(Preferences, OutliveARunButNotDamage) {
    const TestHome home;
    Preferences::SetInt("seen", 2);
    Preferences::SetString("notice", "1.2");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    home.Reopen();
    EXPECT_EQ(Preferences::GetInt("seen"), 2);
    EXPECT_EQ(Preferences::GetString("notice"), "1.2");
    // Text is not converted to a number, so the caller's default comes back.
    EXPECT_EQ(Preferences::GetInt("notice", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    // JSON cut off after a key. Nothing was changed since the last reopening, and the test relies
    // on closing not to write over this text. The next start has no preferences instead of
    // failing.
    WriteFile(home / "preferences.json", R"({"seen": )");
    home.Reopen();
    EXPECT_FALSE(Preferences::HasKey("seen"));
}

TEST(Preferences, ThatFailedToWriteAreTriedAgainAsTheGameCloses) {
    const TestHome home;
    std::filesystem::create_directories(home / "preferences.json/in-the-way");
    Preferences::SetInt("seen", 3);
    Frame::Run();
    std::filesystem::remove_all(home / "preferences.json");
    // Closing makes another attempt now that the path is free, and opening reads the result back.
    home.Reopen();
    EXPECT_EQ(Preferences::GetInt("seen"), 3);
}

TEST(CloudFolder, WorksOnlyWhenTheSettingNamesOne) {
    const TestHome home;
    EXPECT_FALSE(CloudFolder::Write("game-data", "copy"));
    EXPECT_EQ(CloudFolder::PlayerId(), "");

    // This folder does not exist yet, so the first write has to make it.
    Settings::Set("cloud_folder", (home / "cloud").string());
    EXPECT_TRUE(CloudFolder::Write("game-data", "copy"));
    EXPECT_EQ(CloudFolder::Read("game-data"), "copy");
    // Asking twice has to give the same id, not a new one for each call.
    EXPECT_EQ(CloudFolder::PlayerId(), CloudFolder::PlayerId());
    EXPECT_TRUE(CloudFolder::Delete("game-data"));
    EXPECT_FALSE(CloudFolder::Read("game-data"));
}

TEST(Reports, StayWithinTheirLimitAndKeepTheNewest) {
    const TestHome home;
    // Ten entries of a quarter of the limit each come to two and a half times the limit, so older
    // ones have to give way.
    for (int entry = 0; entry < 10; ++entry) Reports::Breadcrumb(std::string(Reports::kFileLimit / 4, 'x'));
    Reports::Exception("the last\nstraw");
    // The line break is stored as a backslash and an n, and the newest entry is found in the
    // current file.
    EXPECT_THAT(ReadFile(home / "reports/crashes", Reports::kFileLimit), HasSubstr(R"("the last\nstraw")"));
    // However much was written, the folder holds two files.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(home / "reports")), 2);
}

}  // namespace
}  // namespace redoubt
