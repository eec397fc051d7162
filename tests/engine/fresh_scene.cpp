#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace redoubt {
namespace {

/// Every test builds its objects into the one scene of the process. When several tests run in one process, each must
/// begin on an empty one, or an earlier test's labels are painted and its controls tapped in the next.
class FreshScene : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Scene::Close(); }
};

const bool kFreshScenes = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshScene);
    return true;
}();

}  // namespace
}  // namespace redoubt
