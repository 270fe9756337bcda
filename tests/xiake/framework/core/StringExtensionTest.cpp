/*
 * Tests the number-unit table, the checks for empty text, the string-builder helpers and the
 * diagnostic text helpers. Several of these report through the engine log, which is shared, so the
 * tests clear it before they inspect it.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "xiake/framework/core/StringExtension.h"

namespace {

TEST(StringExtension, InitBuildsTheUnitTable) {
    StringExtension::Init();
    ASSERT_EQ(StringExtension::mUnitList.size(), 26u);
    EXPECT_EQ(StringExtension::mUnitList.front(), "K");
    EXPECT_EQ(StringExtension::mUnitList[2], "A");
    // The exponent is 3 * (index + 1): K at index 0 gives 3, A at index 2 gives 9, and Z as the
    // last of 26 gives 78.
    EXPECT_EQ(StringExtension::mDic_Unit.at("K"), 3);
    EXPECT_EQ(StringExtension::mDic_Unit.at("M"), 6);
    EXPECT_EQ(StringExtension::mDic_Unit.at("A"), 9);
    EXPECT_EQ(StringExtension::mDic_Unit.at("Z"), 78);
    StringExtension::Init();  // again: same table
    EXPECT_EQ(StringExtension::mDic_Unit.size(), 26u);
}

TEST(StringExtension, NullStringsAreEmptyOrALoneControlCharacterAndAreLoggedByName) {
    struct Case {
        const char* text;
        bool isNull;
        const char* logged;  // null: nothing logged
    };
    // Only a single control character counts as null; two tabs, or a space before a newline, do
    // not.
    const Case cases[] = {
        {"", true, "null"},       {"\t", true, "t"},       {"\n", true, "n"},      {"\f", true, "f"},
        {"\r", true, "r"},        {"\v", true, "v"},       {"  ", false, nullptr}, {"a", false, nullptr},
        {"\t\t", false, nullptr}, {" \n", false, nullptr},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        // The character is printed as a number because a control character would be invisible in
        // the failure text.
        EXPECT_EQ(StringExtension::IsNullStr(c.text), c.isNull) << int(c.text[0]);
        EXPECT_EQ(StringExtension::IsEffectStr(c.text), c.isNull);
        if (c.logged) {
            // Two checks ran but one line is expected, so only one of them may log.
            ASSERT_EQ(engine::Log::Lines().size(), 1u);
            EXPECT_EQ(engine::Log::Lines()[0].text, c.logged);
        } else {
            EXPECT_TRUE(engine::Log::Lines().empty());
        }
    }
    engine::Log::Clear();
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(" "));
}

TEST(StringExtension, BuildersAppendFormatAndReset) {
    std::string b = StringExtension::GetStringBuilder(32);
    // A lower bound, since reserving may give more room than was asked for.
    EXPECT_GE(b.capacity(), 32u);
    StringExtension::AddString(b, "a");
    // An argument index may be used twice, and doubled braces come out as single ones.
    StringExtension::AddStringFormat(b, "[{0}|{0}] {{x}}", "v");
    EXPECT_EQ(b, "a[v|v] {x}");
    StringExtension::UpdateString(b, "new");
    EXPECT_EQ(b, "new");
    StringExtension::ResetString(b);
    EXPECT_TRUE(b.empty());
}

TEST(StringExtension, DiagnosticTextHelpersReturnThePlainTextAndLog) {
    engine::Log::Clear();
    EXPECT_EQ(StringExtension::GetDoubleStr(0.3), "0.3");
    EXPECT_EQ(StringExtension::GetDoubleStr(20), "20");
    EXPECT_EQ(StringExtension::GetDoubleStr(1e20), "1E+20");
    EXPECT_EQ(StringExtension::GetStringStr("same"), "same");
    EXPECT_FALSE(engine::Log::Lines().empty());
    engine::Log::Clear();
}

}  // namespace
