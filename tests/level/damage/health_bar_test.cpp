#include "level/damage/health_bar.h"

#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/render/painter.h"
#include "tests/engine/test_stage.h"

namespace redoubt {
namespace {

std::vector<Painter::Vertex> Painted(const HealthBar& bar, const View& view) {
    Painter painter;
    painter.Begin();
    bar.Draw(painter, view);
    return {painter.Vertices().begin(), painter.Vertices().end()};
}

// A dynamic bar below its target is painted from the target's space, not moved in every frame: it must land where
// moving it upright above the target would have put it, to the bit, however the target and what holds it stand.
TEST(HealthBar, OneThatFollowsItsParentIsPaintedWhereMovingItWouldHavePutIt) {
    const TestDocuments documents{{"bars_on_a_target", R"(
children:
  Holder:
    children:
      Target:
        children:
          Follows: {use: enemies/health_bar, scale: 1.4, HealthBar: {Offset: [0, 0.6], IsDynamic: true}}
          Moved: {use: enemies/health_bar, scale: 1.4, HealthBar: {Offset: [0, 0.6]}}
)"}};
    const Ref<Object> root = Template<>::Load("bars_on_a_target").Create();
    const Ref<Object> holder = root->Find("Holder");
    const Ref<Object> target = root->Find("Holder/Target");
    const Ref<HealthBar> follows = root->Find("Holder/Target/Follows")->Get<HealthBar>();
    const Ref<HealthBar> moved = root->Find("Holder/Target/Moved")->Get<HealthBar>();
    for (const Ref<HealthBar>& bar : {follows, moved}) {
        bar->Init(target, 10);
        bar->UpdateBar(4);
    }
    // All of it within the frame, which the painter clips to.
    const View view{.toScreen = {{1, 0}, {0, 1}, {640, 360}}};

    std::mt19937 random(7);
    std::uniform_real_distribution<float> near(-1, 1), far(-300, 300);
    for (int step = 0; step < 400; ++step) {
        const bool turns = step % 4 == 3;
        holder->SetLocalPosition(step % 2 == 0 ? Vec2(near(random), near(random)) : Vec2(far(random), far(random)));
        holder->SetLocalRotation(turns ? far(random) : 0);
        target->SetLocalPosition({far(random) / 10, near(random)});
        target->SetLocalRotation(step % 8 == 7 ? far(random) : 0);
        target->SetLocalScale(step % 3 == 0 ? Vec2(1) : Vec2(1 + near(random) / 2));
        RunFrames(1);
        moved->FixPos();
        const std::vector<Painter::Vertex> a = Painted(*follows, view), b = Painted(*moved, view);
        ASSERT_EQ(a.size(), 12u);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Painter::Vertex)), 0) << "at step " << step;
    }
}

}  // namespace
}  // namespace redoubt
