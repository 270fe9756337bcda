/*
 * Checks how elements and cameras adapt to the screen's shape. The components do their fitting
 * when they wake, so a test sets the screen size first, then builds the elements, calls Wake and
 * compares the result with values worked out by hand. Where a test runs several screens, Load
 * opens a new round of building for each. A 720 x 1280 screen, 16:9 upright, is the neutral shape
 * in these tests, where nothing is moved or scaled. CameraAuto publishes its results in static
 * fields, so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ui/Camera.h"
#include "xiake/framework/ui/widgets/CameraAuto.h"
#include "xiake/framework/ui/widgets/FixSceneScript.h"
#include "xiake/framework/ui/widgets/ScreenMatch.h"
#include "xiake/framework/ui/widgets/SizeToAuto.h"
#include "xiake/framework/ui/widgets/WidgetTestSupport.h"

using namespace widget_test;

namespace {

using GT = ScreenMatch::GameType;
using UT = ScreenMatch::UIType;
using Loc = ScreenMatch::Location;

// The main camera is 1 unit larger than the design (cameraOffset 100); the element sits at (10, 200) with a
// 300 x 400 rectangle.
class ScreenFittingTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->isMainCamera = true;
        cam->orthographicSize = 7.4f;
        cam->gameObject()->SetAsFirstSibling();  // wakes before the canvas, as the scene orders it
        camera = cam;
        ResetFactors();
    }
    void TearDown() override {
        ResetFactors();  // the factors are class-wide: later tests start from "no camera has woken"
        WidgetFixture::TearDown();
    }
    static void ResetFactors() {
        CameraAuto::temp = 0;
        CameraAuto::desVec = {};
        CameraAuto::isDown = false;
    }
    ScreenMatch* Element(GT game, UT kind, Loc loc = Loc::top) {
        // Each element starts from the same place and size, so an expected value minus (10, 200)
        // or 300 x 400 is the change itself. The counter only keeps the names distinct.
        auto* m =
            Rect("el" + std::to_string(count++), canvas, {10, 200}, {300, 400})->AddComponent<ScreenMatch>();
        m->gameType = game;
        m->uitype = kind;
        m->location = loc;
        m->moveOffset = 5;
        return m;
    }
    static engine::RectTransform* RectOf(engine::Component* c) {
        return c->gameObject()->transform().rectTransform();
    }

    engine::Camera* camera = nullptr;
    int count = 0;
};

TEST_F(ScreenFittingTest, ScreenMatchFitsEachKindOnATallScreen) {
    struct Case {
        GT game;
        UT kind;
        Loc loc;
        float stretchOffset;
        Vector2 pos, size;
    };
    // The plain moves shift by 90 along their axis: 200 - 90 = 110 for DownMove. A vertical
    // CenterMove adds the camera's 100 for bottom or takes it away for top, then adds moveOffset:
    // 200 + 100 + 5 = 305 and 200 - 100 + 5 = 105. The horizontal one uses x and leaves moveOffset
    // out: 10 + 100 = 110. Horizontal elements ignore the up and down moves.
    const Case cases[] = {
        {GT::Vertical, UT::DownMove, Loc::top, 0, {10, 110}, {300, 400}},
        {GT::Vertical, UT::UpMove, Loc::top, 0, {10, 290}, {300, 400}},
        {GT::Vertical, UT::LeftMove, Loc::top, 0, {-80, 200}, {300, 400}},
        {GT::Vertical, UT::RightMove, Loc::top, 0, {100, 200}, {300, 400}},
        // e = 2 - 16/9 = 2/9: h = 400 + 50 - 90 + 20, y = 200 + 25 - 45 + 10
        {GT::Vertical, UT::Stretch, Loc::top, 20, {10, 190}, {300, 380}},
        {GT::Vertical, UT::CenterMove, Loc::bottom, 0, {10, 305}, {300, 400}},
        {GT::Vertical, UT::CenterMove, Loc::top, 0, {10, 105}, {300, 400}},
        {GT::Horizontal, UT::LeftMove, Loc::top, 0, {-80, 200}, {300, 400}},
        {GT::Horizontal, UT::RightMove, Loc::top, 0, {100, 200}, {300, 400}},
        {GT::Horizontal, UT::DownMove, Loc::top, 0, {10, 200}, {300, 400}},
        {GT::Horizontal, UT::UpMove, Loc::top, 0, {10, 200}, {300, 400}},
        // w = 300 + 37.5 - 90 + 20, x = 10 + 1.25 - 45 + 10
        {GT::Horizontal, UT::Stretch, Loc::top, 20, {-23.75f, 200}, {267.5f, 400}},
        {GT::Horizontal, UT::CenterMove, Loc::bottom, 0, {110, 200}, {300, 400}},
        {GT::Horizontal, UT::CenterMove, Loc::top, 0, {-90, 200}, {300, 400}},
    };
    engine::Screen::SetSize(720, 1440);  // exactly twice as tall as wide: fitted
    std::vector<ScreenMatch*> made;
    for (const Case& c : cases) {
        made.push_back(Element(c.game, c.kind, c.loc));
        made.back()->stretchOffset = c.stretchOffset;
    }
    Wake();
    // Results are matched to the table by position, and the checks after the loop pick rows 11 and
    // 5 by number, so a row added before them shifts both.
    for (size_t i = 0; i < made.size(); ++i) {
        const auto* rt = RectOf(made[i]);
        EXPECT_NEAR(rt->anchoredPosition.x, cases[i].pos.x, 1e-3f) << "case " << i;
        EXPECT_NEAR(rt->anchoredPosition.y, cases[i].pos.y, 1e-3f) << "case " << i;
        EXPECT_NEAR(rt->rect().width, cases[i].size.x, 1e-3f) << "case " << i;
        EXPECT_NEAR(rt->rect().height, cases[i].size.y, 1e-3f) << "case " << i;
    }
    EXPECT_NEAR(made[11]->tempz, 2.f / 9.f, 1e-5f);
    EXPECT_NEAR(made[5]->cameraOffset, 100, 1e-3f);
}

TEST_F(ScreenFittingTest, ScreenMatchLeavesEverythingAloneBelowRatioTwo) {
    // The ratio is 1280 / 720 = 1.78, short of 2. Even CenterMove stays put, although the camera
    // is larger than the design.
    engine::Screen::SetSize(720, 1280);
    std::vector<ScreenMatch*> made;
    for (UT kind : {UT::DownMove, UT::UpMove, UT::Stretch, UT::LeftMove, UT::RightMove, UT::CenterMove})
        made.push_back(Element(GT::Vertical, kind));
    Wake();
    for (ScreenMatch* m : made) {
        EXPECT_EQ(RectOf(m)->anchoredPosition, Vector2(10, 200));
        EXPECT_EQ(RectOf(m)->sizeDelta, Vector2(300, 400));
    }
}

TEST_F(ScreenFittingTest, CenterMoveWithTheDesignCameraMovesByTheOffsetOnlyAndWithoutACameraLogs) {
    engine::Screen::SetSize(720, 1600);
    // At the design size the camera contributes 0, so a vertical element moves by moveOffset
    // alone, 200 + 5 = 205, and a horizontal one not at all.
    camera->orthographicSize = 6.4f;
    auto* vertical = Element(GT::Vertical, UT::CenterMove, Loc::bottom);
    auto* horizontal = Element(GT::Horizontal, UT::CenterMove, Loc::bottom);
    Wake();
    EXPECT_NEAR(RectOf(vertical)->anchoredPosition.y, 205, 1e-4f);
    EXPECT_EQ(RectOf(horizontal)->anchoredPosition, Vector2(10, 200));

    // With its object inactive the camera is no longer found. The camera's part then counts as 0,
    // giving the same 205 as before, and the warning is what tells the two cases apart.
    camera->gameObject()->SetActive(false);
    Load();
    auto* lost = Element(GT::Vertical, UT::CenterMove, Loc::bottom);
    Wake();
    EXPECT_NEAR(RectOf(lost)->anchoredPosition.y, 205, 1e-4f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no main camera"));
}

TEST_F(ScreenFittingTest, SizeToAutoScalesDownOnTallerScreensAndNeverUp) {
    struct Case {
        int w, h;
        float scale;
    };
    // The scale is 16:9 divided by the screen's own ratio: 1.7778 / 2 = 0.8889 for 1440. For 1080
    // it would be 1.7778 / 1.5 = 1.185, which is capped at 1.
    for (const Case c : {Case{720, 1440, 0.8888889f}, Case{720, 1280, 1}, Case{720, 1080, 1}}) {
        engine::Screen::SetSize(c.w, c.h);
        Load();
        auto* fit = Rect("fit", canvas)->AddComponent<SizeToAuto>();
        Wake();
        const Vector3 s = fit->gameObject()->transform().localScale();
        EXPECT_NEAR(s.x, c.scale, 1e-5f) << c.h;
        EXPECT_NEAR(s.y, c.scale, 1e-5f) << c.h;
        EXPECT_FLOAT_EQ(s.z, 1);
        EXPECT_FLOAT_EQ(fit->auto_height, float(c.h));
    }
    Load();
    auto* zero = Rect("zero", canvas)->AddComponent<SizeToAuto>();
    // A zero width gives no usable ratio, so the element must keep its scale of 1 and a warning is
    // logged.
    zero->screne_width = 0;
    Wake();
    EXPECT_EQ(zero->gameObject()->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "SizeToAuto"));
}

TEST_F(ScreenFittingTest, FixSceneScriptMovesItsElementsDownOnceOnATallScreen) {
    for (int h : {1440, 1280}) {
        engine::Screen::SetSize(720, h);
        Load();
        GameObject* a = Rect("a", canvas, {0, 300});
        GameObject* b = Rect("b", canvas, {50, -300});
        auto* fix = GameObject::Create("fix")->AddComponent<FixSceneScript>();
        // The third object has no RectTransform; it is in the list to show that such an entry does
        // not stop the others from being moved.
        fix->fixObj = {a, b, GameObject::Create("plain")};
        Wake();
        // Several frames, because a shift repeated per frame would add up to 300 instead of 100.
        Step(3);
        const float down = h == 1440 ? 100.f : 0.f;
        EXPECT_EQ(a->transform().rectTransform()->anchoredPosition, Vector2(0, 300 - down)) << h;
        EXPECT_EQ(b->transform().rectTransform()->anchoredPosition, Vector2(50, -300 - down)) << h;
    }
}

TEST_F(ScreenFittingTest, CameraAutoFitsTheCameraAndPublishesItsFactors) {
    struct Case {
        int w, h;
        float size, temp;
        bool isDown;
    };
    // temp is the screen's ratio divided by 16:9: 1400 / 600 = 2.3333 gives 1.3125, and the camera
    // size becomes 5 x 1.3125 = 6.5625. isDown is set only where temp is above 1. Two sizes of the
    // same shape, 720 x 1280 and 1080 x 1920, give equal results.
    for (const Case c : {Case{720, 1280, 5, 1, false}, Case{720, 1440, 5.625f, 1.125f, true},
                         Case{1080, 1920, 5, 1, false}, Case{600, 1400, 6.5625f, 1.3125f, true}}) {
        engine::Screen::SetSize(c.w, c.h);
        Load();
        GameObject* uiRoot = GameObject::Create("UIRootShift");
        // A height other than 0 shows that the object is lowered from where it stands: for 1440
        // the camera grows by 0.625, and 2 becomes 1.375.
        uiRoot->transform().SetPosition({0, 2, 0});
        GameObject* go = GameObject::Create("FightCamera");
        auto* cam = go->AddComponent<engine::Camera>();
        auto* fit = go->AddComponent<CameraAuto>();
        fit->camInitSize = 5;
        fit->UIRoot = uiRoot;
        Wake();
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f) << c.h;
        EXPECT_NEAR(CameraAuto::temp, c.temp, 1e-5f) << c.h;
        EXPECT_EQ(CameraAuto::isDown, c.isDown) << c.h;
        EXPECT_NEAR(CameraAuto::desVec.y, c.size - 5, 1e-4f);
        EXPECT_NEAR(uiRoot->transform().position().y, 2 - (c.size - 5), 1e-4f) << "lowered by desVec";
        engine::Destroy(uiRoot);
        engine::Destroy(go);
        // Runs a frame after the two Destroy calls, so this round's camera is gone before the next
        // one is built.
        Step();
    }
}

TEST_F(ScreenFittingTest, CameraAutoWithoutASizeLeavesTheFactorsAlone) {
    // Zero by zero has no ratio. The factors must keep the 0 from the reset and the camera its own
    // size, with a warning in the log.
    engine::Screen::SetSize(0, 0);
    GameObject* go = GameObject::Create("FightCamera");
    auto* cam = go->AddComponent<engine::Camera>();
    go->AddComponent<CameraAuto>();
    Wake();
    EXPECT_FLOAT_EQ(CameraAuto::temp, 0);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "CameraAuto"));
}

}  // namespace
