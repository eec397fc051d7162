/*
 * Lays three covers over one target and checks where the hole in each of them appears. One hole
 * shrinks from the cover's size to the target, one is a circle that follows the target at an
 * offset, and one frames it with a margin. Bounds are measured on the stage after time has run,
 * because the holes move with the frames.
 */
#include "liveops/tutorials/widgets/hole_effects.h"

#include <gtest/gtest.h>

#include "engine/ui/shade.h"
#include "tests/engine/ui/interface_stage.h"

namespace redoubt {
namespace {

// Each Spot starts with size 0, so the bounds seen later come from the effect and not from the
// layout. The cut-out names its target here, while the other two are given theirs in code.
constexpr char kCovers[] = R"(
      Target: {Box: {anchor: bottom-left, size: [200, 100], margins: [100, 100]}}
      Closing:
        Box: {anchor: fill}
        Shade: {}
        HoleEffect: {hole: Spot}
        children: {Spot: {Box: {size: 0}, Hole: {}}}
      Following:
        Box: {anchor: fill}
        Shade: {}
        HoleEffectUIFollower: {hole: Spot}
        children: {Spot: {Box: {size: 0}, Hole: {}}}
      CutOut:
        Box: {anchor: fill}
        Shade: {}
        CutOutUi: {hole: Spot, mask: Target, margin: 10}
        children: {Spot: {Box: {size: 0}, Hole: {}}})";

void ExpectBounds(const Rect& seen, const Rect& wanted) {
    EXPECT_NEAR(seen.min.x, wanted.min.x, 0.5f);
    EXPECT_NEAR(seen.min.y, wanted.min.y, 0.5f);
    EXPECT_NEAR(seen.max.x, wanted.max.x, 0.5f);
    EXPECT_NEAR(seen.max.y, wanted.max.y, 0.5f);
}

TEST(HoleEffects, AClosingHoleStartsAsLargeAsTheCoverAndStopsAtItsTarget) {
    const InterfaceStage stage(kCovers);
    const Vec2 cover = stage.BoundsOf("Closing").Size();
    const Rect target = stage.BoundsOf("Target");
    stage.Find<HoleEffect>("Closing")->InitializeOver(target);
    // Checked before a frame runs: the hole has the cover's full size but is already centred on
    // the target.
    ExpectBounds(stage.BoundsOf("Closing/Spot"), {target.Centre() - cover / 2.f, target.Centre() + cover / 2.f});

    RunSeconds(0.1f);
    const Rect halfway = stage.BoundsOf("Closing/Spot");
    EXPECT_GT(halfway.Size().x, target.Size().x);
    EXPECT_LT(halfway.Size().x, cover.x);

    // Well past the end of the movement, so a hole that went on shrinking would be caught.
    RunSeconds(1);
    ExpectBounds(stage.BoundsOf("Closing/Spot"), target);
}

TEST(HoleEffects, AFollowerAndACutOutKeepToWhatTheyShowAsItMoves) {
    const InterfaceStage stage(kCovers);
    const Ref<Object> target = stage.Find("Target");
    // The follower's circle has a radius of a tenth of the cover's height, whatever the target's
    // size.
    const float radius = 0.1f * stage.BoundsOf("Following").Size().y;
    stage.Find<HoleEffectUIFollower>("Following")->SetTarget(target, 20, 0);
    // The target moves after it was set, so a position remembered from SetTarget() would fail.
    target->SetPosition(target->Position() + Vec2(300, 50));
    RunFrames(1);

    const Vec2 centre = stage.BoundsOf("Target").Centre();
    ExpectBounds(stage.BoundsOf("Following/Spot"),
                 {centre + Vec2(20 - radius, -radius), centre + Vec2(20 + radius, radius)});
    EXPECT_TRUE(stage.Find<Hole>("Following/Spot")->IsRound());
    const Rect marked = stage.BoundsOf("Target");
    // The margin applies on all four sides: 200 by 100 becomes 220 by 120.
    ExpectBounds(stage.BoundsOf("CutOut/Spot"), {marked.min - 10.f, marked.max + 10.f});

    stage.Find<HoleEffectUIFollower>("Following")->StateActiveItem(false);
    EXPECT_FALSE(stage.Find("Following")->IsActive());
}

}  // namespace
}  // namespace redoubt
