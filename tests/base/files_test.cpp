#include "base/files.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/temporary_folder.h"

namespace redoubt {
namespace {

TEST(Files, AMissingFileDiffersFromOneThatCannotBeRead) {
    const TemporaryFolder folder;
    WriteFile(folder / "deep/save", "12345");
    EXPECT_EQ(ReadFile(folder / "deep/save", 5), "12345");
    EXPECT_FALSE(ReadFileIfPresent(folder / "absent"));
    EXPECT_THROW(ReadFile(folder / "absent"), FileError);
    EXPECT_THROW(ReadFileIfPresent(folder / "deep"), FileError);
    EXPECT_THROW(ReadFileIfPresent(folder / "deep/save", 4), FileError);
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    WriteFile(folder / "save", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(WriteFile(folder / "save", std::string(1000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(ReadFile(folder / "save"), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

}  // namespace
}  // namespace redoubt
