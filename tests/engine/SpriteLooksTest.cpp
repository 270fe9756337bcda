/*
 * Feeds JSON texts to `Parse` and checks what the table then answers: which look a sprite key
 * resolves to, which colours stand in for a missing fill, and which error a bad text yields.
 * `Parse` has to run first and reports through its return value and error string; after it,
 * `ForSprite` gives a look even for an unlisted key, while `Find` returns null there. The tests
 * build their own tables, so no entries pass between them.
 */
#include <gtest/gtest.h>

#include "engine/SpriteLooks.h"

using namespace engine;

TEST(SpriteLooks, ExactKeysBeatPatternsTheLongestPatternWinsAndLikeStartsFromAnotherEntry) {
    SpriteLooks t;
    std::string error;
    // In this text `tab_03` stands before the `tab_01` it names in "like", so the reference points
    // forward.
    ASSERT_TRUE(t.Parse(R"({
        "fallback": {"shape": "rect", "fill": "#102030"},
        "looks": {
            "turn/icon_*": {"shape": "disc", "fill": "#ff0000"},
            "turn/icon_hongbao_*": {"shape": "envelope", "fill": "#d8261e", "glyph": "红"},
            "turn/icon_hongbao_9": {"shape": "coin"},
            "NeedLoad/tab_03": {"like": "NeedLoad/tab_01", "locked": true},
            "NeedLoad/tab_01": {"shape": "tab", "fill": "#80ff0080", "edge": "#000000", "dir": "left",
                                "glyphScale": 0.4, "aspect": 2}
        }})",
                        error))
        << error;
    // Patterns count as entries like exact keys do; the fallback is left out of the count.
    EXPECT_EQ(t.size(), 5u);

    const struct {
        const char* key;
        DrawnLook::Shape shape;
    } cases[] = {
        {"turn/icon_hongbao_1", DrawnLook::Shape::Envelope},  // the longer pattern
        {"turn/icon_hongbao_9", DrawnLook::Shape::Coin},      // exact over both patterns
        {"turn/icon_other", DrawnLook::Shape::Disc},
        {"turn/icon_", DrawnLook::Shape::Disc},  // a pattern covers its bare prefix too
        {"turn/ico", DrawnLook::Shape::Rect},    // the fallback
        {"touxiang", DrawnLook::Shape::Rect},
    };
    for (const auto& c : cases) EXPECT_EQ(t.ForSprite(c.key).shape, c.shape) << c.key;
    EXPECT_EQ(t.Find("touxiang"), nullptr);
    EXPECT_EQ(t.ForSprite("turn/icon_hongbao_2").glyph, "红");

    const DrawnLook* locked = t.Find("NeedLoad/tab_03");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->locked);
    EXPECT_EQ(locked->shape, DrawnLook::Shape::Tab) << "\"like\" resolves whatever the order of the keys";
    // The digits are red, green, blue, alpha: 80 is 128, so 128/255, ff is 1 and 00 is 0. As the
    // look has a fill, the name "x" passed in doesn't matter.
    EXPECT_EQ(locked->FillFor("x"), (Color{128 / 255.f, 1, 0, 128 / 255.f}));
    EXPECT_EQ(locked->dir, DrawnLook::Dir::Left);
    EXPECT_FLOAT_EQ(locked->glyphScale, 0.4f);
    EXPECT_FLOAT_EQ(locked->aspect, 2);
    // "like" copies one way: the `locked` set on `tab_03` must not reach `tab_01`.
    EXPECT_FALSE(t.Find("NeedLoad/tab_01")->locked) << "the base entry keeps its own fields";
}

TEST(SpriteLooks, WithoutAFillALookTakesAHueOfTheNameAndAnEdgeAtHalfOfIt) {
    SpriteLooks t;
    std::string error;
    ASSERT_TRUE(t.Parse("", error)) << "an empty text is an empty table";
    const DrawnLook& look = t.ForSprite("UI/none/kaiBtn");
    EXPECT_EQ(look.shape, DrawnLook::Shape::Plate);
    // The look holds no colour of its own here, so the name has to be passed again for the hue to
    // be worked out from it.
    const Color fill = look.FillFor("UI/none/kaiBtn"), edge = look.EdgeFor("UI/none/kaiBtn");
    EXPECT_EQ(fill, NameHue("UI/none/kaiBtn"));
    // The three channels add up to 3 at most, so a sum above 2 means they average more than two
    // thirds.
    EXPECT_GT(fill.r + fill.g + fill.b, 2.f) << "light";
    EXPECT_NEAR(edge.g, fill.g * 0.5f, 1e-6);
    EXPECT_NE(NameHue("UI/a"), NameHue("UI/b")) << "neighbours tell apart";
}

TEST(SpriteLooks, BadTablesAreRefusedNamingTheKeyAndTheField) {
    // Each message is a fragment searched for in the error, so the wording around it is free to
    // change. The loop row names no key, as both a and b lie on the loop.
    const struct {
        const char* json;
        const char* message;
    } bad[] = {
        {R"([1])", "not a JSON object"},
        {R"({"look": {}})", "unknown section \"look\""},
        {R"({"looks": []})", "\"looks\" needs an object"},
        {R"({"looks": {"a": 3}})", "a: needs an object"},
        {R"({"looks": {"a": {"shape": "hexagon"}}})", "a: unknown shape \"hexagon\""},
        {R"({"looks": {"a": {"fill": "red"}}})", "a: \"fill\" needs a colour"},
        {R"({"looks": {"a": {"edge": "#12345"}}})", "a: \"edge\" needs a colour"},
        {R"({"looks": {"a": {"accent": "#12345g"}}})", "a: \"accent\" needs a colour"},
        {R"({"looks": {"a": {"glyphScale": 2}}})", "a: \"glyphScale\" needs a number from 0 to 1"},
        {R"({"looks": {"a": {"glyph": 7}}})", "a: \"glyph\" needs a text"},
        {R"({"looks": {"a": {"locked": "yes"}}})", "a: \"locked\" needs true or false"},
        {R"({"looks": {"a": {"colour": "#ffffff"}}})", "a: unknown field \"colour\""},
        {R"({"looks": {"a": {"like": "b"}}})", "a: \"like\" names no entry (\"b\")"},
        {R"({"looks": {"a": {"like": "b"}, "b": {"like": "a"}}})", "goes round in a loop"},
        {R"({"fallback": {"dir": "sideways"}})", "fallback: unknown dir \"sideways\""},
    };
    for (const auto& b : bad) {
        // A new table for each row: a size of 0 then shows that this row's refused text left no
        // entry behind.
        SpriteLooks t;
        std::string error;
        EXPECT_FALSE(t.Parse(b.json, error)) << b.json;
        EXPECT_NE(error.find(b.message), std::string::npos) << b.json << " -> " << error;
        EXPECT_EQ(t.size(), 0u) << "nothing half-read is kept";
    }
}
