/*
 * Drags a UGUIDrag element with the simulated finger, then calls its handlers directly with a
 * point that has no place on the element's plane. The offset taken when the drag begins is kept
 * throughout, so the element does not jump to the finger.
 */
#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "xiake/framework/ui/widgets/UGUIDrag.h"
#include "xiake/framework/ui/widgets/WidgetTestSupport.h"

using namespace widget_test;

namespace {

class UGUIDragTest : public WidgetFixture {};

TEST_F(UGUIDragTest, ElementFollowsTheFingerKeepingItsGripPoint) {
    GameObject* go = ImageRect("handle", canvas, {0, 0}, {140, 140});
    auto* drag = go->AddComponent<UGUIDrag>();
    Wake();
    Step();
    // Gripped 30 right and 20 above its centre; the drag begins 20 pixels further on.
    const Vector2 grip = ScreenAt({30, 20});
    const Vector2 end = DragBy(grip, {150, -90});
    // Still set after the release at the end of DragBy.
    EXPECT_TRUE(drag->isDrag);
    const Vector2 anchored = go->transform().rectTransform()->anchoredPosition;
    EXPECT_NEAR(anchored.x, 150, 0.01f);
    EXPECT_NEAR(anchored.y, -90, 0.01f);
    // The drag's length is sqrt(150² + 90²) = 174.93, so it begins 20 * 150 / 174.93 = 17.15 right
    // of the grip. The centre is then 30 + 17.15 = 47.15 left of the finger.
    EXPECT_NEAR(drag->offset.x, -30 - 20 * 150.f / 174.93f, 0.05f);
    // The grip point stays under the finger.
    const Vector3 centre = go->transform().position();
    EXPECT_NEAR(centre.x - end.x, drag->offset.x, 0.01f);
    EXPECT_NEAR(centre.y - end.y, drag->offset.y, 0.01f);
}

TEST_F(UGUIDragTest, PointThatCannotBeConvertedChangesNothing) {
    GameObject* go = Rect("flat", canvas, {0, 0}, {140, 140});
    go->transform().SetLocalScale({0, 1, 1});  // edge-on: no point on its plane
    auto* drag = go->AddComponent<UGUIDrag>();
    Wake();
    engine::PointerEventData e;
    e.position = ScreenAt({10, 10});
    drag->OnBeginDrag(e);
    drag->OnDrag(e);
    drag->OnEndDrag(e);
    EXPECT_FALSE(drag->isDrag);
    EXPECT_EQ(go->transform().rectTransform()->anchoredPosition, Vector2(0, 0));
}

}  // namespace
