/*
 * Checks what graphics produce: the triangles and texture coordinates of images, the sizes taken
 * from sprites, and the runs that rich text splits into. Meshes are built by calling BuildMesh
 * directly and judged by total area and centroid, so the filled-image cases do not depend on how
 * the shape is cut into triangles. Sprite data comes from a lookup that the fixture installs and
 * takes away again. No test here runs a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RichText.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UITestScene.h"

using namespace engine;
using namespace uitest;

namespace {

// Sums half the absolute cross product of each triangle's edges, so winding does not matter.
// Triangles that overlap are counted twice and show up as too large an area.
float Area(const UIMesh& m) {
    float a = 0;
    // Testing i + 2 against the size, without subtracting from the unsigned size, keeps an empty
    // index list from wrapping round.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector3 p = m.vertices[size_t(m.indices[i])].position,
                      q = m.vertices[size_t(m.indices[i + 1])].position,
                      r = m.vertices[size_t(m.indices[i + 2])].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

Vector2 Centroid(const UIMesh& m) {
    Vector2 c;
    float total = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector3 p = m.vertices[size_t(m.indices[i])].position,
                      q = m.vertices[size_t(m.indices[i + 1])].position,
                      r = m.vertices[size_t(m.indices[i + 2])].position;
        const float a = std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        // Each triangle's own centroid is weighted by its area, so a large triangle counts for
        // more than a sliver.
        c += Vector2{(p.x + q.x + r.x) / 3, (p.y + q.y + r.y) / 3} * a;
        total += a;
    }
    // A mesh without area would divide by zero; the unscaled sum is returned for it.
    return total > 0 ? c / total : c;
}

class GraphicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        SpriteCatalog::SetLookup([](const std::string& name) -> std::optional<SpriteInfo> {
            // A sprite of 200 by 100 whose texture coordinates run from (0.5, 0) to (1, 0.25).
            // Other names have no entry, which the missing-sprite check needs.
            if (name == "wide") return SpriteInfo{{200, 100}, {0.5f, 0, 1, 0.25f}};
            return std::nullopt;
        });
    }
    // The lookup is static and outlives the fixture, so it is reset for the tests that follow.
    void TearDown() override { SpriteCatalog::SetLookup(nullptr); }
    Engine engine;
    GameObject* canvas = MakeCanvas();
};

}  // namespace

TEST_F(GraphicsTest, FilledImageMeshCoversTheFilledPart) {
    Image* img = MakeImage("bar", canvas, {0, 0}, {100, 100});  // local rect -50..50 on both axes
    img->type = Image::Type::Filled;
    // The expected area is the amount times 10000, the area of the whole rect. The centroid tells
    // which part is filled, as the left and right quarters have equal areas. An eighth
    // anticlockwise from the top is the triangle (0, 0), (0, 50), (-50, 50): area 1250, centroid
    // (-50/3, 100/3).
    struct Case {
        const char* what;
        Image::FillMethod method;
        // A plain int because its meaning depends on the method: Left, Bottom and Origin360Top
        // belong to different sets.
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 centroid;
    } cases[] = {
        {"left quarter", Image::FillMethod::Horizontal, Image::Left, true, 0.25f, 2500, {-37.5f, 0}},
        {"right quarter", Image::FillMethod::Horizontal, Image::Right, true, 0.25f, 2500, {37.5f, 0}},
        {"bottom half", Image::FillMethod::Vertical, Image::Bottom, true, 0.5f, 5000, {0, -25}},
        {"top tenth", Image::FillMethod::Vertical, Image::Top, true, 0.1f, 1000, {0, 45}},
        {"full turn", Image::FillMethod::Radial360, Image::Origin360Bottom, true, 1, 10000, {0, 0}},
        {"half turn clockwise from the bottom",
         Image::FillMethod::Radial360,
         Image::Origin360Bottom,
         true,
         0.5f,
         5000,
         {-25, 0}},
        {"half turn anticlockwise from the bottom",
         Image::FillMethod::Radial360,
         Image::Origin360Bottom,
         false,
         0.5f,
         5000,
         {25, 0}},
        {"quarter turn from the right",
         Image::FillMethod::Radial360,
         Image::Origin360Right,
         true,
         0.25f,
         2500,
         {25, -25}},
        {"eighth from the top",
         Image::FillMethod::Radial360,
         Image::Origin360Top,
         false,
         0.125f,
         1250,
         {-50.f / 3, 100.f / 3}},
    };
    // One mesh serves all cases, so BuildMesh has to replace the old contents; leftovers would add
    // to the next area.
    UIMesh mesh;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        img->BuildMesh(mesh);
        EXPECT_NEAR(Area(mesh), c.area, 0.5f);
        const Vector2 cen = Centroid(mesh);
        EXPECT_NEAR(cen.x, c.centroid.x, 0.05f);
        EXPECT_NEAR(cen.y, c.centroid.y, 0.05f);
    }
    // Amounts are clamped to 0..1: -1 becomes 0 and 3 becomes 1.
    img->SetFillAmount(-1);
    EXPECT_EQ(img->fillAmount(), 0);
    img->BuildMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty()) << "nothing is drawn at 0";
    img->SetFillAmount(3);
    EXPECT_EQ(img->fillAmount(), 1);
}

TEST_F(GraphicsTest, SpriteSizesDriveNativeSizeAspectAndTextureCoordinates) {
    Image* img = MakeImage("icon", canvas, {0, 0}, {100, 100});
    img->sprite = "wide";
    ASSERT_TRUE(img->SetNativeSize());
    EXPECT_EQ(img->rectTransform()->sizeDelta, (Vector2{200, 100}));

    img->rectTransform()->sizeDelta = {100, 100};
    img->preserveAspect = true;
    // A 2:1 sprite in a 100 by 100 rect keeps the width and gets a height of 50, centred, so y
    // starts at -25.
    const Rect r = img->DrawingRect();
    EXPECT_NEAR(r.y, -25, 1e-4);
    EXPECT_NEAR(r.height, 50, 1e-4);
    UIMesh mesh;
    img->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Vertices 0 and 2 are opposite corners of the quad and carry the lowest and highest texture
    // coordinates.
    EXPECT_EQ(mesh.vertices[0].uv, (Vector2{0.5f, 0}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vector2{1, 0.25f}));

    img->sprite = "missing";
    EXPECT_FALSE(img->SetNativeSize());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "SetNativeSize: no sprite size for 'missing'"));
}

TEST_F(GraphicsTest, MeshHookReplacesTheGraphicsOwnMesh) {
    Image* img = MakeImage("circle", canvas, {0, 0}, {100, 100});
    img->meshHook = [](const Graphic& g, UIMesh& m) {
        const int c = m.AddVert({0, 0, 0}, g.color, {0.5f, 0.5f});
        const int a = m.AddVert({50, 0, 0}, g.color, {1, 0.5f});
        const int b = m.AddVert({0, 50, 0}, g.color, {0.5f, 1});
        // AddVert returns the index of the new vertex, which is what AddTriangle takes.
        m.AddTriangle(a, c, b);
    };
    UIMesh mesh;
    img->BuildMesh(mesh);
    EXPECT_EQ(mesh.triangleCount(), 1u);
    img->meshHook = [](const Graphic&, UIMesh&) {};  // a transparent touch area
    img->BuildMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    RaycastResult top;
    EXPECT_TRUE(UIInput::Get().Raycast(ScreenAt({0, 0}), top)) << "an empty mesh still takes touches";
}

TEST(RichTextTest, SizeTagsSplitTheTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"{0}<size=30>%进度值</size>", {{"{0}", 40}, {"%进度值", 30}}},
        {"a<size=10>b<size=20>c</size>d</size>e", {{"a", 40}, {"b", 10}, {"c", 20}, {"d", 10}, {"e", 40}}},
        {"a<size=10>b", {{"a<size=10>b", 40}}},
        {"a</size>b", {{"a</size>b", 40}}},
        {"<size=x>y</size>", {{"<size=x>y</size>", 40}}},
        {"<size=\"12\">q</size>", {{"q", 12}}},
        {"<size=20></size>", {}},
        {"", {}},
        {"<b>bold</b>", {{"<b>bold</b>", 40}}},
    };
    // 40 is the size for text outside any tag. A closing tag returns to the enclosing size: in the
    // nested case d is 10 again and e is 40. Unpaired, malformed or other tags stay in the text as
    // written, and a run without text is dropped.
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, 40), c.runs) << c.text;
    EXPECT_EQ(RichText::Strip("1.5<size=20>元</size>"), "1.5元");

    Engine engine;
    Text* t = MakeRect("t", MakeCanvas())->AddComponent<Text>();
    t->text = "<size=9>x</size>";
    t->supportRichText = false;
    // With rich text off the tags are ordinary characters in a single run; 14 is the size of a
    // Text on which none was set.
    EXPECT_EQ(t->Runs(), (std::vector<TextRun>{{"<size=9>x</size>", 14}}));
    UIMesh mesh;
    t->BuildMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty()) << "texts are drawn by the renderer's text path";
}
