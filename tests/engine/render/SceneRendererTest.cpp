#include <gtest/gtest.h>

#include <memory>

#include "RenderTestScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UITestScene.h"

using namespace engine;
using namespace rendertest;
using uitest::MakeButton;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

class SceneRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        Screen::SetSize(720, 1280);
        assets = TempAssets("scene");
        canvas = MakeCanvas();
        MakeImage("background", canvas, {0, 0}, {720, 1280})->color = {0, 0, 1, 1};
        red = WriteSprite(assets, "UI/red", kRed, kRed);
        white = WriteSprite(assets, "UI/white", kWhite, kWhite);
    }
    void TearDown() override { std::filesystem::remove_all(assets); }

    Rgba Draw(float x, float y) {
        out.Render(engine);
        return At(out, x, y);
    }
    Image* Sprite(const std::string& name, const std::string& sprite, Vector2 at, Vector2 size = {100, 100},
                  GameObject* parent = nullptr) {
        Image* img = MakeImage(name, parent ? parent : canvas, at, size);
        img->sprite = sprite;
        return img;
    }

    Engine engine;
    std::filesystem::path assets;
    GameObject* canvas = nullptr;
    std::string red, white;
    OffscreenRenderer out{720, 1280};
};

}  // namespace

TEST_F(SceneRendererTest, DrawsPicturesTintsFadedGroupsAndFills) {
    const std::string split = WriteSprite(assets, "UI/split", kGreen, kClear);
    Sprite("red", red, {-200, 300});
    Sprite("split", split, {0, 300});  // its right half is transparent
    Sprite("tinted", white, {200, 300})->color = {0, 1, 0, 1};

    GameObject* group = MakeRect("group", canvas, {0, 0}, {720, 1280});
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Sprite("faded", white, {200, 100}, {100, 100}, group);
    GameObject* inner = MakeRect("inner", group, {0, 0}, {720, 1280});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Sprite("fainter", white, {-200, 100}, {100, 100}, inner);

    Image* bar = MakeImage("bar", canvas, {-200, -100}, {200, 100});
    bar->color = {1, 1, 0, 1};
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    Image* column = Sprite("column", white, {50, -100}, {100, 200});
    column->type = Image::Type::Filled;
    column->fillMethod = Image::FillMethod::Vertical;
    column->fillOrigin = Image::Top;
    column->SetFillAmount(0.5f);
    Image* dial = Sprite("dial", white, {250, -100}, {200, 200});
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = Image::Origin360Top;
    dial->SetFillAmount(0.25f);  // clockwise from the top: the upper right quarter

    EXPECT_TRUE(Near(Draw(-200, 300), kRed));
    const struct {
        const char* what;
        Vector2 at;
        Rgba want;
    } cases[] = {
        {"outside the red picture", {-200, 360}, kBlue},
        {"opaque half of a picture", {-25, 300}, kGreen},
        {"transparent half shows what is below", {25, 300}, kBlue},
        {"white picture tinted green", {200, 300}, kGreen},
        {"white at group alpha 0.5 over blue", {200, 100}, {128, 128, 255, 255}},
        {"nested groups multiply: 0.25", {-200, 100}, {64, 64, 255, 255}},
        {"filled half of a horizontal fill", {-250, -100}, {255, 255, 0, 255}},
        {"empty half of a horizontal fill", {-150, -100}, kBlue},
        {"vertical fill from the top: upper half", {50, -50}, kWhite},
        {"vertical fill from the top: lower half empty", {50, -150}, kBlue},
        {"radial quarter: upper right", {300, -50}, kWhite},
        {"radial quarter: upper left empty", {200, -50}, kBlue},
        {"radial quarter: lower right empty", {300, -150}, kBlue},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(At(out, c.at.x, c.at.y), c.want)) << c.what;
    EXPECT_EQ(out.scene().stats().images, 9);
    EXPECT_EQ(out.scene().stats().placeholders, 0);
}

