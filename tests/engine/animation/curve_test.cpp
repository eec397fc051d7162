/*
 * Checks curves read from YAML and the easing functions against values that can be worked out by
 * hand.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include "engine/animation/ease.h"

namespace redoubt {
namespace {

Curve CurveOf(const std::string& yaml) {
    return FromJson<Curve>(Json::ParseYaml(yaml));
}

TEST(Curve, RunsStraightOrBendsThroughItsKeysAndIsLevelBeyondThem) {
    const Curve straight = CurveOf("[[0, 1], [2, 5], [3, 0]]");
    // A quarter of the way from 1 to 5 is 2.
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(straight.Evaluate(2.5f), 2.5f);
    EXPECT_EQ(straight.Evaluate(-1), 1);
    EXPECT_EQ(straight.Evaluate(9), 0);

    // A third number is the slope at the key. Slopes 0 and 8 at times 0 and 4 are those of x
    // squared, so the bend gives 9 at 3.
    const Curve square = CurveOf("[[0, 0, 0], [4, 16, 8]]");
    EXPECT_FLOAT_EQ(square.Evaluate(3), 9);
    EXPECT_EQ(FromJson<Curve>(ToJson(square)), square);

    EXPECT_EQ(CurveOf("7").Evaluate(0.3f), 7);
    EXPECT_EQ(CurveOf("[[0, 3], [1, 3]]").Evaluate(0.37f), 3);  // Callers truncate: 2.9999 would not do.
    EXPECT_THROW(CurveOf("[[1, 0], [1, 2]]"), DataError);
    EXPECT_THROW(CurveOf("[[1]]"), DataError);
}

TEST(Ease, EveryEaseGoesFromZeroToOneWithoutAJump) {
    for (const Ease ease : ValuesOf<Ease>()) {
        // Step is a jump by design and would break the limit of 0.05 between neighbouring
        // thousandths.
        if (ease == Ease::Step) continue;
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.05f) << NameOf(ease) << step;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.25f), 0.125f);
    // The first bounce touches 1 at 4/11.
    EXPECT_NEAR(Eased(Ease::OutBounce, 4 / 11.f), 1, 0.001f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

}  // namespace
}  // namespace redoubt
