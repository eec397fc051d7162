/*
 * Drives the desktop's links, the device ids and the notifications through static calls, so what
 * they hold is shared by the whole process and outlives a single call. Until Desktop::Connect is
 * called, opened links and shown notices are only recorded, and the tests read them back with
 * Recorded. Tests that need files make a TestHome first. They imitate later runs by closing and
 * reopening the home, and imitate full or broken disks by putting a directory where a file
 * belongs.
 */
#include "platform/desktop/desktop.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/frame.h"
#include "platform/desktop/device.h"
#include "platform/desktop/notifications.h"
#include "platform/storage/data_folder.h"
#include "tests/support/test_home.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Desktop, OpensOnlyLinksThatCannotRunAnything) {
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "", "https://a\nb"}) {
        EXPECT_FALSE(Desktop::OpenUrl(link)) << link;
    }
    // The $(b) would be run if the link ever passed through a shell; it has to arrive unchanged.
    EXPECT_TRUE(Desktop::OpenUrl("https://example.org/?a=$(b)"));
    // A single element also shows that none of the refused links above was recorded.
    EXPECT_THAT(Desktop::Recorded(), ElementsAre("https://example.org/?a=$(b)"));
}

TEST(Desktop, TellsOfLinksThatNothingOpened) {
    EXPECT_FALSE(Desktop::OpenUrl("file:///etc/passwd"));
    EXPECT_THAT(Desktop::TakeUnopened(), ElementsAre("file:///etc/passwd"));
    // Taking the list empties it, so a link is told of once.
    EXPECT_THAT(Desktop::TakeUnopened(), IsEmpty());

    // An opener that finds no browser gives up a moment later; one that is not there fails at once.
    const TestHome home;
    const std::filesystem::path bin = home / "bin";
    std::filesystem::create_directories(bin);
    // The temporary stream closes at the end of this statement, which matters because Linux
    // refuses to run a file that is still open for writing.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 3\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // With only this folder in PATH, the machine's own xdg-open cannot be found. The script still
    // runs, since it names its shell by full path.
    ASSERT_EQ(setenv("PATH", bin.c_str(), 1), 0);
    Desktop::Connect();
    EXPECT_TRUE(Desktop::OpenUrl("https://example.org/a"));
    std::vector<std::string> unopened;
    // OpenUrl has already returned true, because the opener did start. Its exit code comes later,
    // so this polls up to 500 times, 10 ms apart, about five seconds at most.
    for (int tries = 0; unopened.empty() && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        unopened = Desktop::TakeUnopened();
    }
    EXPECT_THAT(unopened, ElementsAre("https://example.org/a"));

    // With no program to start, the failure is known inside OpenUrl itself, so no polling is
    // needed here.
    std::filesystem::remove(bin / "xdg-open");
    EXPECT_FALSE(Desktop::OpenUrl("https://example.org/b"));
    EXPECT_THAT(Desktop::TakeUnopened(), ElementsAre("https://example.org/b"));
}

TEST(Device, KeepsItsIdsAndReplacesDamagedOnes) {
    const TestHome home;
    const std::string id = Device::Id();
    EXPECT_EQ(Device::Id(), id);
    EXPECT_NE(Device::AdvertisingId(), id);

    // None of the damaged values is 36 characters long, so the size alone tells a new id from one
    // that was read back.
    for (const std::string& damaged :
         {std::string(""), std::string(65, 'a'), std::string("\x93\xff\x01id"), std::string(" ")}) {
        ASSERT_TRUE(DataFolder::Write("device-id", damaged));
        const std::string renewed = Device::Id();
        EXPECT_EQ(renewed.size(), 36u) << damaged;
        EXPECT_EQ(Device::Id(), renewed) << "the new id is kept";
    }
}

TEST(Device, KeepsOneIdWhenTheFolderCannotStoreItAndStoresItLater) {
    const TestHome home;
    // A directory that is not empty can neither be replaced by a file nor be deleted by a plain
    // remove, so storing the id has to fail.
    std::filesystem::create_directories(DataFolder::PathOf("device-id") / "in-the-way");
    const std::string id = Device::Id();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Device::Id(), id);

    // Once the folder can take it, as when a full disk has room again, it is written without being asked for.
    const std::filesystem::path file = DataFolder::PathOf("device-id");
    std::filesystem::remove_all(file);
    // Device::Id is not called again after the path is freed, so it is closing that must write the
    // id.
    Application::Close();
    std::string stored;
    std::getline(std::ifstream(file), stored);
    EXPECT_EQ(stored, id);
}

TEST(Notifications, ShowOnceWhenDueUnlessThatWasBetweenRuns) {
    const TestHome home;
    const auto schedule = [](int id, const char* title, int hours) {
        Notifications::Schedule({.id = id, .title = title, .text = "!", .fireTime = Device::UtcNow().AddHours(hours)});
    };
    // Due hours count from now: 1 is due at +1, 2 and 3 at +3. Scheduling id 2 a second time
    // replaces its title instead of adding a notice.
    schedule(1, "Missed", 1);
    schedule(2, "Replaced", 3);
    schedule(2, "Battery", 3);
    schedule(3, "Cancelled", 3);
    Notifications::Cancel(3);

    // The clock moves while the game is closed. At +2 hours notice 1 has fallen due between runs
    // and counts as delivered without being shown, while notice 2 has an hour left.
    Application::Close();
    Clock::Skip(2 * 3600);
    home.Open();
    EXPECT_EQ(Notifications::StatusOf(1), Notifications::Status::Delivered);
    EXPECT_EQ(Notifications::StatusOf(2), Notifications::Status::Scheduled);

    // At +4 hours notice 2 is due and the frame shows it. The reopening after that would reveal a
    // second showing.
    Clock::Skip(2 * 3600);
    Frame::Run();
    home.Reopen();
    EXPECT_THAT(Desktop::Recorded(), ElementsAre("notice: Battery: !"));
}

TEST(Notifications, AScheduleThatCannotBeStoredIsTriedAgain) {
    const TestHome home;
    std::filesystem::create_directories(home / "notifications.json/in-the-way");
    Notifications::Schedule({.id = 1, .title = "Energy", .text = "!", .fireTime = Device::UtcNow().AddHours(1)});
    Frame::Run();
    std::filesystem::remove_all(home / "notifications.json");
    // Another attempt may take a while to come, so 180 frames are allowed. The file is looked for
    // before Reopen, so that closing cannot be what wrote it.
    for (int frame = 0; frame < 3 * 60; ++frame) Frame::Run();
    EXPECT_TRUE(DataFolder::Has("notifications.json"));
    home.Reopen();
    EXPECT_EQ(Notifications::StatusOf(1), Notifications::Status::Scheduled);
}

}  // namespace
}  // namespace redoubt
