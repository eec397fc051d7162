/*
 * Enters a desert level and checks that its own music starts once and the usual match music does
 * not.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/sound_record.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

TEST(MatchMusic, FollowsTheLandscape) {
    const SoundRecord sounds;
    const TestLevel desert(21);
    EXPECT_EQ(std::ranges::count(sounds.Names(), "music-desert"), 1);
    EXPECT_EQ(std::ranges::count(sounds.Names(), "music-match"), 0);
}

}  // namespace
}  // namespace redoubt
