/*
 * Drives an Animator built from a small YAML card through frames of the test stage, and reads the
 * outcome off the card and its Face child. Triggers switch clips, flags start and end clips on
 * other layers, and running frames moves the clip time on, so many expected numbers are key values
 * worked out for a known clip time. The last two tests leave the card aside: one compares a
 * Track's stretches bit by bit, the other feeds in faulty clips and looks for the place in the
 * message.
 */
#include "engine/animation/animator.h"

#include <cstring>
#include <limits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/animated_view.h"
#include "engine/animation/clip.h"
#include "tests/engine/animation/test_looks.h"
#include "tests/engine/test_stage.h"
#include "tests/support/sound_record.h"

namespace redoubt {
namespace {

REGISTER_COMPONENT(TestPaint);

constexpr const char* kCard = R"(
Animator:
  clips:
    Idle: {default: true, loop: true, length: 1, Face.offset: [[0, 0], [0, 8], [0, 0]], events: {0.5: top}}
    Open: {scale: {0: 0, 0.5 InQuad: 2}, Face.alpha: {0.25: 0, 0.5: 1}, sounds: {0: open}, next: Idle}
    Close: {scale: {0: now, 0.5: 0}, events: {0.25: half, 0.5: closed}}
    Vanish: {active: {0: true, 0.1: false}, rotation: {0: 0, 0.1: 90}}
    Walk: {loop: true, length: 1, Face.picture: [icons/star, icons/heart]}
    Lit: {layer: 1, Face.color: gold}
    Raised: {layer: 2, y: 5}
    Raised off: {layer: 2, y: {0: now, 0.5: 0}}
children:
  Face: {position: [3, 4], TestPaint: {}}
)";

class AnimatorTest : public testing::Test {
protected:
    // Members are built in the order of their declaration: the document must be there before the
    // template is loaded, and the card and its face are reached through the animator.
    const TestDocuments documents{{"test/card", kCard}};
    const Ref<Animator> animator = Template<Animator>::Load("test/card").Create();
    Object& card = animator->Host();
    const Ref<TestPaint> face = card.Find("Face")->Get<TestPaint>();
};

TEST_F(AnimatorTest, ATriggerShowsAtOnceEvenIfItCameBeforeTheActivation) {
    const SoundRecord sounds;
    card.SetActive(false);
    animator->Trigger("Open");
    card.SetActive(true);
    // Open shows before any frame has run. The alpha is 0 although its first key lies at 0.25,
    // because a track holds that key's value until then.
    EXPECT_EQ(card.LocalScale(), Vec2(0));
    EXPECT_EQ(face->color.a, 0);

    RunSeconds(0.25f);
    // Halfway to the key at 0.5, InQuad gives 0.5 squared, so the scale is a quarter of the way
    // from 0 to 2.
    EXPECT_NEAR(card.LocalScale().x, 0.5f, 0.001f);
    RunSeconds(0.25f);
    // Open ends exactly on its last key and hands over to Idle, which has no scale track, so the 2
    // stays.
    EXPECT_EQ(card.LocalScale(), Vec2(2));
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    EXPECT_EQ(animator->ClipLength("Open"), 0.5f);
    EXPECT_THAT(sounds.Names(), testing::ElementsAre("open"));
}

TEST_F(AnimatorTest, ALoopKeepsItsSpeedPassesEachEventOnceAndFollowsItsRestPlace) {
    int tops = 0;
    animator->OnEvent("top").Connect(card, [&] { ++tops; });
    animator->SetSpeed(2);
    // One second at speed 2 is clip time 2, which passes the event at 0.5 and 1.5. The 0.3 seconds
    // below lead on to 2.6 and pass it at 2.5, the third time.
    RunSeconds(1);
    face->Host().SetLocalPosition({20, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(tops, 3);
    EXPECT_EQ(face->Host().LocalPosition().x, 20);
    // Clip time 2.6 is 0.6 into the loop, a fifth of the way from 8 back to 0. The offset of 6.4
    // is added to the new resting y of 0.
    EXPECT_NEAR(face->Host().LocalPosition().y, 6.4f, 0.01f);

    animator->Trigger("Walk");
    // Walk has no offset track, so the switch itself must take Idle's offset away.
    EXPECT_EQ(face->Host().LocalPosition(), Vec2(20, 0));
    EXPECT_EQ(face->picture.Name(), "icons/star");
    RunSeconds(0.3f);
    EXPECT_EQ(face->picture.Name(), "icons/heart");
}

TEST_F(AnimatorTest, AnInterruptedClipLeavesNoHalfPoseAndDeactivationLeavesNone) {
    animator->Trigger("Open");
    RunSeconds(0.25f);
    animator->Trigger("Close");
    // Close starts from "now" and so takes over the 0.5 that Open had reached. It has no alpha
    // track, so the 0 that Open had put there must not stay behind.
    EXPECT_NEAR(card.LocalScale().x, 0.5f, 0.001f);
    EXPECT_EQ(face->color.a, 1);

    animator->Trigger("Vanish");
    RunSeconds(0.2f);
    // Vanish switches off its own card at 0.1, and that puts back the scale and rotation the card
    // had before the clips.
    EXPECT_FALSE(card.IsActive());
    EXPECT_EQ(card.LocalScale(), Vec2(1));
    EXPECT_EQ(card.LocalRotation(), 0);
}

TEST_F(AnimatorTest, FlagsPlayBesideOtherLayersAndGoBack) {
    animator->SetFlag("Lit", true);
    animator->SetFlag("Raised", true);
    RunFrames(2);
    EXPECT_EQ(face->color, Colors::kGold);
    EXPECT_TRUE(animator->IsPlaying("Idle"));

    animator->SetFlag("Lit", false);
    // There is no "Lit off" clip, so the colour is back without a frame.
    EXPECT_EQ(face->color, Colors::kWhite);
    for (int frame = 0; frame < 15; ++frame) {
        // Clearing the flag again on each frame must not restart "Raised off". The 15 frames make
        // 0.25 seconds, half of the way from 5 to 0; restarts would take "now" afresh and leave y
        // above 2.5.
        animator->SetFlag("Raised", false);
        RunFrames(1);
    }
    EXPECT_NEAR(card.LocalPosition().y, 2.5f, 0.001f);
}

TEST_F(AnimatorTest, AnEventMayDestroyTheObjectAndLaterOnesAreThenDropped) {
    animator->OnEvent("half").Connect(card, [&] { card.Destroy(); });
    animator->OnEvent("closed").Connect(card, [] { FAIL(); });
    animator->Trigger("Close");
    Frame::Run(0.1f);
    // At this speed one step passes 0.25 and 0.5 together, so "closed" is already due when the
    // handler of "half" destroys the card.
    animator->SetSpeed(100);
    RunFrames(2);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, AViewExchangesItsFigureAndHidesItWhenDisabled) {
    const Ref<AnimatedView> view = Object::Create("View")->Add<AnimatedView>();
    view->SetEnabled(false);
    view->Show(AnimatedFigure::Load("test/card"));
    // Showing the figure already shown must not add a second one, or the child count below would
    // be 2.
    view->Show(view->Figure());
    // No animator exists yet. The view has to remember the clip until enabling it builds the
    // figure.
    view->Play("Walk");
    EXPECT_FALSE(view->Host().GetInChildren<Animator>());
    view->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(view->Host().ChildCount(), 1);
    EXPECT_TRUE(view->Host().GetInChildren<Animator>()->IsPlaying("Walk"));
}

// A player of clips may skip a stretch that holds still, so every time within it must give the very bits of the first.
TEST(Track, HoldsStillOnlyWhereEveryTimeGivesTheSameBits) {
    using Key = Track::Key;
    const PropertyValue found{0.5f, -2, 0, 1};
    const auto key = [](float time, std::optional<PropertyValue> value, Ease ease = Ease::InOutBack) {
        return Key{.time = time, .ease = ease, .value = value};
    };
    struct Case {
        std::vector<Key> keys;
        std::vector<bool> still;  // For each stretch, the one before the first key and the one after the last included.
    };
    const float inf = std::numeric_limits<float>::infinity();
    // In the second case a key without a value stands for the found one, so nothing moves. Two
    // keys of -0 still count as moving, since adding a zero difference to -0 gives +0, and two
    // infinities do because their difference is NaN.
    const Case kCases[] = {
        {{key(0.2f, ToPropertyValue(16)), key(0.4f, ToPropertyValue(16)), key(0.6f, ToPropertyValue(-16))},
         {true, true, false, true}},
        {{key(0, std::nullopt), key(1, found), key(2, std::nullopt, Ease::OutElastic)}, {true, true, true, true}},
        {{key(0, ToPropertyValue(-0.f)), key(1, ToPropertyValue(-0.f))}, {true, false, true}},
        {{key(0, ToPropertyValue(0.f)), key(1, ToPropertyValue(-0.f))}, {true, true, true}},
        {{key(0, ToPropertyValue(inf)), key(1, ToPropertyValue(inf))}, {true, false, true}},
        {{key(0, PropertyValue(1, 2, 3, 4)), key(1, PropertyValue(1, 2, 3, 4.5f))}, {true, false, true}},
    };
    for (const Case& test : kCases) {
        Track track{.keys = test.keys};
        // With n keys there are n + 1 stretches: stretch 0 ends at the first key and stretch n
        // begins at the last.
        for (int stretch = 0; stretch <= static_cast<int>(track.keys.size()); ++stretch) {
            SCOPED_TRACE(fmt::format("case {}, stretch {}", &test - kCases, stretch));
            ASSERT_EQ(track.HoldsStill(stretch, found), test.still.at(stretch));
            if (!track.HoldsStill(stretch, found)) continue;
            // The keys lie between 0 and 2, so these limits give the outer stretches a finite
            // length to sample.
            const float start = std::max(track.StretchStart(stretch), -1.f);
            const float end = std::min(track.StretchEnd(stretch), 3.f);
            const PropertyValue first = track.ValueIn(stretch, start, found);
            for (float share = 0.01f; share < 1; share += 0.01f) {
                const PropertyValue value = track.ValueIn(stretch, start + (end - start) * share, found);
                // Bits are compared because == takes 0 and -0 for equal.
                EXPECT_EQ(std::memcmp(&value, &first, sizeof value), 0);
            }
        }
    }
}

TEST(Clips, AFaultNamesItsPlace) {
    // Each entry becomes a variant, v0, v1 and so on, numbered by pointer difference, so the loops
    // must bind the entries by reference. The last one names a document of shared clips, whose
    // fault shows only on an object without an Arm.
    const std::pair<const char*, const char*> kFaults[] = {
        {"{A: {Nobody.x: 1}}", "no object \"Nobody\""},
        {"{A: {fill: 1}}", "has no fill"},
        {"{A: {lenght: 1}}", "A.lenght"},
        {"{A: {x: {1 Wobbly: 1}}}", "Wobbly"},
        {"{A: {x: [1, 2]}}", "length"},
        {"{A: {loop: true}}", "length"},
        {"{A: {next: B}}", "no clip \"B\""},
        {"{A: {picture: nothing}}", "no picture"},
        {"{A: {sounds: {0: nothing}}}", "no sound"},
        {"test/shared", "no object \"Arm\""},
    };
    std::string variants = "variants:\n";
    for (const auto& fault : kFaults) {
        variants += fmt::format("  v{}: {{Animator: {{clips: {}}}}}\n", &fault - kFaults, fault.first);
    }
    const TestDocuments documents{{"test/bad", variants},
                                  {"test/shared", "{asset: SharedClips, clips: {A: {Arm.x: 1}}}"}};
    for (const auto& fault : kFaults) {
        EXPECT_THAT([&] { Template<>::Load(fmt::format("test/bad/v{}", &fault - kFaults)).Create(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace redoubt
