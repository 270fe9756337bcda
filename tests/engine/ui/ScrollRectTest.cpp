/*
 * Drives a vertical scroll view with queued pointer events and stepped frames, then checks the
 * content's anchored y. Anchor and pivot both sit on the top edge, so y is 0 with the top of the
 * list in view and 1200 - 400 = 800 at its bottom. Pointer calls only queue their events, so a
 * frame has to run before their effect can be read.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITestScene.h"

using namespace engine;
using namespace uitest;

namespace {

// A 400 x 400 view at the screen centre over a 400 x 1200 list whose top starts at the view's top.
class ScrollRectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* view = MakeImage("view", canvas, {0, 0}, {400, 400})->gameObject();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* list = MakeRect("list", view, {0, 0}, {400, 1200});
        content = list->GetComponent<RectTransform>();
        content->anchorMin = content->anchorMax = {0.5f, 1};
        content->pivot = {0.5f, 1};
        scroll->content = content;
        Frame();
    }
    void Frame(int n = 1) { engine.RunFrames(n); }
    UIInput& input() { return UIInput::Get(); }
    float y() const { return content->anchoredPosition.y; }
    // Presses at the centre, moves by `dy` pixels per frame after a first step past the drag threshold, and
    // releases; returns the content's position just before the release.
    float DragBy(float dy, int frames) {
        Vector2 p = ScreenAt({0, 0});
        input().PointerDown(p);
        Frame();
        // These 12 pixels only start the drag, and the content follows the later steps: DragBy(20,
        // 5) moves it 5 * 20 = 100, not 112.
        p.y += dy > 0 ? 12 : -12;
        input().PointerMove(p);
        Frame();
        for (int i = 0; i < frames; ++i) {
            p.y += dy;
            input().PointerMove(p);
            Frame();
        }
        // Read before the release is handled, since with inertia the content may already glide on
        // in the release frame.
        const float atRelease = y();
        input().PointerUp(p);
        Frame();
        return atRelease;
    }

    // Has to stay declared before canvas: members are initialised in declaration order, and
    // MakeCanvas needs a live engine to create its objects in.
    Engine engine;
    GameObject* canvas = MakeCanvas();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, ReleasedContentGlidesWithDecayingSpeedAndStops) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "top of the list in view";
    const float released = DragBy(20, 5);
    EXPECT_NEAR(released, 100, 1e-3) << "the content follows the finger";
    ASSERT_GT(scroll->velocity().y, 0);

    // The huge first lastStep lets the first glide step pass the decay check, and the limit of 600
    // frames below keeps a glide that never ends from hanging the test.
    float last = y(), lastStep = 1e9f;
    int frames = 0;
    while (scroll->velocity().y != 0 && frames < 600) {
        Frame();
        ++frames;
        const float step = y() - last;
        EXPECT_GE(step, 0);
        EXPECT_LE(step, lastStep + 1e-4f) << "speed only decays";
        lastStep = step;
        last = y();
    }
    EXPECT_LT(frames, 600) << "it comes to rest";
    EXPECT_GT(y(), released + 20);
    EXPECT_LE(y(), 800.001f) << "never past the bottom of the list";

    scroll->inertia = false;
    // The content rests above 120 here, so dragging it back 3 * 20 = 60 stays clear of the top
    // edge and no spring can move it afterwards.
    DragBy(-20, 3);
    const float still = y();
    Frame(10);
    EXPECT_EQ(y(), still) << "without inertia it stops on release";
}

TEST_F(ScrollRectTest, ElasticPullPastTheEdgeResistsAndSpringsBack) {
    input().PointerDown(ScreenAt({0, 0}));
    input().PointerMove(ScreenAt({0, -12}));
    input().PointerMove(ScreenAt({0, -112}));  // 100 pixels past the top edge
    // One frame handles all three queued events in order. The move to -12 starts the drag, and of
    // the remaining 100 pixels of pull about 48 show.
    Frame();
    EXPECT_NEAR(y(), -48.35f, 0.05f) << "the pull shows damped";
    input().PointerUp(ScreenAt({0, -112}));
    Frame();
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_LE(y(), 0.0001f) << "springs back without overshooting the edge";
    }
    EXPECT_NEAR(y(), 0, 0.05f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    input().PointerDown(ScreenAt({0, 0}));
    input().PointerMove(ScreenAt({0, -12}));
    input().PointerMove(ScreenAt({0, -112}));
    Frame();
    EXPECT_NEAR(y(), 0, 1e-3) << "clamped content never leaves the view";
    input().PointerUp(ScreenAt({0, -112}));
    Frame();
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndReportsChanges) {
    std::vector<float> reported;
    scroll->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v.y); });
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 800, 1e-3);
    // A normalized position n puts the content at (1 - n) * 800, so 0.25 gives 600.
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(y(), 600, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
    Frame();
    // Changes are reported once per frame with the final value, so the earlier move to 0 is not
    // seen.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 0.25f, 1e-4);
    Frame();
    EXPECT_EQ(reported.size(), 1u) << "nothing changed";
}
