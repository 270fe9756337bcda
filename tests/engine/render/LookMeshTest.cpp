/*
 * Checks the triangle meshes built for drawn looks, without rendering them. Each test fills in a
 * look, has its mesh built for a rectangle and examines the vertices, mostly through their
 * bounding box. The glyph is not part of the mesh: it comes back as an optional result with a box,
 * height and colour of its own, and is checked separately.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/LookMesh.h"

using namespace engine;

namespace {
using Shape = DrawnLook::Shape;

constexpr Shape kShapes[] = {Shape::Plate, Shape::Rect,   Shape::Disc, Shape::Coin,  Shape::Envelope,
                             Shape::Gift,  Shape::Avatar, Shape::Tab,  Shape::Arrow, Shape::Swords,
                             Shape::Star,  Shape::Wheel,  Shape::None};

struct Bounds {
    // The box starts inside out, so the first vertex replaces all four sides. A mesh without
    // vertices keeps these values, and they pass the containment checks below: 1e9 is right of any
    // left side and -1e9 is left of any right side.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Bounds Of(const UIMesh& m) {
    Bounds b;
    for (const UIVertex& v : m.vertices) {
        b.x0 = std::min(b.x0, v.position.x);
        b.y0 = std::min(b.y0, v.position.y);
        b.x1 = std::max(b.x1, v.position.x);
        b.y1 = std::max(b.y1, v.position.y);
    }
    return b;
}
}  // namespace

TEST(LookMesh, EveryShapeStaysInsideItsRectangleLockedOrNot) {
    // A wide plate, a square centred on the origin, a square with its corner there, and a bar 20
    // wide and 300 high. The offsets catch shapes placed around the origin instead of in their
    // rectangle.
    const Rect rects[] = {{-90, -38, 180, 76}, {-55, -55, 110, 110}, {0, 0, 56, 56}, {10, -150, 20, 300}};
    for (Shape shape : kShapes)
        for (const Rect& r : rects)
            for (bool locked : {false, true}) {
                DrawnLook look;
                look.shape = shape;
                look.locked = locked;
                look.glyph = "礼";
                UIMesh mesh;
                const auto glyph = BuildLookMesh(look, "k", r, Color::white(), 0.5f, mesh);
                const std::string what = std::string(SpriteLooks::ShapeName(shape)) +
                                         (locked ? " locked" : "") + " in " + std::to_string(int(r.width)) +
                                         "x" + std::to_string(int(r.height));
                // An unlocked look of shape None may have no triangles; once locked it must have
                // some.
                if (shape != Shape::None || locked) {
                    EXPECT_GT(mesh.triangleCount(), 0u) << what;
                }
                const Bounds b = Of(mesh);
                EXPECT_GE(b.x0, r.x - 0.01f) << what;
                EXPECT_GE(b.y0, r.y - 0.01f) << what;
                EXPECT_LE(b.x1, r.x + r.width + 0.01f) << what;
                EXPECT_LE(b.y1, r.y + r.height + 0.01f) << what;
                // The cast turns a negative index into a huge one, so this comparison rejects both
                // ends of the range.
                for (int i : mesh.indices) ASSERT_LT(size_t(i), mesh.vertices.size()) << what;
                if (shape == Shape::Arrow) {
                    EXPECT_FALSE(glyph) << "an arrow carries no glyph";
                    // The arrow has no glyph to look into, so the loop moves on before the checks
                    // that dereference it.
                    continue;
                }
                ASSERT_TRUE(glyph) << what;
                EXPECT_GE(glyph->box.x, r.x - 0.01f) << what;
                EXPECT_LE(glyph->box.x + glyph->box.width, r.x + r.width + 0.01f) << what;
                EXPECT_LE(glyph->height, std::min(glyph->box.width, glyph->box.height)) << what;
            }
}

TEST(LookMesh, ShapesKeepTheirAspectCentredInTheRectangle) {
    const struct {
        Shape shape;
        float aspect;  // of the look; 0: the shape's own
        float wantWidth;
    } cases[] = {
        {Shape::Envelope, 0, 110 * 0.78f},  // an envelope stands upright in a square
        {Shape::Disc, 0, 110},
        {Shape::Plate, 0, 220},  // a plate takes the whole rectangle
        {Shape::Plate, 1, 110},
    };
    for (const auto& c : cases) {
        DrawnLook look;
        look.shape = c.shape;
        look.aspect = c.aspect;
        UIMesh mesh;
        // The rectangle is 220 x 110, so its height limits shapes with a fixed aspect: an envelope
        // becomes 110 * 0.78 = 85.8 wide and a disc 110. It spans -110 to 110, so a centred mesh
        // has sides that sum to 0.
        BuildLookMesh(look, "k", {-110, -55, 220, 110}, Color::white(), 1, mesh);
        const Bounds b = Of(mesh);
        EXPECT_NEAR(b.x1 - b.x0, c.wantWidth, 0.5f) << SpriteLooks::ShapeName(c.shape) << " " << c.aspect;
        EXPECT_NEAR(b.x0 + b.x1, 0, 0.5f) << "centred";
    }
}

TEST(LookMesh, LockedLooksAreGreyWithAPadlockAndColoursTakeTheTint) {
    DrawnLook tab;
    tab.shape = Shape::Tab;
    tab.fill = Color{0.56f, 0.7f, 0.94f, 1};
    tab.glyph = "坦";
    tab.glyphColor = {0.9f, 0.2f, 0.1f, 1};
    UIMesh open, locked;
    // White at half alpha leaves the colours alone and halves only the alpha, which the checks
    // below expect of mesh and glyph alike.
    const Color tint{1, 1, 1, 0.5f};
    const auto openGlyph = BuildLookMesh(tab, "k", {-90, -38, 180, 76}, tint, 1, open);
    tab.locked = true;
    const auto lockedGlyph = BuildLookMesh(tab, "k", {-90, -38, 180, 76}, tint, 1, locked);

    EXPECT_GT(locked.triangleCount(), open.triangleCount()) << "the padlock";
    bool coloured = false;
    // The tab's fill has red 0.56 and blue 0.94, 0.38 apart, well over the 0.2 asked for here.
    for (const UIVertex& v : open.vertices) coloured |= std::abs(v.color.r - v.color.b) > 0.2f;
    EXPECT_TRUE(coloured);
    float darkest = 1;
    for (const UIVertex& v : locked.vertices) {
        EXPECT_FLOAT_EQ(v.color.r, v.color.g);
        EXPECT_FLOAT_EQ(v.color.g, v.color.b);
        EXPECT_LE(v.color.a, 0.5f) << "alpha takes the tint";
        darkest = std::min(darkest, v.color.r);
    }
    EXPECT_LT(darkest, 0.35f) << "a dark padlock on the grey plate";
    ASSERT_TRUE(openGlyph && lockedGlyph);
    EXPECT_FLOAT_EQ(openGlyph->color.a, 0.5f);
    EXPECT_FLOAT_EQ(lockedGlyph->color.r, lockedGlyph->color.b) << "a locked glyph is grey too";
    // Greying changes the colour only and keeps the alpha.
    EXPECT_EQ(LockedGrey({1, 0, 0, 0.25f}).a, 0.25f);
}
