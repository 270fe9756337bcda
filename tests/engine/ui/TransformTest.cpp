/*
 * Checks how local position, rotation and scale combine into world values through the parent
 * chain, and how world values written to an object are turned back into local ones. Plain objects
 * compose through all their parents, while a topmost canvas cuts the chain, because it is placed
 * by the screen and not by its own transform. The expected values are worked out by hand from
 * quarter turns and a scale of 2, so they can be followed on paper.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

using namespace engine;

namespace {

// Compares each component with an absolute tolerance. Angles are compared as plain numbers, so 0
// and 360 count as different.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
  protected:
    // Gives every test a fresh, empty object tree, since the test framework builds a new fixture
    // for each one.
    Engine engine;
};

}  // namespace

TEST_F(TransformTest, WorldValuesComposeThroughParentsAndInvert) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalEulerAngles({0, 0, 90});
    a->transform().SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("b", a);
    b->transform().SetLocalPosition({5, 0, 1});
    b->transform().SetLocalEulerAngles({0, 0, 30});

    // The parent scales (5, 0, 1) to (10, 0, 1), its 90 degree turn makes that (0, 10, 1), and its
    // position adds 10 to x.
    ExpectNear(b->transform().position(), {10, 10, 1});
    ExpectNear(b->transform().eulerAngles(), {0, 0, 120});
    ExpectNear(b->transform().lossyScale(), {2, 2, 1});
    ExpectNear(b->transform().InverseTransformPoint(b->transform().TransformPoint({3, 4, 0})), {3, 4, 0});

    b->transform().SetPosition({10, 20, 1});
    // The same steps undone in reverse: minus the parent's position (0, 20, 1), turned back by 90
    // degrees (20, 0, 1), divided by the scale (10, 0, 1).
    ExpectNear(b->transform().localPosition(), {10, 0, 1});
    b->transform().SetEulerAngles({0, 0, 45});
    ExpectNear(b->transform().localEulerAngles(), {0, 0, 315});  // -45, wrapped
}

// Angles are kept as set (the drawing uses them) but read back within one turn, as the platform gives them.
TEST_F(TransformTest, EulerAnglesReadBackWrappedIntoOneTurn) {
    // 1935 is five turns plus 135. For -1e-6 adding 360 is not enough: the sum rounds to exactly
    // 360 in float, which lies outside the range, so 0 is expected.
    struct Case {
        float set, read;
    } cases[] = {{1935, 135},  {-45, 315}, {360, 0},         {720, 0},    {-720, 0},
                 {0.5f, 0.5f}, {-0.f, 0},  {359.5f, 359.5f}, {-1e-6f, 0}, {3600 + 90, 90}};
    GameObject* wheel = GameObject::Create("wheel");
    for (const Case& c : cases) {
        // y gets the opposite sign, so each case also runs the wrap from the other side; there
        // only the range 0 <= y < 360 is checked.
        wheel->transform().SetLocalEulerAngles({c.set, -c.set, c.set});
        const Vector3 e = wheel->transform().localEulerAngles();
        EXPECT_FLOAT_EQ(e.x, c.read) << c.set;
        EXPECT_FLOAT_EQ(e.z, c.read) << c.set;
        EXPECT_GE(e.y, 0) << c.set;
        EXPECT_LT(e.y, 360) << c.set;
        // EXPECT_FLOAT_EQ takes -0 and 0 as equal, so a negative zero has to be caught separately.
        EXPECT_FALSE(std::signbit(e.z)) << c.set;
    }

    wheel->transform().SetLocalEulerAngles({0, 0, 1935});
    GameObject* same = GameObject::Create("same");
    same->transform().SetLocalEulerAngles({0, 0, 135});
    const Vector3 p{10, 0, 0};
    // Whole turns must not change where points land: 1935 and 135 degrees place p at the same
    // spot.
    ExpectNear(wheel->transform().TransformPoint(p), same->transform().TransformPoint(p));

    GameObject* child = GameObject::Create("child", wheel);
    child->transform().SetLocalEulerAngles({0, 0, 300});
    ExpectNear(child->transform().eulerAngles(), {0, 0, 75});  // 135 + 300 within one turn
}

TEST_F(TransformTest, WorldAnglesAddUpBelowTheTopmostCanvasOnly) {
    GameObject* world = GameObject::Create("world");
    world->transform().SetLocalEulerAngles({0, 0, 50});  // above the canvas: it places nothing below
    GameObject* outer = GameObject::Create("outer", world);
    outer->AddComponent<RectTransform>();
    outer->AddComponent<Canvas>();
    outer->transform().SetLocalEulerAngles({0, 0, 70});  // the canvas places its tree: ignored
    GameObject* inner = GameObject::Create("inner", outer);
    inner->AddComponent<RectTransform>();
    inner->AddComponent<Canvas>();
    inner->transform().SetLocalEulerAngles({0, 0, 30});  // a canvas inside another one turns as any child
    GameObject* leaf = GameObject::Create("leaf", inner);
    leaf->AddComponent<RectTransform>();
    leaf->transform().SetLocalEulerAngles({0, 0, 345});
    // Only inner and leaf count: 30 + 345 = 375, which reads as 15.
    ExpectNear(leaf->transform().eulerAngles(), {0, 0, 15});
    ExpectNear(outer->transform().eulerAngles(), {0, 0, 0});
    ExpectNear(world->transform().eulerAngles(), {0, 0, 50});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalEulerAngles({0, 0, 90});
    a->transform().SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({10, 20, 0});

    b->transform().SetParent(a);
    EXPECT_EQ(b->parent(), a);
    ExpectNear(b->transform().position(), {10, 20, 0});
    ExpectNear(b->transform().eulerAngles(), {0, 0, 0});
    ExpectNear(b->transform().lossyScale(), {1, 1, 1});
    // b stays where it was on the outside, so its local values change: (0, 20) from a, turned back
    // by 90 degrees and halved, is (10, 0).
    ExpectNear(b->transform().localPosition(), {10, 0, 0});

    b->transform().SetParent(nullptr, false);
    EXPECT_EQ(b->parent(), nullptr);
    ExpectNear(b->transform().position(), {10, 0, 0});  // the local values were kept

    // b is a root at this point, so a can go under it. The next call would close a loop and has to
    // leave both parents as they are.
    a->transform().SetParent(b);
    b->transform().SetParent(a);  // under its own child: refused
    EXPECT_EQ(a->parent(), b);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(TransformTest, RectObjectPositionWritesTheAnchoredPosition) {
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("panel", canvas);
    auto* prt = panel->AddComponent<RectTransform>();
    prt->anchorMin = {0, 0};
    prt->anchorMax = {0, 0};
    prt->pivot = {0, 0};
    prt->anchoredPosition = {10, 20};

    // The canvas places its tree on the screen: canvas units are pixels at the default screen.
    ExpectNear(canvas->transform().position(), {360, 640, 0});
    // Local positions count from the canvas centre, anchored ones here from its lower left corner:
    // 10 - 360 = -350 and 20 - 640 = -620.
    ExpectNear(panel->transform().localPosition(), {-350, -620, 0});
    ExpectNear(panel->transform().position(), {10, 20, 0});

    // x and y end up in anchoredPosition, which has no z, so the depth is kept in the local
    // position.
    panel->transform().SetPosition({100, 200, 5});
    EXPECT_NEAR(prt->anchoredPosition.x, 100, 1e-4);
    EXPECT_NEAR(prt->anchoredPosition.y, 200, 1e-4);
    EXPECT_NEAR(panel->transform().localPosition().z, 5, 1e-4);

    canvas->transform().SetLocalPosition({1, 2, 3});
    ExpectNear(canvas->transform().position(), {360, 640, 0});  // the canvas's own placement is driven
}
