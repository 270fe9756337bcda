/*
 * Checks how legible rendered text is, by building small UI scenes and comparing what
 * TextCheck::Run measures with known geometry and colours. The fixture sets up a dark canvas,
 * tests add labels, images and panels to it, and Run then returns one list of results that is
 * searched by object name. Creation order matters in these scenes, because a sibling made later is
 * drawn over the earlier ones. The contrast arithmetic is tested first, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/Engine.h"
#include "engine/render/TextCheck.h"
#include "engine/ui/UITestScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

class TextCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Same size as the offscreen renderer below, so one canvas unit is one pixel in the
        // measurements.
        Screen::SetSize(720, 1280);
        canvas = MakeCanvas();
        // An opaque ground gives each label a known contrast: white on 0.1 grey comes to about
        // 17.5, which is why a plain label can be expected to exceed 15.
        MakeImage("background", canvas, {0, 0}, {720, 1280})->color = {0.1f, 0.1f, 0.1f, 1};
    }

    // Leaves the overflow modes at their defaults, so a test that wants a line not to wrap must
    // set that itself. The position is relative to the parent, or to the canvas when none is
    // given.
    Text* Label(const std::string& name, Vector2 at, Vector2 size, const std::string& s, Color c,
                GameObject* parent = nullptr) {
        Text* t = MakeRect(name, parent ? parent : canvas, at, size)->AddComponent<Text>();
        t->text = s;
        t->fontSize = 30;
        t->color = c;
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    }
    // Runs the whole check again on each call and overwrites the stored list, so a returned
    // reference goes stale at the next call. Tests therefore copy the result.
    const TextCheckResult& Result(const std::string& name) {
        results = TextCheck::Run(out, engine, 3.0f);
        for (const TextCheckResult& r : results)
            if (r.object->name() == name) return r;
        static const TextCheckResult none;
        // ADD_FAILURE does not stop the test, so an empty result is returned for the remaining
        // expectations to read.
        ADD_FAILURE() << "no result for " << name;
        return none;
    }

    Engine engine;
    GameObject* canvas = nullptr;
    OffscreenRenderer out{720, 1280};
    std::vector<TextCheckResult> results;
};

}  // namespace

TEST(TextCheckContrast, RatiosOfLuminanceFromOneToTwentyOne) {
    EXPECT_NEAR(TextCheck::Contrast({255, 255, 255, 255}, {0, 0, 0, 255}), 21.f, 0.01f);
    EXPECT_NEAR(TextCheck::Contrast({128, 128, 128, 255}, {128, 128, 128, 255}), 1.f, 0.001f);
    // Grey 118 has a linear luminance near 0.181, and (1 + 0.05) / (0.181 + 0.05) gives 4.54.
    EXPECT_NEAR(TextCheck::Contrast({255, 255, 255, 255}, {118, 118, 118, 255}), 4.54f, 0.03f);
    EXPECT_FLOAT_EQ(TextCheck::Contrast({10, 200, 30, 255}, {250, 20, 90, 255}),
                    TextCheck::Contrast({250, 20, 90, 255}, {10, 200, 30, 255}));
}

// The layout as the renderer makes it: a line wider than a box that does not wrap, lines cut off below a
// box that wraps, and a text that fits.
TEST_F(TextCheckTest, TextsWiderThanTheirBoxOrCutOffBelowIt) {
    Text* wide = Label("wide", {0, 300}, {100, 40}, "获得20个剑修", Color::white());
    wide->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    // Keeps the default wrapping: about 180 pixels of text need a second line, and a box 40 high
    // has room for one line of size 30.
    Label("cut", {0, 100}, {100, 40}, "获得20个剑修", Color::white());
    Label("fits", {0, -100}, {300, 40}, "获得20个剑修", Color::white());

    const TextCheckResult w = Result("wide");
    EXPECT_GT(w.width, float(w.box.w) + 50) << "six glyphs of 30 pixels in 100";
    EXPECT_EQ(w.box.w, 100);
    EXPECT_FALSE(w.truncated);
    const TextCheckResult c = Result("cut");
    EXPECT_TRUE(c.truncated);
    EXPECT_EQ(c.lines, 1);
    const TextCheckResult f = Result("fits");
    EXPECT_LE(f.width, float(f.box.w));
    EXPECT_FALSE(f.truncated);
    EXPECT_EQ(f.visible, f.ink) << "nothing lies over it";
    EXPECT_EQ(f.low, 0);
    EXPECT_GT(f.contrast, 15.f) << "white on near black";
}

// White on cream is unreadable; the part of a text that runs past its dark box onto cream is counted
// pixel by pixel; a text under a popup's dim layer or an opaque panel is hidden, not unreadable.
TEST_F(TextCheckTest, GlyphsAreMeasuredAgainstWhatLiesUnderThemAndHiddenOnesAreNotCounted) {
    MakeImage("cream", canvas, {0, 0}, {720, 400})->color = {1.0f, 0.95f, 0.8f, 1};
    Label("onCream", {0, 100}, {400, 40}, "恭喜获得现金红包", Color::white());
    // The text is about 180 wide and this box 120, so roughly 30 pixels stick out at each end,
    // about a third of the text.
    MakeImage("darkBox", canvas, {0, -60}, {120, 40})->color = {0.2f, 0.2f, 0.2f, 1};
    Label("pastItsBox", {0, -60}, {300, 40}, "获得20个剑修", Color::white());
    Label("dimmed", {0, 400}, {400, 40}, "本场战役需要", Color::white());
    Label("underPanel", {0, -400}, {400, 40}, "本场战役需要", Color::white());
    MakeImage("dim", canvas, {0, 400}, {720, 100})->color = {0, 0, 0, 0.7f};
    MakeImage("panel", canvas, {0, -400}, {720, 100})->color = {1.0f, 0.95f, 0.8f, 1};

    const TextCheckResult cream = Result("onCream");
    EXPECT_GT(cream.visible, 200);
    // White on this cream has a contrast of about 1.1, under the limit of 3 given to Run, so each
    // visible pixel counts as low.
    EXPECT_EQ(cream.low, cream.visible);
    EXPECT_LT(cream.contrast, 1.3f);
    const TextCheckResult past = Result("pastItsBox");
    EXPECT_GT(past.low, past.visible / 5) << "its first and last glyphs are on cream";
    EXPECT_LT(past.low, past.visible * 4 / 5) << "the middle ones on the dark box";
    // The contrast stays high although some pixels are low, so it must not be read as the worst
    // pixel's value.
    EXPECT_GT(past.contrast, 3.f) << "most of it reads";
    for (const char* hidden : {"dimmed", "underPanel"}) {
        const TextCheckResult h = Result(hidden);
        EXPECT_GT(h.ink, 200) << hidden;
        EXPECT_EQ(h.visible, 0) << hidden;
        EXPECT_EQ(h.low, 0) << hidden;
    }
}

// A text on another where the lower one shows beside it (a dimmed label under a translucent button) meets
// it; on an opaque panel over a text it does not.
TEST_F(TextCheckTest, ATextOverAnotherThatShowsBesideItMeetsIt) {
    Label("close", {0, 200}, {240, 60}, "关闭", Color::white());
    MakeImage("dim", canvas, {0, 0}, {720, 1280})->color = {0, 0, 0, 0.7f};
    GameObject* button = MakeRect("button", canvas, {0, 200}, {240, 60});
    button->AddComponent<Image>()->color = {0, 0, 0, 0.25f};
    Label("collect", {0, 0}, {240, 60}, "直接领取", Color::white(), button);
    Label("hidden", {0, -200}, {240, 60}, "关闭", Color::white());
    GameObject* panel = MakeRect("panel", canvas, {0, -200}, {400, 100});
    panel->AddComponent<Image>()->color = {0.8f, 0.14f, 0.1f, 1};
    Label("onPanel", {0, 0}, {240, 60}, "直接领取", Color::white(), panel);

    // Calls Run directly because the entries of under are indices into this same list; another run
    // in between would replace it.
    results = TextCheck::Run(out, engine, 3.0f);
    std::vector<std::string> meets;
    for (const TextCheckResult& r : results)
        for (size_t upper : r.under)
            meets.push_back(results[upper].object->name() + " on " + r.object->name());
    // Comparing the full list also proves that no other pair is reported, such as onPanel on
    // hidden.
    EXPECT_EQ(meets, std::vector<std::string>{"collect on close"});
}
