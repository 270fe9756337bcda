/*
 * Runs tables of text and numbers through the parsing and rounding helpers and compares the
 * results. Rejected text comes back as zero or false, so the result alone can't tell a caller bad
 * text from a real zero. The state these checks share is the engine log, which the float test
 * clears before it counts lines.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/Log.h"
#include "xiake/framework/core/TryParseExtension.h"

namespace {

TEST(TryParseExtension, IntegersParseOnlyWholeInvariantIntegersElseZero) {
    struct Case {
        const char* text;
        int value;
    };
    // 2147483647 and -2147483648, the ends of int, still parse, while 2147483648 gives 0 instead
    // of wrapping or stopping at the limit. One stray character voids the whole text: "12a" is 0,
    // not 12.
    const Case cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+5", 5},
        {"0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 0},
        {"99999999999999999999", 0},
        {"12a", 0},
        {"1.0", 0},
        {"1,000", 0},
        {"", 0},
        {"-", 0},
        {"0x1F", 0},
        {"1 2", 0},
        {"\"3\"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TryParseExtension::TryParseInt(c.text), c.value) << c.text;
}

TEST(TryParseExtension, BooleansAreTrueOrFalseInAnyCaseAndIntToBoolIsNonZero) {
    EXPECT_TRUE(TryParseExtension::TryParseBool("True"));
    EXPECT_TRUE(TryParseExtension::TryParseBool("TRUE"));
    EXPECT_TRUE(TryParseExtension::TryParseBool(" true "));
    EXPECT_FALSE(TryParseExtension::TryParseBool("False"));
    EXPECT_FALSE(TryParseExtension::TryParseBool("yes"));
    EXPECT_FALSE(TryParseExtension::TryParseBool("1"));

    // Text that is not an integer counts as 0 here and so as false. "1" is false for TryParseBool,
    // so the two are not interchangeable.
    EXPECT_FALSE(TryParseExtension::TryParseIntToBool("0"));
    EXPECT_TRUE(TryParseExtension::TryParseIntToBool("7"));
    EXPECT_TRUE(TryParseExtension::TryParseIntToBool("-3"));
    EXPECT_FALSE(TryParseExtension::TryParseIntToBool("x"));
}

TEST(TryParseExtension, RealsUseTheInvariantFormAndOnlyFiniteValues) {
    struct Case {
        const char* text;
        double value;
    };
    // Group commas pass here though the integer parser refuses them: "1,234.5" is 1234.5, but
    // ",5", with no digit before the comma, is 0.
    const Case cases[] = {
        {"3.5", 3.5},
        {" -2.25 ", -2.25},
        {"1,234.5", 1234.5},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"5.", 5},
        {"1700000000000", 1.7e12},
        {"abc", 0},
        {"", 0},
        {".", 0},
        {"1e", 0},
        {",5", 0},
        {"1.2.3", 0},
        {"NaN", 0},
        {"Infinity", 0},
        {"1e400", 0},
        {"\"12\"", 0},
        {"0x10", 0},
        {"1 000", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TryParseExtension::TryParseDouble(c.text), c.value) << c.text;
    EXPECT_FLOAT_EQ(TryParseExtension::GetFloat(std::string_view("2.5")), 2.5f);
    EXPECT_FLOAT_EQ(TryParseExtension::GetFloat(std::string_view("1e39")), 0.f);  // beyond float
}

TEST(TryParseExtension, FloatsFallBackToTheCorrectedTextAndLogTheCorrection) {
    engine::Log::Clear();
    EXPECT_FLOAT_EQ(TryParseExtension::TryParseFloat("2.5"), 2.5f);
    EXPECT_TRUE(engine::Log::Lines().empty());

    // The quotes make the plain parse fail, so the text is stripped and parsed again, which logs
    // the attempt and then the characters removed.
    EXPECT_FLOAT_EQ(TryParseExtension::TryParseFloat("\"3.5\""), 3.5f);
    ASSERT_EQ(engine::Log::Lines().size(), 2u);
    EXPECT_EQ(engine::Log::Lines()[0].text, "字符串错误,正在尝试纠正字符串...");
    EXPECT_EQ(engine::Log::Lines()[1].text, "纠正成功,多余字符:\"");

    engine::Log::Clear();
    EXPECT_FLOAT_EQ(TryParseExtension::TryParseFloat("abc"), 0.f);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);  // no quote: nothing corrected
    EXPECT_EQ(TryParseExtension::AutoCheckString("a\"b\"c"), "abc");
    engine::Log::Clear();
}

TEST(TryParseExtension, GetFloatRoundsHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        float value;
        int n;
        float expected;
    };
    // 1.25 with n = -1 gives 1, as zero decimals would; rounding to tens would give 0.
    const Case cases[] = {
        {0.125f, 2, 0.13f},  // an exact tie
        {2.5f, 0, 3.f},     {-2.5f, 0, -3.f}, {99.5f, 0, 100.f}, {3.14159f, 3, 3.142f},
        {1.005f, 2, 1.0f},  // 1.005f is just below 1.005
        {9.995f, 2, 9.99f}, {7.f, 2, 7.f},    {0.f, 3, 0.f},     {1.25f, -1, 1.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TryParseExtension::GetFloat(c.value, c.n), c.expected) << c.value << " n=" << c.n;
}

// After a double or an int the second argument is a divisor; after a float, as in the test above,
// it is a number of decimals. A changed argument type therefore changes the meaning without an
// error.
TEST(TryParseExtension, RatiosAreRoundedToTwoDecimals) {
    EXPECT_FLOAT_EQ(TryParseExtension::GetFloat(1234.0, 100), 12.34f);
    EXPECT_FLOAT_EQ(TryParseExtension::GetFloat(1.0, 3), 0.33f);
    EXPECT_FLOAT_EQ(TryParseExtension::ConvertFloat(2.0, 3), 0.67f);
    EXPECT_FLOAT_EQ(TryParseExtension::GetFloat(5, 2), 2.5f);
    EXPECT_FLOAT_EQ(TryParseExtension::ConvertFloat(1, 3), 0.33f);
    EXPECT_FLOAT_EQ(TryParseExtension::GetFloat(-2, 3), -0.67f);
}

}  // namespace
