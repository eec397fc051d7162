#include "engine/scene/time.h"

#include <vector>

#include <gtest/gtest.h>

namespace redoubt {
namespace {

/// The frames, counted from one, in which a whole second of real time was passed.
std::vector<int> FramesThatTurnASecond(const std::vector<float>& frames) {
    std::vector<int> turned;
    for (int frame = 0; frame < static_cast<int>(frames.size()); ++frame) {
        Time::Advance(frames[frame]);
        if (Time::SecondTurned()) turned.push_back(frame + 1);
    }
    return turned;
}

TEST(TimeTest, ASecondTurnsOnceEachWholeSecondHoweverTheFramesFall) {
    // Sixtieths that add up a shade short of a whole must still turn it.
    EXPECT_EQ(FramesThatTurnASecond(std::vector<float>(180, kFrameSeconds)), (std::vector<int>{60, 120, 180}));
    // A long stall passes two seconds at once, but they turn once; game time that stands still does not stop it.
    Time::SetScale(0);
    EXPECT_EQ(FramesThatTurnASecond({0.4f, 0.4f, 2.5f, 0.1f, 0.6f}), (std::vector<int>{3, 5}));
}

}  // namespace
}  // namespace redoubt
