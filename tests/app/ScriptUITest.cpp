/*
 * Drives the touch, screenshot and text-listing features of scripts against a booted game. SetUp
 * lays a test canvas with known buttons over the game's pages; tests then run script lines through
 * Run, which gives back an empty string or the message of the line that stopped. The click counter
 * and the input queue's pending count show whether a command really reached the buttons and left
 * nothing behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "BootedGame.h"
#include "app/ScriptUI.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"

using namespace engine;

namespace {

// A booted game (scripted host) with a test canvas on top of its pages.
class ScriptUITest : public BootedGameTest {
  protected:
    ScriptUITest() : BootedGameTest("scriptui") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on with a game that did not boot.
        if (HasFatalFailure()) return;
        // The canvas is 720 x 1280 and positions count from its centre, with y upwards: {0, 0} is
        // (360, 640) on the screen and {0, 300} is (360, 940).
        canvas = Rect("testCanvas", nullptr, {0, 0}, {720, 1280});
        // High enough to lie over the game's own pages, which would otherwise take the touches
        // meant for the test buttons.
        canvas->AddComponent<Canvas>()->sortingOrder = 30000;
        panel = Rect("testPanel", canvas, {0, 0}, {720, 1280});
        ok = Button("okBt", panel, {0, 0});
        ok->onClick.AddListener([this] { ++clicks; });
        under = Button("underBt", panel, {0, 300});
        Button("coverBt", panel, {0, 300});  // later sibling: on top of underBt
        Button("offBt", panel, {0, -300})->gameObject()->SetActive(false);
        // Touch targets with nothing over them whose centres lie past the top and the left edge.
        Button("aboveBt", panel, {0, 800})->onClick.AddListener([this] { ++clicks; });
        Button("leftBt", panel, {-500, 0})->onClick.AddListener([this] { ++clicks; });
    }
    GameObject* Rect(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return go;
    }
    // The return type needs its engine:: prefix, since inside the fixture the plain name Button
    // means this method.
    engine::Button* Button(const std::string& name, GameObject* parent, Vector2 at) {
        GameObject* go = Rect(name, parent, at, {200, 80});
        auto* img = go->AddComponent<Image>();
        auto* b = go->AddComponent<engine::Button>();
        // The image gives the button its visible area; the screenshot test reaches it again
        // through targetGraphic to recolour it.
        b->targetGraphic = img;
        return b;
    }
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    engine::Button* ok = nullptr;
    engine::Button* under = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(ScriptUITest, TapDownUpAndDragPressObjectsByPathAndRunTheirFrames) {
    const int64_t before = Time::frameCount();
    EXPECT_EQ(Run("tap testCanvas/okBt\n"), "");
    EXPECT_EQ(clicks, 1) << "the click has been handled when the command returns";
    EXPECT_GT(Time::frameCount(), before);
    // A press and a release on separate lines make one click between them, which takes the count
    // from 1 to 2. The two lines also name the same button by different paths.
    EXPECT_EQ(Run("down okBt\nup testPanel/okBt\n"), "");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Run("drag okBt underBt\n"), "") << "a drag may end over anything";
    EXPECT_EQ(UIInput::Get(game->engine()).pendingEvents(), 0u);
}

TEST_F(ScriptUITest, CommandsThatCannotBeCarriedOutStopWithTheLineAndWhy) {
    // Each script must stop at its first bad line. The drag cases fail at either end: a bad target
    // has to be noticed before the press on okBt, or a touch would be left down.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"frames 1\ntap nothing\n", "line 2: no object named nothing"},
        {"tap testPanel/nothing\n", "line 1: no object named nothing under testCanvas/testPanel"},
        {"tap offBt\n", "line 1: offBt: testCanvas/testPanel/offBt is not active"},
        {"tap underBt\n",
         "line 1: testCanvas/testPanel/underBt is not a touch target at (360, 940): "
         "testCanvas/testPanel/coverBt is on top"},
        {"up okBt\n", "line 1: cannot release over testCanvas/testPanel/okBt: no touch is down"},
        {"drag okBt nothing\n", "line 1: no object named nothing"},
        {"tap aboveBt\n", "line 1: testCanvas/testPanel/aboveBt is outside the screen at (360, 1440)"},
        {"down leftBt\n", "line 1: testCanvas/testPanel/leftBt is outside the screen at (-140, 640)"},
        {"up aboveBt\n", "line 1: testCanvas/testPanel/aboveBt is outside the screen at (360, 1440)"},
        {"drag leftBt okBt\n", "line 1: testCanvas/testPanel/leftBt is outside the screen at (-140, 640)"},
        {"drag okBt aboveBt\n", "line 1: testCanvas/testPanel/aboveBt is outside the screen at (360, 1440)"},
        {"tap\n", "line 1: tap takes 1 argument(s), got 0"},
        {"screenshot shot.bmp\n", "line 1: screenshot needs a file name ending in .png, got shot.bmp"},
        {"screenshot /nonexistent/dir/a.png\n", "line 1: cannot write the screenshot"},
    };
    for (const auto& c : cases) {
        const std::string error = Run(c.script);
        // rfind with position 0 matches only at the start, so this is a prefix test: the message
        // may go on with details, such as the reason a file cannot be written.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.script << " gave: " << error;
    }
    // The cases share one fixture, so a click let through by any of them shows up here.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UIInput::Get(game->engine()).pendingEvents(), 0u) << "a refused touch queues nothing";
}

TEST_F(ScriptUITest, ScreenshotSavesTheCurrentFrameAtTheScreenSize) {
    // The cast holds because the Button helper sets an Image as the target graphic. Pure red gives
    // an exact pixel value to compare with.
    static_cast<Image*>(ok->targetGraphic.Get())->color = {1, 0, 0, 1};
    const std::string file = (dir / "shot.png").string();
    ASSERT_EQ(Run("screenshot " + file + "\n"), "");
    PixelImage shot;
    std::string error;
    ASSERT_TRUE(PixelImage::Load(file, shot, error)) << error;
    EXPECT_EQ(shot.width(), Screen::width());
    EXPECT_EQ(shot.height(), Screen::height());
    // okBt is 200 x 80 around the centre, so the pixel lies well inside its edges.
    EXPECT_EQ(shot.At(360, 640), (Rgba{255, 0, 0, 255})) << "okBt, in the middle of the screen";
}

TEST_F(ScriptUITest, TextsSectionListsActiveTextsByPath) {
    // Returns the component, so that a caller can switch off either the text itself or the object
    // that carries it.
    auto label = [&](const std::string& name, GameObject* parent, const std::string& text) {
        Text* t = Rect(name, parent, {0, 0}, {100, 30})->AddComponent<Text>();
        t->text = text;
        return t;
    };
    label("title", panel, "提现<size=30>%</size>");
    // A sibling of the same name has the same path; the listing must keep both, the later one
    // under a key ending in " #2".
    label("title", panel, "second");
    // Three ways to be left out, one each: an inactive object, a disabled component on an active
    // object, and a hidden parent.
    label("gone", panel, "x")->gameObject()->SetActive(false);
    label("off", panel, "x")->SetEnabled(false);
    GameObject* shy = Rect("shy", panel, {0, 0}, {10, 10});
    shy->SetHidden(true);
    label("inside", shy, "x");

    const Json texts = app::TextsSection(game->engine());
    // A missing key gives the empty default, so an absent text fails as a plain mismatch.
    EXPECT_EQ(texts.value("testCanvas/testPanel/title", ""), "提现<size=30>%</size>")
        << "as set, tags and all";
    EXPECT_EQ(texts.value("testCanvas/testPanel/title #2", ""), "second");
    for (const char* absent :
         {"testCanvas/testPanel/gone", "testCanvas/testPanel/off", "testCanvas/testPanel/shy/inside"})
        EXPECT_FALSE(texts.contains(absent)) << absent;
}
