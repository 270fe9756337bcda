/*
 * Checks line breaking, run placement, alignment and truncation of laid-out text. A test parses
 * markup into runs, builds a layout from them and compares either the joined text of each line or
 * the coordinates of single segments. Most limits are computed from widths measured by the same
 * font cache that the layout uses, so the expectations follow the metrics of the font at hand.
 */
#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    // The default height of 1000 leaves ample room for the short texts used here, so a test that
    // passes no height looks at wrapping alone.
    TextLayoutResult Lay(const std::string& text, float width, float height = 1000, int size = 20,
                         TextAnchor align = TextAnchor::UpperLeft) {
        TextLayoutRequest r;
        r.runs = RichText::Parse(text, size);
        r.width = width;
        r.height = height;
        r.alignment = align;
        return TextLayout::Build(fonts, r);
    }
    // The text of each line, segments joined.
    static std::vector<std::string> Lines(const TextLayoutResult& l) {
        std::vector<std::string> lines;
        float y = -1e9f;
        for (const TextSegment& s : l.segments) {
            // A line starts where y grows by more than 1 over the first segment of the current
            // line. A larger run after a smaller one sits higher on the shared baseline, so its
            // smaller y keeps it on the same line. A blank line has no segment and gets no entry.
            if (lines.empty() || s.y > y + 1) lines.emplace_back();
            if (s.y > y + 1) y = s.y;
            lines.back() += s.text;
        }
        return lines;
    }
    FontCache fonts{FontCache::kDefaultFont};
};

}  // namespace

TEST_F(TextLayoutTest, ChineseBreaksBetweenCharactersAndKeepsClosingPunctuation) {
    const int w = fonts.Width("一", 20);
    ASSERT_GT(w, 10) << "the CJK font must open";
    // Exactly four characters fit, so the comma in fifth place is the first that does not.
    const auto l = Lay("一二三四，五六", float(w * 4));
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"一二三", "四，五六"}))
        << "the comma may not begin a line, so 四 goes with it";
    for (const TextSegment& s : l.segments) EXPECT_LE(s.x + float(s.width), float(w * 4) + 1);
}

TEST_F(TextLayoutTest, OtherScriptsBreakAtSpacesAndOverlongWordsBetweenLetters) {
    // One pixel too narrow for the whole text; w + 2 below is one pixel wider than it.
    const float w = float(fonts.Width("hello world", 20)) - 1;
    EXPECT_EQ(Lines(Lay("hello world", w)), (std::vector<std::string>{"hello", "world"}));
    EXPECT_EQ(Lines(Lay("hello world", w + 2)), (std::vector<std::string>{"hello world"}));
    const float narrow = float(fonts.Width("abcdefgh", 20));
    const auto longWord = Lay("abcdefghijklmnop", narrow);
    std::string joined;
    for (const std::string& line : Lines(longWord)) joined += line;
    // Breaking inside a word must neither lose letters nor add a hyphen.
    EXPECT_EQ(joined, "abcdefghijklmnop");
    EXPECT_GE(longWord.lines, 2);
    for (const TextSegment& s : longWord.segments) EXPECT_LE(float(s.width), narrow + 1);
    EXPECT_EQ(Lines(Lay("a\n\nb", 500)).size(), 2u) << "two lines with text; the empty one still takes room";
    // In both texts the last letter stands on the third line, so a blank line must be as high as
    // one with text.
    EXPECT_EQ(Lay("a\n\nb", 500).segments.back().y, Lay("a\nb\nc", 500).segments.back().y);
}

TEST_F(TextLayoutTest, SizeRunsShareABaselineAndAWordAcrossATagStaysWhole) {
    const auto l = Lay("12<size=40>%</size>", 1000);
    ASSERT_EQ(l.segments.size(), 2u);
    EXPECT_EQ(l.segments[0].pixels, 20);
    EXPECT_EQ(l.segments[1].pixels, 40);
    // The top of a segment plus the ascent of its size gives its baseline.
    EXPECT_FLOAT_EQ(l.segments[0].y + float(fonts.Ascent(20)), l.segments[1].y + float(fonts.Ascent(40)));
    EXPECT_FLOAT_EQ(l.segments[1].x, float(l.segments[0].width));
    // Too narrow for both: "%" still follows "12" rather than starting a line of its own.
    const float room = float(fonts.Width("12", 20) + fonts.Width("%", 40) + 2);
    EXPECT_EQ(Lines(Lay("ab 12<size=40>%</size>", room)), (std::vector<std::string>{"ab", "12%"}));
}

TEST_F(TextLayoutTest, AlignsLinesAndTruncatesBelowTheHeightButKeepsTheFirstLine) {
    const int skip = fonts.LineSkip(20);
    const auto centred = Lay("ab", 200, 100, 20, TextAnchor::MiddleCenter);
    ASSERT_EQ(centred.segments.size(), 1u);
    EXPECT_NEAR(centred.segments[0].x + float(centred.segments[0].width) / 2, 100, 1);
    // The one line is centred as a block: with a line skip of 24 its top would be at (100 - 24) /
    // 2 = 38, and at 76 for the lower anchor below.
    EXPECT_NEAR(centred.segments[0].y, (100 - skip) / 2.0, 1);
    const auto right = Lay("ab", 200, 100, 20, TextAnchor::LowerRight);
    EXPECT_NEAR(right.segments[0].x + float(right.segments[0].width), 200, 1);
    EXPECT_NEAR(right.segments[0].y, 100 - skip, 1);

    // Room for exactly two of the three lines.
    const auto cut = Lay("a\nb\nc", 200, float(skip * 2));
    EXPECT_EQ(cut.lines, 2);
    EXPECT_TRUE(cut.truncated);
    const auto tight = Lay("a\nb", 200, float(skip) / 2);
    EXPECT_EQ(tight.lines, 1) << "a rectangle shorter than one line still shows the first";
    TextLayoutRequest overflow;
    overflow.runs = RichText::Parse("a b c d e f", 20);
    overflow.width = 10;
    overflow.wrap = false;
    EXPECT_EQ(TextLayout::Build(fonts, overflow).lines, 1) << "no wrapping: one line past the width";
}
