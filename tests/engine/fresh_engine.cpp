#include "tests/engine/fresh_engine.h"

#include "tests/support/after_each_test.h"

namespace redoubt {
namespace {

/// Every test builds its objects into the one scene of the process, on the one clock. When several tests run in one
/// process, each must begin on an empty scene at the first frame, or an earlier test's labels are painted and its
/// controls tapped in the next.
const bool kFreshEngine = RestartAfterEachTest(RestartEngine);

}  // namespace
}  // namespace redoubt
