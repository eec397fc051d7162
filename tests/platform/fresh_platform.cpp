#include "tests/platform/fresh_platform.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

/// Each test begins on the platform as a new process has it.
class FreshPlatform : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { RestartPlatform(); }
};

const bool kFreshPlatform = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshPlatform);
    return true;
}();

}  // namespace
}  // namespace redoubt
