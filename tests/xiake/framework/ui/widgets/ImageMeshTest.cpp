/*
 * Checks the geometry that the custom images build and the places where they accept touches. The
 * mesh tests wake an element, change its fields and ask for a new mesh through MeshOf, with no
 * frame drawn in between. The touch tests send raycasts through the input at canvas points and
 * compare the topmost object hit. The polygon containment rule is also tested by itself, without a
 * canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/UIMesh.h"
#include "xiake/framework/ui/widgets/CircleImage.h"
#include "xiake/framework/ui/widgets/PolygonCollider2D.h"
#include "xiake/framework/ui/widgets/PreciseImage.h"
#include "xiake/framework/ui/widgets/SpriteMesh.h"
#include "xiake/framework/ui/widgets/SpriteMeshImage.h"
#include "xiake/framework/ui/widgets/TransparencyImage.h"
#include "xiake/framework/ui/widgets/UIButtonEx_transparent.h"
#include "xiake/framework/ui/widgets/WidgetTestSupport.h"

using namespace widget_test;

namespace {

class ImageMeshTest : public WidgetFixture {
  protected:
    // The rectangle is centred on the canvas, so with the default pivot local and canvas
    // coordinates agree. The pivot moves the local origin, which the meshes are measured from.
    template <class T>
    T* Make(const std::string& name, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = Rect(name, canvas, {0, 0}, size);
        go->transform().rectTransform()->pivot = pivot;
        return go->AddComponent<T>();
    }
    // Starts from an empty mesh on each call, so the result shows the fields as they are now and
    // nothing is left from an earlier build.
    static engine::UIMesh MeshOf(const engine::Graphic& g) {
        engine::UIMesh m;
        g.BuildMesh(m);
        return m;
    }
};

TEST_F(ImageMeshTest, CircleImageDrawsTheFractionOfACircleAsAFan) {
    auto* circle = Make<CircleImage>("circle", {200, 100});
    circle->color = {1, 0, 0, 1};
    Wake();
    struct Case {
        float percent;
        size_t vertices, triangles;
    };
    circle->segements = 8;
    // The segments drawn are 8 times the fraction, rounded down: 0.3 gives 2.4, so 2 triangles.
    // Vertices are the centre plus one more rim point than segments, 2 + 2 = 4. A full circle
    // therefore has 10, its last rim point repeating the first instead of sharing it, and a
    // fraction of 0 still leaves the centre and one rim point.
    for (const Case c : {Case{1, 10, 8}, Case{0.5f, 6, 4}, Case{0, 2, 0}, Case{0.3f, 4, 2}}) {
        circle->showPercent = c.percent;
        const engine::UIMesh m = MeshOf(*circle);
        EXPECT_EQ(m.vertices.size(), c.vertices) << c.percent;
        EXPECT_EQ(m.triangleCount(), c.triangles) << c.percent;
    }
    circle->segements = 100;
    circle->showPercent = 0.5f;
    EXPECT_EQ(MeshOf(*circle).triangleCount(), 50u) << "the defaults draw a half disc of 50 segments";

    circle->segements = 8;
    circle->showPercent = 1;
    const engine::UIMesh m = MeshOf(*circle);
    EXPECT_EQ(m.vertices[0].position, Vector3(0, 0, 0));
    // The radius is half the width on both axes; the first rim vertex is on the positive x axis.
    EXPECT_NEAR(m.vertices[1].position.x, 100, 1e-3f);
    // With 8 segments each step is 45 degrees, so the third vertex, two steps from the positive x
    // axis, is straight up: the rim runs counter-clockwise.
    EXPECT_NEAR(m.vertices[3].position.y, 100, 1e-3f);
    EXPECT_NEAR(m.vertices[3].position.x, 0, 1e-3f);
    // A triangle goes from a rim point to the centre to the next rim point. Swapping two of them
    // would turn its face round.
    EXPECT_EQ(m.indices[0], 1);
    EXPECT_EQ(m.indices[1], 0);
    EXPECT_EQ(m.indices[2], 2);
    for (const auto& v : m.vertices) {
        EXPECT_EQ(v.color, circle->color);
        EXPECT_EQ(v.uv, Vector2(0, 0)) << "no sprite: every UV is zero";
    }
}

TEST_F(ImageMeshTest, CircleImageCentresOnTheRectangleAndMapsTheSpriteAroundItsCentre) {
    auto* circle = Make<CircleImage>("circle", {200, 100}, {0, 0});
    circle->sprite = *engine::Resources::LoadSprite("UI/test/round");
    // Four segments put rim points exactly on the axes: vertex 1 to the right of the centre,
    // vertex 2 above it.
    circle->segements = 4;
    circle->showPercent = 1;
    Wake();
    const engine::UIMesh m = MeshOf(*circle);
    EXPECT_EQ(m.vertices[0].position, Vector3(100, 50, 0)) << "the centre relative to a bottom-left pivot";
    EXPECT_EQ(m.vertices[0].uv, Vector2(0.5f, 0.5f));
    EXPECT_NEAR(m.vertices[1].uv.x, 1.0f, 1e-5f);  // 100 right of the centre on a 200 wide rectangle
    // The UV is 0.5 plus the offset divided by the rectangle's size, here 0.5 + 100 / 100. It
    // passes 1 because the radius comes from the width and the circle reaches beyond the lower
    // rectangle.
    EXPECT_NEAR(m.vertices[2].uv.y, 1.5f, 1e-5f);  // 100 up on a 100 high one
}

TEST_F(ImageMeshTest, EmptyCircleImageRectangleOrNoSegmentsDrawsNothing) {
    auto* circle = Make<CircleImage>("circle", {0, 100});
    Wake();
    EXPECT_TRUE(MeshOf(*circle).vertices.empty());
    // A real size again, so that the missing segments are the only reason left for an empty mesh.
    circle->rectTransform()->sizeDelta = {100, 100};
    circle->segements = 0;
    EXPECT_TRUE(MeshOf(*circle).vertices.empty());
}

TEST_F(ImageMeshTest, SpriteMeshImageDrawsTheSpritesMeshStretchedToTheImage) {
    auto* image = Make<SpriteMeshImage>("gem", {200, 100});
    image->color = {0, 1, 0, 1};
    Wake();
    EXPECT_EQ(MeshOf(*image).vertices.size(), 4u) << "without a sprite the plain quad";

    image->sprite = *engine::Resources::LoadSprite("UI/test/gem");  // a 64 x 64 placeholder
    engine::UIMesh quad = MeshOf(*image);
    ASSERT_EQ(quad.vertices.size(), 4u);
    // Opposite corners are enough to show the square sprite stretched to the 200 x 100 rectangle.
    EXPECT_EQ(quad.vertices[0].position, Vector3(-100, -50, 0));
    EXPECT_EQ(quad.vertices[2].position, Vector3(100, 50, 0));

    SpriteMesh diamond;
    // The shape spans -0.32 to 0.32 on both axes. Stretching scales x by 100 / 0.32 and y by 50 /
    // 0.32, so the bottom point lands at y = -50 and the right one at x = 100.
    diamond.vertices = {{0, -0.32f}, {-0.32f, 0}, {0, 0.32f}, {0.32f, 0}};
    diamond.uv = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    diamond.triangles = {0, 1, 2, 2, 3, 0, 0, 9, 1};  // the last one points past the vertices: dropped
    SpriteMesh::Register(image->sprite, diamond);
    const engine::UIMesh m = MeshOf(*image);
    // The mesh is registered per sprite through a static call, not on this image, so the diamond
    // is replaced before the first ASSERT, which would leave the test early on a failure.
    SpriteMesh::Register(image->sprite, {});
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.triangleCount(), 2u);
    EXPECT_NEAR(m.vertices[0].position.y, -50, 1e-3f);
    EXPECT_NEAR(m.vertices[3].position.x, 100, 1e-3f);
    EXPECT_EQ(m.vertices[2].uv, Vector2(0.5f, 1));
    EXPECT_EQ(m.vertices[1].color, image->color);
}

TEST_F(ImageMeshTest, TransparentGraphicsDrawNothingButStillTakeTouches) {
    auto* image = Make<TransparencyImage>("clear", {200, 200});
    // Spans y from 200 to 400, clear of the other image, which ends at 100, so each raycast below
    // can meet only one of the two.
    auto* hit = Rect("hit", canvas, {0, 300}, {200, 200})->AddComponent<UIButtonEx_transparent>();
    Wake();
    EXPECT_TRUE(MeshOf(*image).vertices.empty());
    EXPECT_TRUE(MeshOf(*hit).vertices.empty());
    engine::RaycastResult top;
    ASSERT_TRUE(input().Raycast(ScreenAt({50, 50}), top));
    EXPECT_EQ(top.gameObject.Get(), image->gameObject());
    ASSERT_TRUE(input().Raycast(ScreenAt({0, 300}), top));
    EXPECT_EQ(top.gameObject.Get(), hit->gameObject());
}

TEST_F(ImageMeshTest, PreciseImageTakesTouchesOnlyInsideItsPolygon) {
    // Made first, so it lies beneath the precise image and receives the touches that one lets
    // through.
    GameObject* back = ImageRect("back", canvas, {0, 0}, {400, 400});
    auto* image = Make<PreciseImage>("precise", {200, 200});
    auto* poly = image->gameObject()->AddComponent<PolygonCollider2D>();
    poly->points = {{-100, -100}, {100, -100}, {-100, 100}};  // the lower-left half
    Wake();
    engine::RaycastResult top;
    ASSERT_TRUE(input().Raycast(ScreenAt({-50, -50}), top));
    EXPECT_EQ(top.gameObject.Get(), image->gameObject());
    EXPECT_EQ(image->Polygon(), poly);
    // The slanted edge is the line x + y = 0. This point sums to 100 and is outside; the one
    // before summed to -100 and was inside.
    ASSERT_TRUE(input().Raycast(ScreenAt({50, 50}), top));
    EXPECT_EQ(top.gameObject.Get(), back) << "outside the polygon the touch passes on";

    image->gameObject()->transform().rectTransform()->anchoredPosition = {100, 0};
    // With the image moved right by 100 this point is (-50, -50) in its own space, well inside the
    // polygon.
    ASSERT_TRUE(input().Raycast(ScreenAt({50, -50}), top));
    EXPECT_EQ(top.gameObject.Get(), image->gameObject()) << "the polygon moves with the image";
}

TEST_F(ImageMeshTest, PreciseImageWithoutPolygonCountsItsWholeRectangle) {
    auto* image = Make<PreciseImage>("precise", {200, 200});
    Wake();
    engine::RaycastResult top;
    ASSERT_TRUE(input().Raycast(ScreenAt({90, 90}), top));
    EXPECT_EQ(top.gameObject.Get(), image->gameObject());
    // The result does not matter here: a second query is made to show that the warning is logged
    // once, not per touch.
    input().Raycast(ScreenAt({-90, 90}), top);
    EXPECT_EQ(engine::Log::Count("no PolygonCollider2D"), 1u);
}

TEST(PolygonCollider2D, ContainsFollowsTheOutline) {
    const std::vector<Vector2> ell = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};  // an L shape
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The point (3, 3) is within the bounding box but in the notch of the L, so a plain box test
    // would fail. The points (4, 0.5) and (1, 2) lie on the outline itself, and there they count
    // as inside.
    for (const Case c :
         {Case{{0.5f, 3}, true}, Case{{3, 0.5f}, true}, Case{{3, 3}, false}, Case{{4, 0.5f}, true},
          Case{{1, 2}, true}, Case{{-1, 0}, false}, Case{{5, 1}, false}}) {
        EXPECT_EQ(PolygonCollider2D::Contains(ell, c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    EXPECT_FALSE(PolygonCollider2D::Contains({{0, 0}, {1, 1}}, {0.5f, 0.5f})) << "two points hold nothing";
}

}  // namespace
