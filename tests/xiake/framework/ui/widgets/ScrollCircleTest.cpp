/*
 * Builds a joystick with a separate touch area, drives both with simulated pointer events and
 * compares what the joystick reports with its state. Values sent through ContentPostionCanage
 * collect in `reports`, and the area's presses are counted in `downs`. A press on the area goes by
 * way of ScrollPos to the ScrollCircle, which moves the knob, while a release puts the holder and
 * the movement type back. The scene is built in the loading phase, woken and stepped one frame
 * before a test body runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "xiake/framework/ui/widgets/ScrollCircle.h"
#include "xiake/framework/ui/widgets/ScrollPos.h"
#include "xiake/framework/ui/widgets/WidgetTestSupport.h"

using namespace widget_test;

namespace {

// A joystick of radius 100 in a holder at (0, -200), with its touch area on the left half of the screen.
class ScrollCircleTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        holder = Rect("holder", canvas, {0, -200}, {300, 300});
        GameObject* stick = ImageRect("joystick", holder, {0, 0}, {200, 200});
        circle = stick->AddComponent<ScrollCircle>();
        GameObject* knob = ImageRect("knob", stick, {0, 0}, {60, 60});
        // The knob lies over the joystick's centre, so it is taken out of raycasts and a press
        // there lands on the joystick's own image.
        knob->GetComponent<engine::Image>()->raycastTarget = false;
        circle->content = knob->transform().rectTransform();
        // Without inertia no speed is left over from the drag, so after a release the knob moves
        // by the elastic pull alone.
        circle->inertia = false;
        circle->ContentPostionCanage.AddListener([this](Vector2 v) { reports.push_back(v); });

        GameObject* areaGo = ImageRect("area", canvas, {-200, 300}, {300, 300});
        area = areaGo->AddComponent<ScrollPos>();
        area->scrollCircle = circle;
        area->DownAction = [this] { ++downs; };
        Wake();
        Step();
    }
    Vector3 HolderPosition() const { return holder->transform().position(); }

    GameObject* holder = nullptr;
    ScrollCircle* circle = nullptr;
    ScrollPos* area = nullptr;
    std::vector<Vector2> reports;
    int downs = 0;
};

TEST_F(ScrollCircleTest, StartTakesTheRadiusAndTheParentsPosition) {
    // Half of the joystick's 200 unit width.
    EXPECT_FLOAT_EQ(circle->mRadius, 100);
    EXPECT_EQ(circle->pos, HolderPosition());
}

TEST_F(ScrollCircleTest, DragBeyondTheRadiusKeepsTheKnobOnTheCircleAndReleaseReportsZeroTwice) {
    const Vector3 home = HolderPosition();
    const Vector2 from = ScreenAt({0, -200});
    input().PointerDown(from);
    Step();
    // Movement counts from this point and not from the press, so the later offsets are written as
    // 20 plus the wanted distance.
    input().PointerMove(from + Vector2{20, 0});  // the drag begins here
    Step();
    input().PointerMove(from + Vector2{20 + 30, 40});
    Step();
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().x, 30, 0.01f) << "inside the circle the knob follows";
    EXPECT_NEAR(reports.back().y, 40, 0.01f);
    input().PointerMove(from + Vector2{20 + 240, 180});  // 300 from the drag's start, at 3-4-5
    Step();
    EXPECT_NEAR(reports.back().magnitude(), 100, 0.01f);
    // The pull of (240, 180) is 300 long and is scaled by 100/300, which gives (80, 60): the
    // direction stays and the length is cut to the radius.
    EXPECT_NEAR(reports.back().x, 80, 0.01f);
    EXPECT_NEAR(reports.back().y, 60, 0.01f);
    EXPECT_NEAR(circle->ContentPostion().magnitude(), 100, 0.01f);
    EXPECT_NEAR(circle->content->anchoredPosition.x, 80, 0.01f);
    EXPECT_EQ(circle->movementType, engine::ScrollRect::MovementType::Unrestricted);

    holder->transform().SetPosition(home + Vector3{50, 0, 0});  // a floating joystick moved to the touch
    // The count taken before the release separates its own reports from those of the drag.
    const size_t before = reports.size();
    input().PointerUp(from + Vector2{260, 180});
    Step();
    ASSERT_EQ(reports.size(), before + 2);
    EXPECT_EQ(reports[before], Vector2(0, 0));
    EXPECT_EQ(reports[before + 1], Vector2(0, 0));
    // The holder returns to the place it had at start, although it was moved 50 to the right
    // during the drag.
    EXPECT_EQ(HolderPosition(), home);
    EXPECT_EQ(circle->movementType, engine::ScrollRect::MovementType::Elastic);
    StepSeconds(1);
    EXPECT_NEAR(circle->content->anchoredPosition.magnitude(), 0, 0.5f) << "the knob springs home";
}

TEST_F(ScrollCircleTest, StopCentresAndClampsSoALaterReleaseDoesNotReset) {
    circle->content->anchoredPosition = {40, 0};
    circle->Stop();
    // No drag came before, so both zero reports come from Stop itself.
    EXPECT_EQ(reports, (std::vector<Vector2>{{0, 0}, {0, 0}}));
    EXPECT_EQ(circle->content->anchoredPosition, Vector2(0, 0));
    EXPECT_EQ(circle->movementType, engine::ScrollRect::MovementType::Clamped);

    reports.clear();
    engine::PointerEventData e;
    // Called directly, with no drag under way. While the type is Clamped the end of a drag sends
    // no report, in contrast to the release in the drag test.
    circle->OnEndDrag(e);
    EXPECT_TRUE(reports.empty());
    circle->ResetType();
    EXPECT_EQ(circle->movementType, engine::ScrollRect::MovementType::Elastic);
    EXPECT_FLOAT_EQ(circle->elasticity, 0);
}

TEST_F(ScrollCircleTest, TouchAreaPassesItsDragToTheJoystick) {
    // The finger stays over the area and never touches the joystick: it goes 20 up to begin the
    // drag, then 50 more, and those 50 reach the knob.
    DragBy(ScreenAt({-200, 300}), {0, 50});
    EXPECT_EQ(downs, 1);
    ASSERT_GE(reports.size(), 3u);
    // Two reports follow the last drag value, so the 50 stands third from the end. The size check
    // above keeps this index from running below zero.
    EXPECT_NEAR(reports[reports.size() - 3].y, 50, 0.01f);
    EXPECT_EQ(reports.back(), Vector2(0, 0));
    EXPECT_FALSE(area->isPointer) << "a drag end releases the area";
}

TEST_F(ScrollCircleTest, WatchedTouchMissingCountsAsHeldUntilNoTouchIsDown) {
    // Only touch 0 is down and the area watches touch 1: the joystick stays held.
    input().PointerDown(ScreenAt({-200, 300}));
    Step();
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(area->isPointer);
    Step(10);
    EXPECT_TRUE(area->isPointer);
    EXPECT_TRUE(reports.empty());
    input().PointerUp(ScreenAt({-200, 300}));
    Step();  // the touch is reported as ended this frame, still fewer touches than the index
    Step();
    EXPECT_FALSE(area->isPointer);
    // A release noticed without a drag sends one zero, where the end of a drag sends two.
    EXPECT_EQ(reports, (std::vector<Vector2>{{0, 0}}));
}

TEST_F(ScrollCircleTest, ReleaseOfTheWatchedSecondFingerResetsTheJoystick) {
    engine::Application::SetMultiTouchEnabled(true);
    // The area spans x -350 to -50 and y 150 to 450 from the canvas centre, so this finger misses
    // it.
    input().PointerDown(ScreenAt({200, 500}), 0);  // a first finger elsewhere
    input().PointerDown(ScreenAt({-200, 300}), 1);
    Step();
    EXPECT_TRUE(area->isPointer);
    const Vector3 home = HolderPosition();
    holder->transform().SetPosition(home + Vector3{0, 80, 0});
    // Touch 0 is still down here, so the reset must come from the end of touch 1 and not from the
    // screen being free of touches.
    input().PointerUp(ScreenAt({-200, 300}), 1);
    Step();
    EXPECT_FALSE(area->isPointer);
    EXPECT_EQ(HolderPosition(), home);
    EXPECT_EQ(reports, (std::vector<Vector2>{{0, 0}}));
    input().PointerUp(ScreenAt({200, 500}), 0);
    Step();
}

TEST_F(ScrollCircleTest, InputOffIgnoresPressesAndDragsAndCloseLetsTouchesThrough) {
    // Passing true turns the input off: the same drag that gives one press and several reports in
    // the test above now gives none.
    area->SetIsTrace(true);
    DragBy(ScreenAt({-200, 300}), {0, 50});
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(reports.empty());
    area->SetIsTrace(false);

    area->Close();
    EXPECT_FALSE(area->group->blocksRaycasts);
    engine::RaycastResult hit;
    EXPECT_FALSE(input().Raycast(ScreenAt({-200, 300}), hit));
    area->Open();
    ASSERT_TRUE(input().Raycast(ScreenAt({-200, 300}), hit));
    EXPECT_EQ(hit.gameObject.Get(), area->gameObject());
}

}  // namespace