TEST_F(SceneRendererTest, ChineseTextIsDrawnInsideItsRectangleAndCachedAcrossFrames) {
    GameObject* label = MakeRect("label", canvas, {0, -300}, {400, 80});
    Text* text = label->AddComponent<Text>();
    text->text = "侠客行天下";
    text->fontSize = 40;
    text->color = {1, 1, 1, 1};
    text->alignment = TextAnchor::MiddleCenter;
    out.Render(engine);

    // Bright pixels only inside the rectangle, and centred in it.
    int inside = 0, outside = 0, left = 720, right = 0;
    for (int y = 640 + 300 - 60; y < 640 + 300 + 60; ++y)
        for (int x = 100; x < 620; ++x) {
            const Rgba p = out.Pixel(x, y);
            if (p.r < 200) continue;
            const bool in = x >= 160 && x < 560 && y >= 900 && y < 980;
            (in ? inside : outside) += 1;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    EXPECT_GT(inside, 300) << "five glyphs of 40 pixels leave many white pixels";
    EXPECT_EQ(outside, 0);
    EXPECT_NEAR((left + right) / 2.0, 360, 6) << "centred";
    EXPECT_NEAR(right - left, 200, 12) << "five glyphs of about 40 pixels";
    EXPECT_FALSE(Log::Contains(LogLevel::Error, "font"));

    TextCache& cache = out.scene().textCache();
    const uint64_t rendered = cache.renderedCount();
    EXPECT_GE(rendered, 1u);
    out.Render(engine);
    EXPECT_EQ(cache.renderedCount(), rendered) << "an unchanged text is not rendered again";
    text->text = "侠客行";
    out.Render(engine);
    EXPECT_EQ(cache.renderedCount(), rendered + 1);
}

TEST_F(SceneRendererTest, TextTakesGroupAlphaAndRichTextSizes) {
    GameObject* group = MakeRect("group", canvas, {0, 0}, {720, 1280});
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* label = MakeRect("label", group, {0, 0}, {600, 200});
    Text* text = label->AddComponent<Text>();
    text->text = "■<size=120>■</size>";  // a small and a big square, solid enough to sample
    text->fontSize = 30;
    text->color = {1, 1, 1, 1};
    text->alignment = TextAnchor::MiddleLeft;
    out.Render(engine);

    // Columns of lit pixels: the second square must be much taller than the first.
    auto litHeight = [&](int x) {
        int n = 0;
        for (int y = 440; y < 840; ++y)
            if (out.Pixel(x, y).r > 100) ++n;
        return n;
    };
    std::vector<int> runs;  // the tallest column of each run of lit columns
    bool inRun = false;
    for (int x = 60; x < 660; ++x) {
        const int h = litHeight(x);
        if (h > 0 && !inRun) runs.push_back(0);
        inRun = h > 0;
        if (inRun) runs.back() = std::max(runs.back(), h);
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_GT(runs[0], 10);
    EXPECT_GT(runs[1], runs[0] * 3);
    // Half alpha: the brightest pixel is about half white over blue.
    Rgba brightest{};
    for (int x = 60; x < 660; ++x)
        for (int y = 440; y < 840; ++y)
            if (out.Pixel(x, y).r > brightest.r) brightest = out.Pixel(x, y);
    EXPECT_TRUE(Near(brightest, {128, 128, 255, 255}, 4));
}

TEST_F(SceneRendererTest, ClipsHidesAndGreysAndTintsDisabledButtons) {
    GameObject* mask = MakeRect("mask", canvas, {0, 0}, {100, 100});
    mask->AddComponent<RectMask2D>();
    Sprite("wide", red, {0, 0}, {300, 100}, mask);
    Sprite("off", red, {-250, 0})->gameObject()->SetActive(false);
    Sprite("hidden", red, {250, 0})->gameObject()->SetHidden(true);
    Image* grey = Sprite("grey", red, {-250, 300});
    grey->material = std::make_shared<Material>();
    grey->material->shader = SceneRenderer::kGreyShader;
    Button* button = MakeButton("button", canvas, {250, 300});
    static_cast<Image*>(button->targetGraphic.Get())->sprite = white;
    button->SetInteractable(false);  // disabled colour (0.78, 0.78, 0.78, 0.5)

    EXPECT_TRUE(Near(Draw(0, 0), kRed));
    EXPECT_TRUE(Near(At(out, 120, 0), kBlue)) << "outside the mask";
    EXPECT_TRUE(Near(At(out, -250, 0), kBlue)) << "inactive";
    EXPECT_TRUE(Near(At(out, 250, 0), kBlue)) << "hidden";
    EXPECT_TRUE(Near(At(out, -250, 300), {76, 76, 76, 255})) << "red in grey";
    EXPECT_TRUE(Near(At(out, 250, 300), {99, 99, 227, 255})) << "disabled tint at half alpha";
}

TEST_F(SceneRendererTest, SpriteWithoutPictureShowsAPlaceholderWithBorderAndName) {
    const std::string missing = *Resources::LoadSprite("UI/none/kaiBtn");
    Sprite("placeholder", missing, {0, 0}, {240, 100});
    Image* fill = Sprite("fill", missing, {0, 300}, {240, 100});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    out.Render(engine);

    const Rgba face = At(out, -110, 40), border = At(out, -119.5f, 0);
    EXPECT_GT(face.r + face.g + face.b, 500) << "a light colour of its own";
    EXPECT_FALSE(Near(face, kBlue, 20));
    EXPECT_TRUE(Near(border, {uint8_t(face.r / 2), uint8_t(face.g / 2), uint8_t(face.b / 2), 255}, 3))
        << "a border at half the face colour";
    int dark = 0;
    for (int x = 360 - 60; x < 360 + 60; ++x)
        for (int y = 630; y < 650; ++y) dark += out.Pixel(x, y).r < 100 ? 1 : 0;
    EXPECT_GT(dark, 20) << "its name is written in the middle";
    EXPECT_TRUE(Near(At(out, -119.5f, 300), At(out, -110, 340))) << "a filled placeholder has no border";
    EXPECT_EQ(out.scene().stats().placeholders, 2);
}

TEST_F(SceneRendererTest, WorldSpritesSortByLayerThenOrderThenSceneOrderUnderTheUI) {
    canvas->SetActive(false);
    Renderer::SetSortingLayers({"Default", "Front"});
    GameObject* camGo = GameObject::Create("camera");
    camGo->transform().SetLocalPosition({0, 0, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 6.4f;  // 100 pixels a world unit
    cam->isMainCamera = true;
    cam->backgroundColor = {0, 0, 0, 1};
    const std::string green = WriteSprite(assets, "World/green", kGreen, kGreen);
    const std::string split = WriteSprite(assets, "World/split", kRed, kGreen);
    auto sprite = [&](const std::string& s, float x, const char* layer, int order) {
        GameObject* go = GameObject::Create(s + std::to_string(int(x)));
        go->transform().SetLocalPosition({x, 0, 0});
        go->transform().SetLocalScale({5, 5, 1});  // 16 pixels at 100 per unit: 0.16 units, times 5
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = s;
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return sr;
    };
    sprite(red, -2, "Front", 0);
    sprite(green, -2, "Default", 10);  // a lower layer whatever its order
    sprite(red, 0, "Default", 5);
    sprite(green, 0, "Default", 1);  // a lower order, though later in the scene
    sprite(red, 2, "Default", 0);
    sprite(green, 2, "Default", 0);  // a tie: the later one on top
    sprite(split, 1, "Default", 0)->flipX = true;

    out.Render(engine);
    EXPECT_TRUE(Near(At(out, -200, 0), kRed));
    EXPECT_TRUE(Near(At(out, 0, 0), kRed));
    EXPECT_TRUE(Near(At(out, 200, 0), kGreen));
    EXPECT_TRUE(Near(At(out, 100 - 20, 0), kGreen)) << "flipped: green on the left";
    EXPECT_TRUE(Near(At(out, 100 + 20, 0), kRed));
    EXPECT_TRUE(Near(At(out, 0, 200), kBlack)) << "the camera's background";
    EXPECT_EQ(out.scene().stats().sprites, 7);

    canvas->SetActive(true);
    EXPECT_TRUE(Near(Draw(0, 0), kBlue)) << "the UI draws over the world";
    Renderer::SetSortingLayers({"Default"});
}

// SDL's software triangle filler overflows on big triangles of big textures (a crash in SDL 2.26): the
// renderer cuts them up. A rotated full-screen picture and a big radial fill are such triangles.
TEST_F(SceneRendererTest, LargeRotatedAndRadialPicturesDrawInPieces) {
    const std::string big = WriteSprite(assets, "UI/big", kRed, kGreen, 720, 1280);
    Image* turned = Sprite("turned", big, {0, 0}, {700, 1200});
    turned->gameObject()->transform().SetLocalEulerAngles({0, 0, 30});
    Image* dial = Sprite("dial", big, {0, 0}, {1400, 1400}, MakeRect("holder", canvas, {0, 0}, {10, 10}));
    dial->type = Image::Type::Filled;
    dial->fillOrigin = Image::Origin360Top;
    dial->SetFillAmount(0.1f);  // a thin wedge up from the centre, right of the top

    out.Render(engine);
    EXPECT_GT(out.scene().stats().triangles, 6) << "cut into more triangles than the meshes have";
    EXPECT_TRUE(Near(At(out, -100, 0), kRed)) << "left half of the turned picture";
    EXPECT_TRUE(Near(At(out, 100, 0), kGreen));
    EXPECT_TRUE(Near(At(out, 60, 500), kGreen)) << "the wedge, over the picture's right half";
}

TEST_F(SceneRendererTest, TextCacheDropsUnusedSegmentsPastItsCapacity) {
    Text* counter = MakeRect("counter", canvas, {0, 0}, {300, 60})->AddComponent<Text>();
    out.scene().textCache().capacity = 3;
    for (int i = 0; i < 20; ++i) {
        counter->text = "倒计时 " + std::to_string(i);
        out.Render(engine);
    }
    EXPECT_LE(out.scene().textCache().textureCount(), 4u);
    EXPECT_LE(out.scene().textCache().layoutCount(), 4u);
    EXPECT_EQ(out.scene().textCache().renderedCount(), 20u);
}

TEST(SceneRendererFont, MissingFontIsReportedOnceAndTextsAreSkipped) {
    Log::Clear();
    Engine engine;
    Screen::SetSize(720, 1280);
    GameObject* canvas = MakeCanvas();
    MakeRect("label", canvas, {0, 0}, {300, 60})->AddComponent<Text>()->text = "侠客";
    OffscreenRenderer out(720, 1280, "/nonexistent/font.ttf");
    out.Render(engine);
    out.Render(engine);
    EXPECT_EQ(Log::Count("cannot open the font /nonexistent/font.ttf (setting render.font)"), 1u);
    EXPECT_EQ(out.scene().textCache().renderedCount(), 0u);
}

TEST_F(SceneRendererTest, ImmediateLabelsAreDrawnLastAtTheirScreenPixels) {
    Sprite("cover", white, {-260, 600}, {200, 80});  // under the label: the label must win
    GUI::Clear();
    GUI::Label({"FPS:60.00", {0, 0}, 40, {1, 0, 0, 1}});
    out.Render(engine);
    int red = 0, elsewhere = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 720; ++x) {
            const Rgba p = out.Pixel(x, y);
            if (p.r < 200 || p.g > 80 || p.b > 80) continue;
            (x < 260 && y < 60 ? red : elsewhere) += 1;
        }
    EXPECT_GT(red, 100) << "the label's glyphs in red at the top left";
    EXPECT_EQ(elsewhere, 0);
    GUI::Clear();
}
