/*
 * Feeds touches to the UI input dispatcher and checks which object receives which events, and in
 * what order. Most tests build a small scene, attach an EventLog that appends "<object>.<event>"
 * to the shared events list, queue pointer events in screen pixels and run a frame, which is when
 * the handlers are called. The expected lists therefore pin down the order of calls as well as the
 * receivers. Later tests cover the polled touch state, the scripted Tap, Down, Up and Drag calls,
 * which first check their target, and handlers that throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITestScene.h"

using namespace engine;
using namespace uitest;

namespace {

using Events = std::vector<std::string>;

// Shared scene of one engine and one canvas on the 720 x 1280 screen. Tests add their own widgets,
// and siblings added later lie on top.
class UIInputTest : public ::testing::Test {
  protected:
    // The log is reached through static calls and not through the engine, so it is emptied to keep
    // messages of earlier tests from satisfying a Log::Contains check.
    void SetUp() override { Log::Clear(); }
    void Frame(int n = 1) { engine.RunFrames(n); }
    UIInput& input() { return UIInput::Get(engine); }
    // The component keeps a pointer to events, so every logged object writes into the same list
    // and the order between objects can be checked.
    EventLog* Logged(GameObject* go) { return go->AddComponent<EventLog>(&events); }
    // Queues press and release together, so one frame delivers down, up and click. Unlike
    // UIInput::Tap it takes a bare screen point and checks no target.
    void Tap(Vector2 p, int touch = 0) {
        input().PointerDown(p, touch);
        input().PointerUp(p, touch);
        Frame();
    }

    // Has to come before canvas, whose initialiser already creates objects in this engine.
    Engine engine;
    Events events;
    GameObject* canvas = MakeCanvas();
};

}  // namespace

TEST_F(UIInputTest, TouchGoesToTheTopmostTargetUnderThePoint) {
    GameObject* back = MakeImage("back", canvas, {0, 0}, {300, 300})->gameObject();
    GameObject* panel = MakeRect("panel", canvas, {0, 0}, {300, 300});
    GameObject* inner = MakeImage("inner", panel, {-100, 0}, {100, 100})->gameObject();
    GameObject* cover = MakeImage("cover", canvas, {100, 0}, {100, 100})->gameObject();
    for (GameObject* g : {back, inner, cover}) Logged(g);

    Tap(ScreenAt({100, 0}));   // cover is the last sibling: on top of back
    Tap(ScreenAt({-100, 0}));  // inner is a child of a later sibling of back: drawn after back
    // At y = 120 the point is above inner and cover, which reach only 50 up, but still inside
    // back, which reaches 150.
    Tap(ScreenAt({0, 120}));
    EXPECT_EQ(events, (Events{"cover.down", "cover.up", "cover.click", "inner.down", "inner.up",
                              "inner.click", "back.down", "back.up", "back.click"}));

    RaycastResult top;
    ASSERT_TRUE(input().Raycast(ScreenAt({100, 0}), top));
    EXPECT_EQ(top.gameObject.Get(), cover);
    std::vector<RaycastResult> all;
    input().RaycastAll(ScreenAt({100, 0}), all);
    // Hits are listed from front to back. The panel covers this point too but has no graphic, so
    // it is not among them.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject.Get(), back);
}

TEST_F(UIInputTest, HigherSortingOrderCanvasIsOnTopWhateverTheSceneOrder) {
    // Order 5 puts this canvas above the one created after it with order 0, although scene order
    // alone would put the later one on top.
    canvas->GetComponent<Canvas>()->sortingOrder = 5;
    GameObject* popup = MakeImage("popup", canvas, {0, 0}, {100, 100})->gameObject();
    GameObject* later = MakeCanvas("later", 0);
    GameObject* full = MakeImage("full", later, {0, 0}, {720, 1280})->gameObject();
    GameObject* nested = MakeRect("nested", later, {0, 200}, {100, 100});
    // overrideSorting lets the nested canvas sort by its own order 9 and not with its parent
    // canvas, which has order 0.
    nested->AddComponent<Canvas>()->overrideSorting = true;
    nested->GetComponent<Canvas>()->sortingOrder = 9;
    nested->AddComponent<Image>();
    for (GameObject* g : {popup, full, nested}) Logged(g);

    Tap(ScreenAt({0, 0}));
    Tap(ScreenAt({0, 200}));  // the nested canvas sorts above both
    Tap(ScreenAt({0, -300}));
    EXPECT_EQ(events, (Events{"popup.down", "popup.up", "popup.click", "nested.down", "nested.up",
                              "nested.click", "full.down", "full.up", "full.click"}));

    later->GetComponent<Canvas>()->SetEnabled(false);
    events.clear();
    Tap(ScreenAt({0, -300}));
    EXPECT_TRUE(events.empty()) << "a disabled canvas takes no touches";
}

TEST_F(UIInputTest, InactiveObjectsNonTargetsAndDisabledGraphicsAreSkipped) {
    GameObject* below = MakeImage("below", canvas)->gameObject();
    Logged(below);
    Image* top = MakeImage("top", canvas);
    Logged(top->gameObject());

    // Each case has a way to take the top image out of play and a way to put it back. The lambdas
    // become plain function pointers and cannot capture, so the last case finds the canvas as the
    // engine's first root.
    struct Case {
        const char* what;
        void (*hide)(Image*);
        void (*show)(Image*);
    } cases[] = {
        {"inactive", [](Image* i) { i->gameObject()->SetActive(false); },
         [](Image* i) { i->gameObject()->SetActive(true); }},
        {"not a raycast target", [](Image* i) { i->raycastTarget = false; },
         [](Image* i) { i->raycastTarget = true; }},
        {"graphic disabled", [](Image* i) { i->SetEnabled(false); }, [](Image* i) { i->SetEnabled(true); }},
        {"hidden", [](Image* i) { i->gameObject()->SetHidden(true); },
         [](Image* i) { i->gameObject()->SetHidden(false); }},
        {"moved out of the canvas", [](Image* i) { i->gameObject()->SetParent(nullptr); },
         [](Image* i) { i->gameObject()->SetParent(i->gameObject()->engine().root(0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        c.hide(top);
        Tap(ScreenAt({0, 0}));
        EXPECT_EQ(events, (Events{"below.down", "below.up", "below.click"}));
        // The second tap proves that top takes touches again, so each case starts from the same
        // scene and a failure belongs to its own case.
        c.show(top);
        events.clear();
        Tap(ScreenAt({0, 0}));
        EXPECT_EQ(events, (Events{"top.down", "top.up", "top.click"}));
    }
}

TEST_F(UIInputTest, EventsBubbleToTheNearestHandlerUpTheParents) {
    Button* button = MakeButton("button", canvas, {0, 0}, {200, 100});
    // The label covers the whole button and is drawn over it, so the touch lands on the label. It
    // has no click handler of its own, and the event climbs to the button.
    Text* label = MakeRect("label", button->gameObject(), {0, 0}, {200, 100})->AddComponent<Text>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Tap(ScreenAt({0, 0}));
    RaycastResult top;
    input().Raycast(ScreenAt({0, 0}), top);
    EXPECT_EQ(top.gameObject.Get(), label->gameObject()) << "the label is the touch target";
    EXPECT_EQ(clicks, 1) << "its button handles the click";
}

TEST_F(UIInputTest, CanvasGroupThatDoesNotBlockLetsTouchesThrough) {
    GameObject* below = MakeImage("below", canvas)->gameObject();
    Logged(below);
    GameObject* overlay = MakeRect("overlay", canvas, {0, 0}, {720, 1280});
    auto* group = overlay->AddComponent<CanvasGroup>();
    Image* shade = MakeImage("shade", overlay, {0, 0}, {720, 1280});
    Logged(shade->gameObject());

    // The setting reaches down to shade, which has no group of its own yet, so the touch falls
    // through to below.
    group->blocksRaycasts = false;
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(events, (Events{"below.down", "below.up", "below.click"}));

    // The new group on shade blocks by default and cuts off the overlay's setting, so shade takes
    // the touch again while the overlay still lets touches through.
    shade->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    events.clear();
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(events, (Events{"shade.down", "shade.up", "shade.click"}))
        << "a group ignoring its parents blocks";
}

TEST_F(UIInputTest, NonInteractableButtonGetsNoClickAndStillTakesTheTouch) {
    GameObject* below = MakeImage("below", canvas)->gameObject();
    Logged(below);
    Button* button = MakeButton("button", canvas);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    button->SetInteractable(false);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    EXPECT_TRUE(events.empty()) << "nothing below the button is pressed";

    // The button's own switch is turned back on first, so that only the group can be what stops
    // the next click.
    button->SetInteractable(true);
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 0) << "a non-interactable canvas group disables the button";
    group->interactable = true;
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInputTest, ClickNeedsPressAndReleaseOnTheSameHandler) {
    GameObject* a = MakeImage("a", canvas, {-100, 0})->gameObject();
    GameObject* b = MakeImage("b", canvas, {100, 0})->gameObject();
    Logged(a);
    Logged(b);

    input().PointerDown(ScreenAt({-100, 0}));
    // A single move of 200 pixels passes the threshold, so it causes both beginDrag and the first
    // drag. On release the up goes to the pressed object, then the drop to the object under the
    // pointer, and endDrag comes last.
    input().PointerMove(ScreenAt({100, 0}));
    input().PointerUp(ScreenAt({100, 0}));
    Frame();
    EXPECT_EQ(events, (Events{"a.down", "a.beginDrag", "a.drag", "a.up", "b.drop", "a.endDrag"}))
        << "released elsewhere: no click, a drop there";

    events.clear();
    input().PointerDown(ScreenAt({-100, 0}));
    // A release far from the press does not start a drag, because only moves do. So there is no
    // drop either, and b hears nothing.
    input().PointerUp(ScreenAt({100, 0}));
    Frame();
    EXPECT_EQ(events, (Events{"a.down", "a.up"})) << "no click without a drag either";
}

TEST_F(UIInputTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    GameObject* a = MakeImage("a", canvas, {0, 0}, {400, 400})->gameObject();
    EventLog* log = Logged(a);
    const Vector2 p = ScreenAt({0, 0});

    input().PointerDown(p);
    Frame();
    input().PointerMove(p + Vector2{6, 0});
    Frame();
    EXPECT_EQ(events, (Events{"a.down"})) << "6 pixels is under the 10 pixel threshold";
    EXPECT_FALSE(input().pointer(0)->dragging);
    // The distance is measured from the press and not from the last move: 6 and 8 give sqrt(36 +
    // 64) = 10, and reaching the threshold exactly is enough. The step from the previous point is
    // only 8.
    input().PointerMove(p + Vector2{6, 8});  // 10 pixels from the press
    Frame();
    input().PointerMove(p + Vector2{50, 8});
    Frame();
    EXPECT_EQ(log->lastDragPosition, (p + Vector2{50, 8}));
    input().PointerUp(p + Vector2{50, 8});
    Frame();
    EXPECT_EQ(events, (Events{"a.down", "a.beginDrag", "a.drag", "a.drag", "a.up", "a.click", "a.endDrag"}))
        << "a drag of the pressed object itself still clicks";
    // The pointer's record is gone once its release has been handled, so pointer(0) may be null
    // and has to be checked outside a touch.
    EXPECT_EQ(input().pointer(0), nullptr);
}

TEST_F(UIInputTest, DragOfAScrollViewTakesTheTouchFromAButtonInside) {
    GameObject* view = MakeImage("view", canvas, {0, 0}, {400, 400})->gameObject();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = MakeRect("content", view, {0, 0}, {400, 800});
    scroll->content = content->GetComponent<RectTransform>();
    Button* button = MakeButton("button", content);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    input().PointerDown(ScreenAt({0, 0}));
    Frame();
    EXPECT_TRUE(button->IsPressed());
    // The button does not handle drags, so the drag goes to the scroll view above it in the parent
    // chain, and the button loses its press. The pointer is still within 50 units of the centre,
    // so without that the release could click the button.
    input().PointerMove(ScreenAt({0, 30}));
    Frame();
    EXPECT_FALSE(button->isPointerDown()) << "the button is released when the drag starts";
    EXPECT_TRUE(scroll->dragging());
    input().PointerUp(ScreenAt({0, 30}));
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(UIInputTest, HoverEntersAndExitsAlongTheParentChain) {
    GameObject* panel = MakeRect("panel", canvas, {0, 0}, {400, 200});
    GameObject* a = MakeImage("a", panel, {-100, 0})->gameObject();
    GameObject* b = MakeImage("b", panel, {100, 0})->gameObject();
    // The panel has no graphic and is never hit itself; it hears of the hover only through its
    // children. EventLog drops enter and exit unless logHover is set.
    for (GameObject* g : {panel, a, b}) Logged(g)->logHover = true;

    input().PointerDown(ScreenAt({-100, 0}));
    input().PointerMove(ScreenAt({100, 0}));
    input().PointerUp(ScreenAt({100, 0}));
    Frame();
    const Events hover = [&] {
        Events h;
        for (auto& e : events)
            if (e.ends_with("enter") || e.ends_with("exit")) h.push_back(e);
        return h;
    }();
    // Moving from a to b stays inside the panel, so the panel is neither left nor entered again.
    // Enter and exit both run from the child up to the parent, and the release ends the hover.
    EXPECT_EQ(hover, (Events{"a.enter", "panel.enter", "a.exit", "b.enter", "b.exit", "panel.exit"}));
}

TEST_F(UIInputTest, TouchFiltersAndRectMasksLetTouchesPass) {
    GameObject* below = MakeImage("below", canvas, {0, 0}, {400, 400})->gameObject();
    Logged(below);
    Image* guide = MakeImage("guide", canvas, {0, 0}, {400, 400});
    // ScreenAt({-50, 0}) has x = 310 and is accepted; ScreenAt({50, 0}) has x = 410 and is
    // refused, so that touch goes on to the image below.
    Logged(guide->gameObject());
    // Only the left half swallows touches.
    guide->touchFilter = [](Vector2 screen, const Camera*) { return screen.x < 360; };
    Tap(ScreenAt({-50, 0}));
    Tap(ScreenAt({50, 0}));
    EXPECT_EQ(events,
              (Events{"guide.down", "guide.up", "guide.click", "below.down", "below.up", "below.click"}));
    guide->touchFilter = nullptr;

    // A component on the object can refuse touches as well as the image's own function. This one
    // refuses every point, including the left half that was accepted above.
    class RefuseAll : public Component, public ITouchFilter {
      public:
        bool IsRaycastLocationValid(Vector2, const Camera*) const override { return false; }
    };
    auto* refuse = guide->gameObject()->AddComponent<RefuseAll>();
    events.clear();
    Tap(ScreenAt({-50, 0}));
    EXPECT_EQ(events, (Events{"below.down", "below.up", "below.click"}));
    // Takes the guide out of the scene so that it cannot catch the taps of the mask check that
    // follows.
    refuse->SetEnabled(false);
    guide->gameObject()->SetActive(false);

    GameObject* viewport = MakeRect("viewport", canvas, {0, 0}, {100, 100});
    viewport->AddComponent<RectMask2D>();
    GameObject* row = MakeImage("row", viewport, {0, 0}, {400, 100})->gameObject();
    Logged(row);
    events.clear();
    Tap(ScreenAt({30, 0}));
    // The row reaches 200 units from the centre but the viewport only 50, so x = 150 hits the part
    // that is cut off and the touch passes to below.
    Tap(ScreenAt({150, 0}));  // on the row, but outside the viewport
    EXPECT_EQ(events, (Events{"row.down", "row.up", "row.click", "below.down", "below.up", "below.click"}));
}

TEST_F(UIInputTest, OnlyTouchZeroCountsWithMultiTouchOff) {
    GameObject* a = MakeImage("a", canvas)->gameObject();
    Logged(a);
    // Touch 1 is a second finger's number. It works like touch 0 while multi-touch is on, and
    // gives the same down, up and click.
    Tap(ScreenAt({0, 0}), 1);
    EXPECT_EQ(events.size(), 3u);
    Application::SetMultiTouchEnabled(false);
    events.clear();
    Tap(ScreenAt({0, 0}), 1);
    EXPECT_TRUE(events.empty());
    Tap(ScreenAt({0, 0}), 0);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(UIInputTest, TouchAndMouseStateFollowTheFrame) {
    // Nothing lies under this point. The polled touch and mouse state is kept all the same, with
    // mouse button 0 following the touch.
    input().PointerDown({100, 200});
    Frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_TRUE(input().GetMouseButton(0));
    // Began and GetMouseButtonDown hold for one frame only. With no new event the touch reads as
    // Stationary while the button stays held.
    Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(input().GetMouseButtonDown(0));
    input().PointerMove({110, 200});
    Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vector2{10, 0}));
    input().PointerUp({110, 200});
    Frame();
    // A finished touch is still listed, as Ended, in the frame that handles its release, and it
    // disappears in the next one.
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_FALSE(input().GetMouseButton(0));
    Frame();
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Canceled)
        << "a touch that is not there reads as cancelled";
}

TEST_F(UIInputTest, ScriptedPressesCheckTheTargetAndQueueEvents) {
    Button* ok = MakeButton("ok", canvas, {0, -200});
    int clicks = 0;
    ok->onClick.AddListener([&] { ++clicks; });
    GameObject* hidden = MakeImage("hidden", canvas, {0, 200})->gameObject();
    hidden->SetActive(false);
    GameObject* bare = MakeRect("bare", canvas, {200, 200});
    GameObject* under = MakeImage("under", canvas, {-200, 0})->gameObject();
    // The lid has no handlers, yet as a later sibling that covers under it is what a touch would
    // hit, so the press on under is refused.
    MakeImage("lid", canvas, {-200, 0}, {200, 200});
    GameObject* world = GameObject::Create("world");

    EXPECT_EQ(input().Tap(nullptr), "no such object");
    EXPECT_EQ(input().Tap(hidden), "Canvas/hidden is not active");
    EXPECT_EQ(input().Tap(world), "world is not a UI element on a canvas");
    // The messages give screen pixels: 360 + 200 = 560 and 640 + 200 = 840.
    EXPECT_EQ(input().Tap(bare), "Canvas/bare is not a touch target at (560, 840)");
    EXPECT_EQ(input().Tap(under), "Canvas/under is not a touch target at (160, 640): Canvas/lid is on top");
    // A refused press only returns its reason. It queues nothing, so no half-finished touch is
    // left behind.
    EXPECT_EQ(input().pendingEvents(), 0u);

    EXPECT_EQ(input().Tap(ok->gameObject()), "");
    EXPECT_EQ(input().framesToDrain(), 1);
    EXPECT_EQ(clicks, 0) << "queued for the next input phase";
    Frame();
    EXPECT_EQ(clicks, 1);

    EXPECT_EQ(input().Down(ok->gameObject()), "");
    // Queued events count: the first press has not been handled yet, but it already bars a second
    // one. The same holds for the two releases below.
    EXPECT_EQ(input().Down(ok->gameObject()), "cannot press Canvas/ok: a touch is already down");
    Frame();
    EXPECT_TRUE(ok->IsPressed());
    EXPECT_EQ(input().Up(ok->gameObject()), "");
    EXPECT_EQ(input().Up(ok->gameObject()), "cannot release over Canvas/ok: no touch is down");
    Frame();
    // One click comes from the Tap, the second from the separate Down and Up on the same button.
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIInputTest, ScriptedDragMovesOverFramesAndDropsOnTheTarget) {
    GameObject* from = MakeImage("from", canvas, {-200, 0})->gameObject();
    GameObject* to = MakeImage("to", canvas, {200, 0})->gameObject();
    Logged(from);
    Logged(to);
    ASSERT_EQ(input().Drag(from, to, 4), "");
    // One frame for the press, four for the moves and one for the release. Scripted moves are
    // spread over frames, whereas events queued by hand are all handled in the next one.
    EXPECT_EQ(input().framesToDrain(), 6);
    Frame();
    EXPECT_EQ(events, (Events{"from.down"}));
    Frame(4);
    EXPECT_EQ(events,
              (Events{"from.down", "from.beginDrag", "from.drag", "from.drag", "from.drag", "from.drag"}));
    // After five of the six frames only the release is left, so neither the drop nor the endDrag
    // has happened yet.
    EXPECT_EQ(input().pendingEvents(), 1u);
    Frame();
    EXPECT_EQ(events.back(), "from.endDrag");
    EXPECT_EQ(events[events.size() - 2], "to.drop");
    EXPECT_EQ(input().pendingEvents(), 0u);
}

// Uses no fixture, since each round makes and destroys its own engine. Repeating it shows that the
// input object found without an argument belongs to the live engine and not to one from an earlier
// round.
TEST(UIInputEngines, EachEngineGetsItsOwnDispatcher) {
    for (int round = 0; round < 3; ++round) {
        auto engine = std::make_unique<Engine>();
        GameObject* canvas = MakeCanvas();
        Button* b = MakeButton("b", canvas);
        int clicks = 0;
        b->onClick.AddListener([&] { ++clicks; });
        ASSERT_EQ(UIInput::Get().Tap(b->gameObject()), "");
        engine->Step(1.0 / 60);
        EXPECT_EQ(clicks, 1) << "round " << round;
        EXPECT_EQ(&UIInput::Get(), &UIInput::Get(*engine));
    }
}

namespace {
// Fails on each press, so that the test can see whether the dispatcher carries on.
class ThrowingDown : public Component, public IPointerDownHandler {
  public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("bad down"); }
};
}  // namespace

TEST_F(UIInputTest, AHandlerThatThrowsIsLoggedAndTheEventGoesOn) {
    GameObject* target = MakeImage("target", canvas, {0, 0}, {100, 100})->gameObject();
    target->AddComponent<ThrowingDown>();
    Logged(target);
    Tap(ScreenAt({0, 0}));
    // EventLog sits on the same object and was added after the throwing component, yet it still
    // gets the down, and the up and click follow as usual.
    EXPECT_EQ(events, (Events{"target.down", "target.up", "target.click"}));
    // The message contains the full type name, so moving or renaming ThrowingDown changes the
    // expected text.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "OnPointerDown of (anonymous namespace)::ThrowingDown on " +
                                                   target->Path() + " threw: bad down"));
}
