/*
 * Checks how rectangles are laid out from anchors, pivot, size and position, and how they map to
 * the screen and to a camera's world. The first test calls the pure layout function; the others
 * build small trees under an engine and read the results straight after setting fields, without
 * running a frame, so a change has to show at once. The expected numbers rest on a canvas
 * reference of 720 by 1280: other screen sizes scale the canvas, and a camera canvas converts
 * pixels to world units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITestScene.h"

using namespace engine;
using namespace uitest;

namespace {

// A failure is reported at these lines and not at the caller's, so callers that loop over cases
// add a SCOPED_TRACE.
void ExpectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3);
    EXPECT_NEAR(r.y, want.y, 1e-3);
    EXPECT_NEAR(r.width, want.width, 1e-3);
    EXPECT_NEAR(r.height, want.height, 1e-3);
}

struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // The expected rectangle in the parent's coordinates, whose origin is the parent's pivot and
    // not its corner.
    Rect inParent;
};

}  // namespace

TEST(RectTransformLayout, ChildRectFollowsAnchorsPivotSizeAndPosition) {
    // The origin lies in the middle of this parent. Stretched and inset: the anchors span 400 by
    // 200, sizeDelta (-20, -40) leaves 380 by 160, and centring puts the corner at (-190, -80).
    // Pivot outside: the pivot sits at (0, 0), so the corner is at 0 - 2 * 10 = -20 and 0 + 1 * 10
    // = 10.
    const Rect parent{-200, -100, 400, 200};
    const LayoutCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
        {"centred, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, 20}, {-40, -5, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {-190, -80, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {90, 30, 100, 50}},
        {"stretched, inset", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}},
        {"top band", {0, 1}, {1, 1}, {.5f, 1}, {0, 60}, {0, 0}, {-200, 40, 400, 60}},
        {"middle half, pivot corner",
         {.25f, .25f},
         {.75f, .75f},
         {0, 0},
         {0, 0},
         {5, 5},
         {-95, -45, 200, 100}},
        {"pivot outside", {.5f, .5f}, {.5f, .5f}, {2, -1}, {10, 10}, {0, 0}, {-20, 10, 10, 10}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RectLayout l = RectTransform::Compute(parent, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta,
                                                    c.anchoredPosition);
        ExpectRect(l.rectInParent, c.inParent);
        // The same size seen from the element's own pivot: its lower left corner is minus the
        // pivot times the size, so a pivot of (0, 0) puts it at the origin.
        ExpectRect(l.rect, {-c.pivot.x * c.inParent.width, -c.pivot.y * c.inParent.height, c.inParent.width,
                            c.inParent.height});
        // The two rectangles differ only by a shift, and that shift is the pivot's position in the
        // parent.
        EXPECT_NEAR(l.pivotPosition.x, c.inParent.x - l.rect.x, 1e-3);
        EXPECT_NEAR(l.pivotPosition.y, c.inParent.y - l.rect.y, 1e-3);
    }
}

TEST(RectTransformLayout, NestedRectsFollowTheCanvasAndOffsetsRoundTrip) {
    Engine engine;
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect("panel", canvas);
    auto* prt = panel->GetComponent<RectTransform>();
    prt->anchorMin = {0, 0};
    prt->anchorMax = {1, 1};
    prt->SetOffsetMin({10, 20});
    prt->SetOffsetMax({-30, -40});
    // 720 - 10 - 30 = 680 and 1280 - 20 - 40 = 1220. With the pivot in the middle the corner is at
    // minus half of each. The upper offsets are negative because they point inwards from the top
    // right.
    ExpectRect(prt->rect(), {-340, -610, 680, 1220});
    EXPECT_NEAR(prt->offsetMin().x, 10, 1e-4);
    EXPECT_NEAR(prt->offsetMax().y, -40, 1e-4);

    GameObject* item = MakeRect("item", panel, {0, 0}, {100, 50});
    auto* irt = item->GetComponent<RectTransform>();
    irt->anchorMin = irt->anchorMax = {0, 0};
    irt->pivot = {0, 0};
    irt->anchoredPosition = {5, 5};
    Vector3 corners[4];
    irt->GetWorldCorners(corners);
    // The panel's lower left corner is 10, 20 pixels from the screen's.
    EXPECT_NEAR(corners[0].x, 15, 1e-3);
    // Corner 0 is the lower left and corner 2 the upper right. The item adds its own (5, 5) to the
    // panel's corner, and its size of 100 by 50 gives (115, 75).
    EXPECT_NEAR(corners[0].y, 25, 1e-3);
    EXPECT_NEAR(corners[2].x, 115, 1e-3);
    EXPECT_NEAR(corners[2].y, 75, 1e-3);

    irt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 250);
    EXPECT_NEAR(irt->width(), 250, 1e-4);
    irt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 40);
    // The panel's right edge is at 340 in its own coordinates. An inset of 10 and a width of 40
    // put the item's left edge at 290.
    EXPECT_NEAR(irt->LayoutIn(prt->rect()).rectInParent.x, 340 - 10 - 40, 1e-3);
}

// FrameRect gives only the rectangle and Frame the whole frame; both must agree for every kind of
// node. The tree therefore mixes a scaled parent without a rectangle, a nested canvas, a gap in
// the chain of rectangles and a root outside any canvas.
TEST(RectTransformLayout, TheRectangleAloneMatchesTheFullFrameWalk) {
    Engine engine;
    Screen::SetSize(1080, 1920);
    GameObject* world = GameObject::Create("world");  // no rectangle above the canvas
    world->transform().SetLocalScale({3, 3, 1});
    GameObject* canvas = MakeCanvas();
    canvas->SetParent(world);
    GameObject* panel = MakeRect("panel", canvas, {20, -10}, {300, 200});
    auto* prt = panel->GetComponent<RectTransform>();
    prt->anchorMin = {0, 0};
    prt->anchorMax = {1, 0.5f};
    GameObject* inner = MakeCanvas("inner");  // a canvas inside another lays out as any rectangle
    inner->SetParent(panel);
    inner->GetComponent<RectTransform>()->sizeDelta = {-40, -20};
    GameObject* leaf = MakeRect("leaf", inner, {5, 5}, {50, 60});
    leaf->GetComponent<RectTransform>()->pivot = {0, 1};
    GameObject* plain = GameObject::Create("plain", leaf);  // no rectangle: the one below lays out in none
    GameObject* under = MakeRect("under", plain, {0, 0}, {10, 10});
    GameObject* lone = MakeRect("lone", nullptr, {0, 0}, {70, 30});  // a root rectangle outside any canvas
    for (GameObject* g : {world, canvas, panel, inner, leaf, plain, under, lone}) {
        const TransformFrame f = g->transform().Frame();
        // A node without a rectangle must yield an empty one, not that of an ancestor.
        ExpectRect(g->transform().FrameRect(), f.hasRect ? f.rect : Rect{});
    }
    ExpectRect(prt->rect(), panel->transform().Frame().rect);
}

// Match 0 follows the width, 1 the height. For 1080 by 2340 the ratios are 1.5 and 1.828125;
// halfway in log space is the square root of their product, about 1.656, where a plain average
// would give 1.664.
TEST(RectTransformLayout, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    Engine engine;
    GameObject* canvas = MakeCanvas();
    auto* c = canvas->GetComponent<Canvas>();
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {720, 1280, 0, 1},      {1080, 1920, 0, 1.5f},      {1080, 1920, 1, 1.5f},
        {1080, 2340, 0, 1.5f},  {1080, 2340, 1, 1.828125f}, {1080, 2340, 0.5f, std::sqrt(1.5f * 1.828125f)},
        {360, 640, 0.5f, 0.5f},
    };
    for (const Case& k : cases) {
        Screen::SetSize(k.w, k.h);
        c->matchWidthOrHeight = k.match;
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-4) << k.w << "x" << k.h << " match " << k.match;
        // Size times scale must give back the screen's width in pixels, as in 720 * 1.5 = 1080.
        EXPECT_NEAR(c->size().x * c->scaleFactor(), k.w, 1e-2);
    }
    c->matchWidthOrHeight = 0;
    c->referenceResolution = {180, 320};  // a later change of the reference shows at once
    // The screen is still 360 by 640 from the last case, so the new reference gives 360 / 180 = 2.
    EXPECT_NEAR(c->scaleFactor(), 2, 1e-4);
}

TEST(RectTransformUtilityTest, ScreenPointsMapToLocalPointsOnALargerScreen) {
    Engine engine;
    Screen::SetSize(1080, 1920);  // one canvas unit is 1.5 pixels
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeRect("box", canvas, {100, 0}, {100, 100});
    auto* rt = box->GetComponent<RectTransform>();
    // The middle of the screen is (540, 960), and the box lies 100 units, or 150 pixels, to the
    // right of it.
    const Vector2 centre{540 + 150, 960};

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, centre + Vector2{15, -30},
                                                                         nullptr, local));
    // Pixels are divided by 1.5: (15, -30) becomes (10, -20).
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, -20, 1e-3);
    // Half the width is 50 units or 75 pixels, so 74 is just inside and 76 just outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, centre + Vector2{74, 0}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, centre + Vector2{76, 0}));

    // Rotated and scaled: a point above the centre on the screen lies along the element's own x axis.
    box->transform().SetLocalEulerAngles({0, 0, 90});
    // 30 pixels are 20 canvas units, and the scale of 2 halves them to 10. The turn by 90 degrees
    // points the x axis upwards, so the result is (10, 0).
    box->transform().SetLocalScale({2, 2, 1});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, centre + Vector2{0, 30},
                                                                         nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    Vector3 world;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, centre + Vector2{0, 30},
                                                                         nullptr, world));
    // Without a camera the world coordinates are screen pixels, so the point comes back unchanged
    // whatever the box's rotation and scale.
    EXPECT_NEAR(world.x, centre.x, 1e-3);
    EXPECT_NEAR(world.y, centre.y + 30, 1e-3);
}

TEST(RectTransformUtilityTest, CameraCanvasPlacesItsTreeInTheCamerasWorld) {
    Engine engine;
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    // The orthographic size is half the visible height: 12.8 units for 1280 pixels.
    cam->orthographicSize = 6.4f;  // 100 pixels per world unit at 1280 pixels high
    GameObject* canvas = MakeCanvas();
    auto* c = canvas->GetComponent<Canvas>();
    c->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    c->worldCamera = cam;
    GameObject* box = MakeRect("box", canvas, {100, 0}, {100, 100});

    const Vector3 world = box->transform().position();
    // 100 pixels right of the centre is 1 world unit. The canvas lies 100 units in front of the
    // camera, which stands at z = -10, hence z = 90.
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 0, 1e-4);
    EXPECT_NEAR(world.z, 90, 1e-4);
    const Vector3 screen = cam->WorldToScreenPoint(world);
    // Back on the 720 by 1280 screen: 360 + 100 = 460 and half of 1280 = 640.
    EXPECT_NEAR(screen.x, 460, 1e-3);
    EXPECT_NEAR(screen.y, 640, 1e-3);

    Vector2 local;
    // The camera passed in is the one the canvas uses. (470, 650) is 10 pixels right of and above
    // the box's centre, and local units are still canvas units, not world units.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box->GetComponent<RectTransform>(),
                                                                         {470, 650}, cam, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 10, 1e-3);
}
