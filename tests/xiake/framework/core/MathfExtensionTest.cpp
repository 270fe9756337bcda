/*
 * Checks the comparison of numbers held as text and the rounding to one decimal.
 */
#include <gtest/gtest.h>

#include "xiake/framework/core/MathfExtension.h"

namespace {

// The result is one of the two texts unchanged, so "03" keeps its zero. Text that is no integer
// counts as 0, which makes "x" larger than "-1".
TEST(MathfExtension, MaxAndMinCompareIntegerTextsAndTiesGiveTheSecond) {
    struct Case {
        const char* a;
        const char* b;
        const char* max;
        const char* min;
    };
    const Case cases[] = {
        {"3", "03", "03", "03"},  // a tie
        {"a", "b", "b", "b"},     // both count as 0
        {"5", "3", "5", "3"},    {"2", "10", "10", "2"}, {"x", "-1", "x", "-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathfExtension::Max(c.a, c.b), c.max) << c.a << "," << c.b;
        EXPECT_EQ(MathfExtension::Min(c.a, c.b), c.min) << c.a << "," << c.b;
    }
}

TEST(MathfExtension, ValueF1RoundsToOneDecimal) {
    EXPECT_DOUBLE_EQ(MathfExtension::Value_F1(2.04), 2.0);
    EXPECT_DOUBLE_EQ(MathfExtension::Value_F1(2.06), 2.1);
    // 1.25 is exact in binary, so this is a true tie, and it rounds away from zero.
    EXPECT_DOUBLE_EQ(MathfExtension::Value_F1(1.25), 1.3);
    EXPECT_DOUBLE_EQ(MathfExtension::Value_F1(-1.25), -1.3);
}

}  // namespace
