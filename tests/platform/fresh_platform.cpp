#include "tests/platform/fresh_platform.h"

#include "tests/support/after_each_test.h"

namespace redoubt {
namespace {

// Registers RestartPlatform to run after each test, so static state is not carried over.
const bool kFreshPlatform = RestartAfterEachTest(RestartPlatform);

}  // namespace
}  // namespace redoubt
