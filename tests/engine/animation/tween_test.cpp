/*
 * Starts tweens on objects of the test stage, runs frames and compares the properties with values
 * worked out from the elapsed time. The later tests turn to lifetimes: what callbacks may do to
 * running tweens, and how a coroutine that awaits a tween goes on.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "tests/engine/animation/test_looks.h"
#include "tests/engine/test_stage.h"
#include "tests/support/expected_errors.h"

namespace redoubt {
namespace {

TEST(Tween, StartsFromWhereItsDelayFindsTheTargetAndEndsExactly) {
    const Ref<Object> box = Object::Create("Box");
    int ends = 0;
    Tween::MoveLocalX(box, 10, 1).Delay(0.5f).With(Ease::InQuad).Then(box, [&] { ++ends; });
    RunSeconds(0.25f);
    // Still within the delay, so the tween must take 2 as its start. Half a second into its run
    // InQuad gives 0.25, hence 2 + 8 * 0.25 = 4. The y of 7 is not the tween's to touch.
    box->SetLocalPosition({2, 7});
    RunSeconds(0.75f);
    EXPECT_NEAR(box->LocalPosition().x, 4, 0.001f);
    RunSeconds(0.5f);
    EXPECT_EQ(box->LocalPosition(), Vec2(10, 7));
    RunFrames(2);
    EXPECT_EQ(ends, 1);
}

TEST(Tween, LoopsAndPingPongsOnItsOwnClock) {
    const Ref<Object> box = Object::Create("Box");
    const Tween pulse = Tween::Scale(box, 3, 0.5f).PingPong(2).InRealTime();
    const Tween spin = Tween::Rotate(box, 360, 0.5f).Loop();
    Time::SetScale(0.5f);
    RunSeconds(1.75f);
    // The pulse runs in real time: 1.75 seconds are three and a half legs of 0.5, halfway back
    // from 3 to 1. The spin gets half of that, 0.875 seconds, which is three quarters into its
    // second turn.
    EXPECT_NEAR(box->LocalScale().x, 2, 0.001f);
    EXPECT_NEAR(box->LocalRotation(), 270, 0.01f);
    RunSeconds(0.25f);
    EXPECT_EQ(box->LocalScale(), Vec2(1));
    EXPECT_FALSE(pulse.IsRunning());
    EXPECT_TRUE(spin.IsRunning());
}

TEST(Tween, FadesAGroupRatherThanTheGraphicBesideIt) {
    const Ref<TestPaint> paint = Object::Create("Box")->Add<TestPaint>();
    const Ref<TestVeil> veil = paint->Host().Add<TestVeil>();
    // Both the veil and the paint could show a fade. It must go to the veil alone, or the paint's
    // alpha would no longer match the gold below.
    Tween::Fade(paint, 0, 0);
    Tween::Tint(paint, Colors::kGold, 0);
    RunFrames(1);
    EXPECT_EQ(veil->alpha, 0);
    EXPECT_EQ(paint->color, Colors::kGold);
    EXPECT_THROW(Tween::Fill(paint, 1, 1), DataError);
}

TEST(Tween, CallbacksMayDestroyCancelStartAndFail) {
    const Ref<Object> doomed = Object::Create("Doomed");
    const Ref<TestPaint> other = Object::Create("Other")->Add<TestPaint>();
    const auto never = [] { FAIL(); };
    // Started first, so its callback runs before the tweens on the other object have had a step;
    // cancelling those is what keeps their callbacks silent and the scale at 1. The hundred new
    // tweens are added while the running ones are being stepped.
    Tween::Value(doomed, 0, 1, 1, [&](float) {
        doomed->Destroy();
        Tween::CancelAll(other);
        for (int i = 0; i < 100; ++i) Tween::Rotate(other, 90, 0.1f).Then(doomed, never);
    }).Then(other, never);
    Tween::Value(other, 0, 1, 1, [&](float) { never(); });
    Tween::Scale(other, 2, 0).Then(other, never);
    // One logged error in two seconds means that a tween whose callback throws is stopped and not
    // called again on the next frame.
    Tween::Value(Owner::Process(), 0, 1, 1, [](float) { throw std::runtime_error("snapped"); });

    RunSeconds(2);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(other->Host().LocalRotation(), 90);
    EXPECT_EQ(other->Host().LocalScale(), Vec2(1));
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);
}

// The parameters are taken by value because a coroutine keeps copies of them in its frame, where
// they outlast each wait.
Task SlideTwice(Owner, Ref<Object> box) {
    co_await Tween::MoveX(box, 1, 0.5f);
    co_await Tween::MoveY(box, 1, 60);
}

TEST(Tween, ATaskGoesOnWhenTheTweenEndsOrItsTargetDies) {
    const Ref<Object> box = Object::Create("Box");
    const Task task = SlideTwice(Owner::Process(), box);
    RunSeconds(1);
    EXPECT_EQ(box->Position().x, 1);
    EXPECT_GT(box->Position().y, 0);
    // The second slide would take 60 seconds. The task belongs to the process, not to the box, so
    // it can only finish if the death of the target ends the wait.
    box->Destroy();
    RunFrames(2);
    EXPECT_FALSE(task.IsRunning());
}

}  // namespace
}  // namespace redoubt
