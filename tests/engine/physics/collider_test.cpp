/*
 * Places colliders in the scene and asks which points, circles and boxes meet them, then moves one
 * through a trigger and records what the trigger reports.
 */
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

#include "tests/engine/test_stage.h"

namespace redoubt {

TEST(Collider, ShapesFollowTheirObjectsAndNeedNotBeConvex) {
    const Ref<PolygonCollider> corner = Object::Create("Corner")->Add<PolygonCollider>();
    // An L whose notch is open towards (4, 4). The point (2, 2) lies in it, exactly 1 from both
    // inner edges, so a circle of 0.9 misses and one of 1.1 touches.
    corner->SetPoints({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
    EXPECT_TRUE(corner->Contains({0.5f, 3}));
    EXPECT_FALSE(corner->Contains({2, 2}));
    EXPECT_TRUE(Collider::AllInCircle({2, 2}, 0.9f).empty());
    EXPECT_EQ(Collider::AllInCircle({2, 2}, 1.1f).size(), 1u);
    EXPECT_EQ(Collider::AllInBox({{2, -1}, {3, 2}}).size(), 1u);  // Only their edges cross.
    // The box holds the whole shape, so no edges cross.
    EXPECT_EQ(Collider::AllInBox({{-9, -9}, {9, 9}}).size(), 1u);

    corner->Host().SetLocalRotation(180);
    EXPECT_TRUE(corner->Contains({-0.5f, -3}));
}

TEST(Collider, ATriggerHearsOfEachVisitOnceAndMayEndTheVisitor) {
    const Ref<Collider> trap = Object::Create("Trap")->Add<CircleCollider>();
    const Ref<Collider> tank = Object::Create("Tank")->Add<BoxCollider>();
    std::string heard;
    trap->SetTrigger(true);
    trap->Entered.Connect(trap, [&] { heard += "in "; });
    trap->Exited.Connect(trap, [&] { heard += "out "; });
    // The visitor is outside at 3, inside at 0.9 and 0, and outside again at -1.1. Staying inside
    // must not be reported a second time.
    for (const float x : {3.0f, 0.9f, 0.0f, -1.1f}) {
        tank->SetPosition({x, 0});
        RunFrames(2);
    }
    EXPECT_EQ(heard, "in out ");

    // Both handlers of Entered run, so the visit is still written down. The destroyed visitor is
    // not reported as leaving.
    trap->Entered.Connect(trap, [](Collider& visitor) { visitor.Host().Destroy(); });
    tank->SetPosition({0, 0});
    RunFrames(2);
    EXPECT_EQ(heard, "in out in ");
}

}  // namespace redoubt
