/*
 * Checks EaseValue against a table of midpoints, then checks the overshoot of the Back curves, the
 * fallback for an unknown curve and the default curve of a tween. All but the last call EaseValue
 * directly and need no engine.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/Ease.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

struct EaseCase {
    Ease ease;
    float mid;  // value at t = 0.5
};

const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f}, {Ease::InExpo, 0.03125f},    {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},  {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},
};

}  // namespace

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsMidValue) {
    // A curve added to the enum without a row here fails at once.
    ASSERT_EQ(std::size(kCases), size_t(Ease::Count));
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, 0.f), 0.f, 1e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 1.f), 1.f, 1e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.mid, 1e-5f);
    }
}

TEST(Ease, BackCurvesOvershootOnTheirWay) {
    float lowIn = 0, highOut = 0;
    for (int i = 0; i <= 100; ++i) {
        lowIn = std::min(lowIn, EaseValue(Ease::InBack, i / 100.f));
        highOut = std::max(highOut, EaseValue(Ease::OutBack, i / 100.f));
    }
    // The table's midpoint, about -0.088, does not reach this bound. The dip lies near t = 0.42,
    // so the whole range is sampled.
    EXPECT_LT(lowIn, -0.09f);
    EXPECT_GT(highOut, 1.09f);
}

TEST(Ease, AValueOutsideTheTableIsLinear) {
    EXPECT_FLOAT_EQ(EaseValue(Ease(200), 0.3f), 0.3f);
}

TEST_F(TweenTest, ATweenWithoutAnEaseUsesOutQuad) {
    float v = 0;
    FloatTo(v, 1, 1);
    Frame(30);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-3f);
}
