/*
 * Renders small scenes off screen and checks the resulting pixels and the renderer's counters. A
 * test builds objects under a canvas, or world sprites before a camera, renders a frame and
 * samples points whose colour can be worked out from the scene. Later tests change the scene
 * between frames and compare the incrementally redrawn output with a fresh renderer's drawing of
 * the same engine. Screen size, asset roots, sorting layers, immediate labels and the log are
 * static state, so the tests set them up or put them back themselves.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "RenderTestScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteLooks.h"
#include "engine/render/LookTextures.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonTestData.h"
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

// Holds a 720 x 1280 screen with a blue picture over all of it, so a point where nothing else was
// drawn reads as blue. Members are destroyed in reverse order, so the renderer goes before the
// engine whose scene it drew.
class SceneRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        Screen::SetSize(720, 1280);
        // The asset roots must point at the new folder before the sprites below are written,
        // because writing one also loads it by its path.
        assets = TempAssets("scene");
        canvas = MakeCanvas();
        background = MakeImage("background", canvas, {0, 0}, {720, 1280});
        background->color = {0, 0, 1, 1};
        red = WriteSprite(assets, "UI/red", kRed, kRed);
        white = WriteSprite(assets, "UI/white", kWhite, kWhite);
    }
    void TearDown() override {
        // The skeleton cache is static and would otherwise outlast the folder its data was loaded
        // from.
        SkeletonData::ClearCache();
        std::filesystem::remove_all(assets);
    }

    // Renders a frame and then reads one pixel. Further points of the same frame are read with At,
    // which does not render again.
    Rgba Draw(float x, float y) {
        out.Render(engine);
        return At(out, x, y);
    }
    Image* Sprite(const std::string& name, const std::string& sprite, Vector2 at, Vector2 size = {100, 100},
                  GameObject* parent = nullptr) {
        // Without a parent the picture goes straight onto the canvas. Pictures added later are
        // drawn over earlier ones, so the order of these calls decides what covers what.
        Image* img = MakeImage(name, parent ? parent : canvas, at, size);
        img->sprite = sprite;
        return img;
    }

    Engine engine;
    std::filesystem::path assets;
    GameObject* canvas = nullptr;
    Image* background = nullptr;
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
    // Group alphas multiply down the tree: 0.5 * 0.5 = 0.25. White over blue then has red and
    // green of 255 * 0.25 = 64, while blue stays 255 because both colours have it in full.
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Sprite("fainter", white, {-200, 100}, {100, 100}, inner);

    Image* bar = MakeImage("bar", canvas, {-200, -100}, {200, 100});
    bar->color = {1, 1, 0, 1};
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // The bar spans x -300 to -100 and fills from the left up to -200, so -250 is yellow and -150
    // shows the background.
    bar->SetFillAmount(0.5f);
    Image* column = Sprite("column", white, {50, -100}, {100, 200});
    column->type = Image::Type::Filled;
    column->fillMethod = Image::FillMethod::Vertical;
    column->fillOrigin = Image::Top;
    // The column spans y -200 to 0. Filled from the top, it covers -100 to 0, so -50 is white and
    // -150 is blue.
    column->SetFillAmount(0.5f);
    Image* dial = Sprite("dial", white, {250, -100}, {200, 200});
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = Image::Origin360Top;
    // The dial spans x 150 to 350 and y -200 to 0 around (250, -100). The sampled points lie 50
    // units from the centre along both axes, one in each of three quarters.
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
    // The background, the red, split and tinted pictures, the two faded ones, the bar, the column
    // and the dial make nine.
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
    // The label is centred at pixel (360, 940) and covers x 160 to 560 and y 900 to 980. The scan
    // reaches 60 pixels further at the sides and 20 above and below, to catch glyphs that spill
    // out.
    for (int y = 640 + 300 - 60; y < 640 + 300 + 60; ++y)
        for (int x = 100; x < 620; ++x) {
            const Rgba p = out.Pixel(x, y);
            // The blue background has no red, so a high red value marks white text.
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
    // The count may start above 1, so later checks compare with this value: the same text must add
    // nothing, a new text exactly one.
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
        // Counts the lit pixels in one column. The scan runs 200 pixels above and below the
        // screen's middle, twice the label's reach. White at half alpha over blue has a red of
        // 128, hence a limit of 100 and not one near 255.
        int n = 0;
        for (int y = 440; y < 840; ++y)
            if (out.Pixel(x, y).r > 100) ++n;
        return n;
    };
    std::vector<int> runs;  // the tallest column of each run of lit columns
    bool inRun = false;
    for (int x = 60; x < 660; ++x) {
        const int h = litHeight(x);
        // A lit column after a dark one opens a new run; the columns that follow only raise its
        // height. Two squares with a gap between them thus give exactly two entries.
        if (h > 0 && !inRun) runs.push_back(0);
        inRun = h > 0;
        if (inRun) runs.back() = std::max(runs.back(), h);
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_GT(runs[0], 10);
    // The sizes are 120 and 30, a ratio of 4. Asking for 3 leaves room for rounding and soft
    // edges.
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
    // The picture reaches 150 units to each side and the mask only 50, so the point at 120 is
    // inside the picture but has to be clipped.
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
    // Pure red turned grey by its usual luma weight: 255 * 0.299 is about 76.
    EXPECT_TRUE(Near(At(out, -250, 300), {76, 76, 76, 255})) << "red in grey";
    // The tint makes white 0.78 * 255 = 199. At half alpha over blue that gives about 99 in red
    // and green, and 99 + 127, about 227 within rounding, in blue.
    EXPECT_TRUE(Near(At(out, 250, 300), {99, 99, 227, 255})) << "disabled tint at half alpha";
}

namespace {
// Replaces the whole look table. The temporary stream closes with the statement, so the file is
// complete when the function returns.
void WriteLooks(const std::filesystem::path& assets, const std::string& json) {
    std::ofstream(assets / "Resources" / "SpriteLooks.json") << json;
}
// Dark pixels (all channels below 100) in a box of output pixels.
int DarkPixels(const OffscreenRenderer& out, int x0, int y0, int x1, int y1) {
    // The box is half open: x1 and y1 are not counted. It is given in output pixels, with y
    // running down, so callers convert canvas points with 360 + x and 640 - y.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba p = out.Pixel(x, y);
            n += p.r < 100 && p.g < 100 && p.b < 100 ? 1 : 0;
        }
    return n;
}
// Neighbouring channels may differ by 3, which allows for rounding when tints and alpha are
// applied.
bool Grey(Rgba p) {
    return std::abs(int(p.r) - int(p.g)) <= 3 && std::abs(int(p.g) - int(p.b)) <= 3;
}
}  // namespace

TEST_F(SceneRendererTest, SpritesWithoutPictureAreDrawnFromTheLookTableWithoutTheirNames) {
    WriteLooks(assets, R"({"looks": {
        "UI/box": {"shape": "rect", "fill": "#00ff00", "edge": "#000000"},
        "UI/glyph": {"shape": "rect", "fill": "#000000", "edge": "#000000", "glyph": "礼",
                     "glyphColor": "#ffffff", "glyphScale": 0.8}}})");
    Sprite("box", *Resources::LoadSprite("UI/box"), {-200, 300}, {240, 100});
    Sprite("glyph", "UI/glyph", {200, 300}, {100, 100});  // a name never loaded is drawn all the same
    const std::string missing = *Resources::LoadSprite("UI/none/kaiBtn");
    Sprite("unknown", missing, {0, 0}, {240, 100});
    Sprite("huge", "UI/box", {0, -450}, {2100, 60});  // past the largest baked size: drawn in triangles
    Image* fill = Sprite("fill", "UI/box", {0, -300}, {240, 100});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    out.Render(engine);

    EXPECT_TRUE(Near(At(out, -200, 300), kGreen)) << "the look's fill";
    // The box spans x -320 to -80, so -319.5 falls in its outermost pixel column, where the black
    // edge is.
    EXPECT_TRUE(Near(At(out, -319.5f, 300), kBlack)) << "its edge";
    int white = 0;
    // The scan covers the glyph's 100 x 100 box less 10 pixels on each side. Fill and edge are
    // black there, so a bright red channel can only come from the white glyph.
    for (int x = 360 + 160; x < 360 + 240; ++x)
        for (int y = 640 - 340; y < 640 - 260; ++y) white += out.Pixel(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(white, 150) << "the glyph, in its colour";

    const Rgba hue = At(out, -100, 0);
    const Color want = NameHue("UI/none/kaiBtn");
    EXPECT_TRUE(Near(hue, {uint8_t(want.r * 255), uint8_t(want.g * 255), uint8_t(want.b * 255), 255}, 4))
        << "a name without an entry takes the generic plate in a hue of its own";
    EXPECT_EQ(DarkPixels(out, 360 - 100, 640 - 30, 360 + 100, 640 + 30), 0) << "and no name is written";
    EXPECT_TRUE(Near(At(out, -119.5f, -300), kGreen)) << "a filled image is its fill: no edge";
    EXPECT_TRUE(Near(At(out, 0, -450), kGreen)) << "the huge one";
    EXPECT_TRUE(Near(At(out, 0, -420.5f), kBlack));
    // The box, the glyph, the unknown name, the huge one and the filled one lack a picture. Only
    // the first three are baked into textures, which is why the next count is 3.
    EXPECT_EQ(out.scene().stats().placeholders, 5);
    const uint64_t baked = out.scene().lookTextures().bakedCount();
    EXPECT_EQ(baked, 3u) << "each stand-in baked once at its size (not the filled nor the huge one)";
    out.Render(engine);
    EXPECT_EQ(out.scene().lookTextures().bakedCount(), baked) << "and copied from then on";
    EXPECT_TRUE(Near(At(out, -200, 300), kGreen));

    SceneRenderer::SetShowSpriteNames(true);
    out.Render(engine);
    // The switch is static, so it is turned off right after the frame; the pixels read below are
    // still those drawn with names.
    SceneRenderer::SetShowSpriteNames(false);
    EXPECT_GT(DarkPixels(out, 360 - 100, 640 - 30, 360 + 100, 640 + 30), 20) << "--sprite-names writes it";
    EXPECT_GT(DarkPixels(out, 360 - 300, 640 - 330, 360 - 100, 640 - 270), 20);
}

TEST_F(SceneRendererTest, LockedLooksDisabledControlsAndTheGreyMaterialDrawInGrey) {
    WriteLooks(assets, R"({"looks": {
        "UI/tab_01": {"shape": "rect", "fill": "#f08040", "edge": "#803010"},
        "UI/tab_03": {"like": "UI/tab_01", "locked": true}}})");
    // A disabled button is half transparent, and grey over the blue background would look bluish
    // and fail the grey check. Over white it stays grey.
    MakeImage("white", canvas, {0, 0}, {720, 1280})->color = {1, 1, 1, 1};  // under half-transparent looks
    Sprite("open", "UI/tab_01", {-200, 400}, {180, 76});
    Sprite("locked", "UI/tab_03", {200, 400}, {180, 76});
    Image* material = Sprite("material", "UI/tab_01", {-200, 200}, {180, 76});
    material->material = std::make_shared<Material>();
    material->material->shader = SceneRenderer::kGreyShader;
    auto button = [&](const char* name, Vector2 at, const char* sprite) {
        Button* b = MakeButton(name, canvas, at, {180, 76});
        static_cast<Image*>(b->targetGraphic.Get())->sprite = sprite;
        return b;
    };
    button("disabled", {200, 200}, "UI/tab_01")->SetInteractable(false);
    Button* swapped = button("swapped", {-200, 0}, "UI/tab_03");
    swapped->transition = Selectable::Transition::SpriteSwap;
    // The two looks are swapped round on purpose: the normal sprite is the locked, grey one and
    // the disabled sprite the open, coloured one. Colour in the output shows both that the swap
    // took place and that the disabled sprite was not greyed on top of it.
    swapped->spriteState.disabledSprite = "UI/tab_01";
    swapped->SetInteractable(false);
    button("enabled", {200, 0}, "UI/tab_01");
    out.Render(engine);

    const struct {
        const char* what;
        Vector2 at;
        bool grey;
    } cases[] = {
        {"an open tab", {-260, 400}, false},
        {"a locked tab", {140, 400}, true},
        {"the grey material", {-260, 200}, true},
        {"a disabled button", {140, 200}, true},
        {"a disabled button with a disabled sprite of its own", {-260, 0}, false},
        {"an enabled button", {140, 0}, false},
    };
    // The points lie 60 units left of each tab's centre, away from the padlock, which sits at the
    // right end.
    for (const auto& c : cases) EXPECT_EQ(Grey(At(out, c.at.x, c.at.y)), c.grey) << c.what;
    // The locked tab's centre is at pixel (560, 240) and its right end at x 650, so the box takes
    // its last 50 columns. The same stretch of the open tab stops 5 columns short of the end.
    EXPECT_GT(DarkPixels(out, 360 + 200 + 40, 640 - 400 - 30, 360 + 200 + 90, 640 - 400 + 30), 80)
        << "the locked tab's padlock, at its right end";
    EXPECT_EQ(DarkPixels(out, 360 - 200 + 40, 640 - 400 - 30, 360 - 200 + 85, 640 - 400 + 30), 0)
        << "none on the open one";
}

// Every look the game ships draws a shape of its own; the sheet of them is kept for looking at.
TEST_F(SceneRendererTest, EveryShippedLookDrawsAndTheEnvelopeAndGiftBoxTellApart) {
    // Only here are the game's own assets read instead of the temporary ones. The last line points
    // the roots back at the test's folder.
    Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
    const std::vector<std::string> keys = Resources::Looks().Keys();
    ASSERT_GT(keys.size(), 10u);
    background->color = {0.2f, 0.3f, 0.3f, 1};
    const Vector2 cell{180, 150}, size{160, 110};
    std::map<std::string, Vector2> at;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string name = keys[i];
        // A key ending in a star covers a family of names, so a concrete one is made from it:
        // "turn/icon_hongbao_*" becomes "turn/icon_hongbao_1". Labels and the position map keep
        // the key as written.
        if (name.back() == '*') name.back() = '1';
        // Four looks to a row, 180 apart from x -270, with rows 150 apart from y 560 down. Key 5
        // lands in column 1 of row 1, at (-90, 410). Eight rows fit on the screen, which makes
        // room for 32 keys.
        const Vector2 centre{-270 + cell.x * float(i % 4), 560 - cell.y * float(i / 4)};
        Sprite(name, name, centre, size);
        Text* label =
            MakeRect(name + "_label", canvas, {centre.x, centre.y - 66}, {176, 20})->AddComponent<Text>();
        label->text = keys[i];
        label->fontSize = 13;
        label->alignment = TextAnchor::MiddleCenter;
        at[keys[i]] = centre;
    }
    out.Render(engine);
    std::string error;
    EXPECT_TRUE(out.SavePng(XIAKE_BINARY_DIR "/look-sheet.png", error)) << error;

    // Averages the colour over one look's rectangle and counts the pixels that differ from the
    // background. That background is 0.2 and 0.3 of 255, so 51 and 77. The tolerance of 2 keeps
    // rounding from counting as drawing.
    auto mean = [&](Vector2 c) {
        double r = 0, g = 0, b = 0;
        int n = 0, drawn = 0;
        for (int y = int(640 - c.y - size.y / 2); y < int(640 - c.y + size.y / 2); ++y)
            for (int x = int(360 + c.x - size.x / 2); x < int(360 + c.x + size.x / 2); ++x) {
                const Rgba p = out.Pixel(x, y);
                r += p.r, g += p.g, b += p.b, ++n;
                drawn += Near(p, {51, 77, 77, 255}, 2) ? 0 : 1;
            }
        return std::make_tuple(r / n, g / n, b / n, drawn);
    };
    for (const std::string& k : keys) EXPECT_GT(std::get<3>(mean(at[k])), 400) << k << " draws something";
    // Both keys must exist before the lookups below, because indexing a map with an absent key
    // would add an entry at the origin.
    ASSERT_TRUE(at.count("turn/icon_hongbao_*") && at.count("NeedLoad/afbb_fcgl_09"));
    const auto [er, eg, eb, en] = mean(at["turn/icon_hongbao_*"]);
    const auto [gr, gg, gb, gn] = mean(at["NeedLoad/afbb_fcgl_09"]);
    // The sum of the three channel differences is compared, so the boxes may differ in a single
    // channel or a little in each.
    EXPECT_GT(std::abs(er - gr) + std::abs(eg - gg) + std::abs(eb - gb), 60)
        << "the red-envelope box and the gift box look clearly different";
    Assets::SetRoots(assets.string());
}

TEST_F(SceneRendererTest, WorldSpritesSortByLayerThenOrderThenSceneOrderUnderTheUI) {
    // The canvas has a background over the whole screen that would hide the world, so it is
    // switched off until the last check.
    canvas->SetActive(false);
    // The order of this list is the drawing order, so "Front" lies over "Default". The list is
    // static and is set back at the end of the test.
    Renderer::SetSortingLayers({"Default", "Front"});
    GameObject* camGo = GameObject::Create("camera");
    camGo->transform().SetLocalPosition({0, 0, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 6.4f;  // 100 pixels a world unit
    cam->isMainCamera = true;
    cam->backgroundColor = {0, 0, 0, 1};
    const std::string green = WriteSprite(assets, "World/green", kGreen, kGreen);
    const std::string split = WriteSprite(assets, "World/split", kRed, kGreen);
    // Each sprite is 0.8 units or 80 pixels wide, so those at x 0, 1 and 2 leave gaps of 20
    // pixels. Only the pairs placed at the same x overlap, and each pair settles one sorting rule.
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
    // Centred at pixel offset 100, it spans 60 to 140. The file has red on the left, so green at
    // 80 and red at 120 show that it was flipped.
    sprite(split, 1, "Default", 0)->flipX = true;

    out.Render(engine);
    EXPECT_TRUE(Near(At(out, -200, 0), kRed));
    EXPECT_TRUE(Near(At(out, 0, 0), kRed));
    EXPECT_TRUE(Near(At(out, 200, 0), kGreen));
    EXPECT_TRUE(Near(At(out, 100 - 20, 0), kGreen)) << "flipped: green on the left";
    EXPECT_TRUE(Near(At(out, 100 + 20, 0), kRed));
    EXPECT_TRUE(Near(At(out, 0, 200), kBlack)) << "the camera's background";
    EXPECT_EQ(out.scene().stats().sprites, 7);

    // With the canvas back, its blue background has to cover the centre, where the red sprite was
    // seen a moment ago.
    canvas->SetActive(true);
    EXPECT_TRUE(Near(Draw(0, 0), kBlue)) << "the UI draws over the world";
    Renderer::SetSortingLayers({"Default"});
}

// SDL's software triangle filler overflows on big triangles of big textures (a crash in SDL 2.26): the
// renderer cuts them up. A rotated full-screen picture and a big radial fill are such triangles.
TEST_F(SceneRendererTest, LargeRotatedAndRadialPicturesDrawInPieces) {
    // The picture is as large as the screen, red on the left and green on the right, so both the
    // texture and the triangles drawn from it are big.
    const std::string big = WriteSprite(assets, "UI/big", kRed, kGreen, 720, 1280);
    Image* turned = Sprite("turned", big, {0, 0}, {700, 1200});
    turned->gameObject()->transform().SetLocalEulerAngles({0, 0, 30});
    // The dial is far larger than its 10 x 10 holder, which has no mask and so does not clip it.
    // Coming later under the canvas, it is drawn over the turned picture.
    Image* dial = Sprite("dial", big, {0, 0}, {1400, 1400}, MakeRect("holder", canvas, {0, 0}, {10, 10}));
    dial->type = Image::Type::Filled;
    dial->fillOrigin = Image::Origin360Top;
    // A tenth of the circle is 36 degrees. The point (60, 500) lies about 7 degrees right of
    // straight up, inside the wedge, while (100, 0) lies at 90 degrees and still shows the turned
    // picture.
    dial->SetFillAmount(0.1f);  // a thin wedge up from the centre, right of the top

    out.Render(engine);
    EXPECT_GT(out.scene().stats().triangles, 6) << "cut into more triangles than the meshes have";
    EXPECT_TRUE(Near(At(out, -100, 0), kRed)) << "left half of the turned picture";
    EXPECT_TRUE(Near(At(out, 100, 0), kGreen));
    EXPECT_TRUE(Near(At(out, 60, 500), kGreen)) << "the wedge, over the picture's right half";
}

TEST_F(SceneRendererTest, TextCacheDropsUnusedSegmentsPastItsCapacity) {
    Text* counter = MakeRect("counter", canvas, {0, 0}, {300, 60})->AddComponent<Text>();
    // Each frame brings a text not seen before, so 20 are rendered in all. What stays in the cache
    // may exceed the capacity by one, room for the text in use, hence the limit of 4.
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
    // Two frames are drawn because a report made once a frame would appear twice in the log and
    // fail the count of 1.
    out.Render(engine);
    out.Render(engine);
    EXPECT_EQ(Log::Count("cannot open the font /nonexistent/font.ttf (setting render.font)"), 1u);
    EXPECT_EQ(out.scene().textCache().renderedCount(), 0u);
}

TEST_F(SceneRendererTest, ImmediateLabelsAreDrawnLastAtTheirScreenPixels) {
    // In pixels the cover is the top left 200 x 80 of the screen, just where the label goes.
    Sprite("cover", white, {-260, 600}, {200, 80});  // under the label: the label must win
    GUI::Clear();
    // Labels are placed in screen pixels from the top left corner, not in canvas units around the
    // centre. They sit in a static list, so it is cleared before and after.
    GUI::Label({"FPS:60.00", {0, 0}, 40, {1, 0, 0, 1}});
    out.Render(engine);
    int red = 0, elsewhere = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 720; ++x) {
            const Rgba p = out.Pixel(x, y);
            // Only strong red with little green and blue counts. The white cover fails on green
            // and the blue background on red, so what is left comes from the label.
            if (p.r < 200 || p.g > 80 || p.b > 80) continue;
            (x < 260 && y < 60 ? red : elsewhere) += 1;
        }
    EXPECT_GT(red, 100) << "the label's glyphs in red at the top left";
    EXPECT_EQ(elsewhere, 0);
    GUI::Clear();
}

namespace {

int Differences(const PixelImage& a, const PixelImage& b) {
    // A size mismatch gives -1, which fails both kinds of check made on the result: equal to 0,
    // and greater than 0.
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int n = 0;
    // Steps through the bytes one pixel of four at a time and compares the first three, so a
    // difference in alpha alone does not count.
    for (size_t i = 0; i < a.bytes().size(); i += 4)
        n += std::memcmp(&a.bytes()[i], &b.bytes()[i], 3) != 0 ? 1 : 0;
    return n;
}

// The output against a renderer drawing the engine's frame whole.
::testing::AssertionResult SameAsWhole(const OffscreenRenderer& out, Engine& engine) {
    // A new renderer has no earlier frame to build on and must draw everything, which makes its
    // output the reference. It draws the same engine, so the scene must not change between the two
    // renders.
    OffscreenRenderer whole(720, 1280);
    whole.Render(engine);
    const int n = Differences(out.Capture(), whole.Capture());
    if (n == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << n << " pixels differ from the whole frame's";
}

RectTransform* Rt(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}

}  // namespace

// The renderer redraws only what changed: after each kind of change the output must be, pixel for pixel,
// what a renderer drawing the frame whole gives, and must have changed.
TEST_F(SceneRendererTest, RedrawingWhatChangedGivesTheWholeFramesPixels) {
    Image* pic = Sprite("pic", red, {-200, 300});  // 16 pixels drawn at 100: a scaled picture
    Image* look = Sprite("look", "UI/btn_look", {150, 300}, {120, 80});
    Image* fill = MakeImage("fill", canvas, {-150, -100}, {200, 40});
    fill->color = {0, 1, 0, 1};
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.5f);
    GameObject* label = MakeRect("label", canvas, {150, -100}, {300, 60});
    Text* text = label->AddComponent<Text>();
    text->text = "侠客";
    text->fontSize = 36;
    text->color = {1, 1, 1, 1};
    GameObject* group = MakeRect("group", canvas, {0, 100}, {200, 100});
    CanvasGroup* alpha = group->AddComponent<CanvasGroup>();
    MakeImage("inGroup", group, {0, 0}, {200, 100})->color = {1, 1, 0, 1};
    // The white picture is also scaled up from 16 pixels and lies under the mover, which therefore
    // uncovers part of a scaled picture when it moves.
    Sprite("under", white, {0, -400}, {400, 300});
    Image* mover = MakeImage("mover", canvas, {-100, -400}, {40, 40});
    mover->color = {1, 0, 1, 1};

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up, since nothing is undone between cases: the look has to go before it can
    // come back, and the rotation acts on the look already recoloured. A new case goes where the
    // objects it uses are still shown.
    const Case cases[] = {
        {"a picture moves",
         [&] {
             Rt(pic)->anchoredPosition = {-120, 280};
         }},
        {"a look's colour",
         [&] {
             look->color = {0.2f, 0.9f, 0.2f, 1};
         }},
        {"a text", [&] { text->text = "侠客行"; }},
        {"a sprite", [&] { pic->sprite = white; }},
        {"an object goes", [&] { look->gameObject()->SetActive(false); }},
        {"an object comes back", [&] { look->gameObject()->SetActive(true); }},
        {"a fill amount", [&] { fill->SetFillAmount(0.9f); }},
        {"a group's alpha", [&] { alpha->alpha = 0.4f; }},
        {"a graphic disabled", [&] { pic->SetEnabled(false); }},
        {"a small image moves over a scaled picture",
         [&] {
             Rt(mover)->anchoredPosition = {60, -380};
         }},
        {"a scale",
         [&] {
             mover->gameObject()->transform().SetLocalScale({2, 2, 1});
         }},
        {"a rotation",
         [&] {
             look->gameObject()->transform().SetLocalEulerAngles({0, 0, 30});
         }},
    };
    // This first frame is drawn whole. Without it the first case would have nothing to build on
    // and would exceed the limit on redrawn pixels.
    out.Render(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelImage before = out.Capture();
        c.change();
        out.Render(engine);
        EXPECT_GT(out.scene().stats().redrawn, 0);
        // Half the screen is 460800 pixels. A case that touched more than that would fail even
        // with correct output.
        EXPECT_LT(out.scene().stats().redrawn, 720 * 1280 / 2) << "only the changed part is drawn again";
        OffscreenRenderer whole(720, 1280);
        whole.Render(engine);
        EXPECT_EQ(Differences(out.Capture(), whole.Capture()), 0);
        // Shows that the change could be seen at all; otherwise a renderer that ignored it could
        // match the reference for the wrong reason.
        EXPECT_GT(Differences(before, out.Capture()), 0);
    }
    // Nothing changed: nothing is drawn and the frame stays.
    const PixelImage last = out.Capture();
    out.Render(engine);
    EXPECT_EQ(out.scene().stats().redrawn, 0);
    EXPECT_EQ(Differences(last, out.Capture()), 0);
}

// World sprites moving over the camera's background, and the background's colour.
TEST_F(SceneRendererTest, RedrawingWhatChangedInTheWorldGivesTheWholeFramesPixels) {
    canvas->SetActive(false);
    GameObject* camGo = GameObject::Create("camera");
    camGo->transform().SetLocalPosition({0, 0, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 6.4f;
    cam->isMainCamera = true;
    cam->backgroundColor = {0.1f, 0.1f, 0.3f, 1};
    GameObject* go = GameObject::Create("sprite");
    go->transform().SetLocalScale({5, 5, 1});
    go->AddComponent<SpriteRenderer>()->sprite = red;

    out.Render(engine);
    const std::function<void()> changes[] = {
        [&] {
            // At 100 pixels a unit the sprite moves 150 pixels right and 50 up. It is only 80
            // wide, so its old place is uncovered completely and has to be filled with the
            // camera's background again.
            go->transform().SetLocalPosition({1.5f, 0.5f, 0});
        },
        [&] {
            // The background shows everywhere around the sprite, so this change reaches nearly the
            // whole output.
            cam->backgroundColor = {0.3f, 0.1f, 0.1f, 1};
        },
    };
    for (const auto& change : changes) {
        const PixelImage before = out.Capture();
        change();
        out.Render(engine);
        OffscreenRenderer whole(720, 1280);
        whole.Render(engine);
        EXPECT_EQ(Differences(out.Capture(), whole.Capture()), 0);
        EXPECT_GT(Differences(before, out.Capture()), 0);
    }
}

namespace {
// A standing figure (it bobs) on a cell, as the board shows one.
SkeletonGraphic* Figure(const std::filesystem::path& assets, GameObject* parent, Vector2 at) {
    const auto file = assets / "Resources" / "Animator" / "hero.json";
    std::filesystem::create_directories(file.parent_path());
    // Tests may place several figures; the first call writes the file and the later ones use it as
    // it is.
    if (!std::filesystem::exists(file)) std::ofstream(file) << skeleton_test::kHero;
    MakeImage("cell", parent, at, {150, 150})->color = {0.9f, 0.85f, 0.7f, 1};
    GameObject* go = MakeRect("figure", parent, at, {120, 140});
    // The object stays inactive while the component is added and given its data, so it first
    // becomes active with the skeleton in place. The animation state is used straight after that.
    go->SetActive(false);
    auto* figure = go->AddComponent<SkeletonGraphic>();
    figure->skeletonDataAsset = SkeletonData::Load("Animator/hero");
    go->SetActive(true);
    figure->state()->SetAnimation(0, "Stand", true);
    return figure;
}

// A change to the scene, then frames in which `everyFrame` runs before each.
struct Step {
    const char* what;
    std::function<void()> change;
    // Steps that only make one change leave this out and get an empty function, so the player can
    // call it without a check.
    std::function<void()> everyFrame = [] {};
};

// Plays each step for 40 frames (enough for a piece to count as changing and to settle again), each frame
// drawn as the whole frame would be. The most pieces the texture gave, by step.
std::vector<int> PlaySteps(Engine& engine, OffscreenRenderer& out, const std::vector<Step>& steps) {
    // One entry is added for each step started. A failure ends the play at once, so the result can
    // be shorter than the list of steps, and callers should not index it unchecked. The two traces
    // name the step and frame that failed.
    std::vector<int> most;
    out.Render(engine);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        most.push_back(0);
        for (int frame = 0; frame < 40; ++frame) {
            SCOPED_TRACE(frame);
            // The order matters: the step moves its objects, the engine advances a sixtieth of a
            // second, and only then is the frame drawn. The comparison renders the same state once
            // more without advancing it.
            step.everyFrame();
            engine.RunFrames(1, 1.0 / 60);
            out.Render(engine);
            // Keeps the highest count of the 40 frames, because the number drops whenever a piece
            // changes and rises again once it has settled.
            most.back() = std::max(most.back(), out.scene().stats().under);
            EXPECT_TRUE(SameAsWhole(out, engine));
            if (::testing::Test::HasFailure()) return most;
        }
    }
    return most;
}
}  // namespace

// A figure's parts that move are drawn again, not its shadow and label or what lies around it.
TEST_F(SceneRendererTest, AStandingFigureRedrawsOnlyItsMovingParts) {
    SkeletonGraphic* figure = Figure(assets, canvas, {-100, 0});
    ASSERT_NE(figure->skeletonDataAsset, nullptr);
    // The first frame is drawn whole and is left out of the maximum taken below.
    out.Render(engine);
    int most = 0;
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE(frame);
        engine.RunFrames(1, 1.0 / 60);
        out.Render(engine);
        most = std::max(most, out.scene().stats().redrawn);
        ASSERT_TRUE(SameAsWhole(out, engine));
    }
    EXPECT_GT(most, 0) << "it moves";
    // The rectangle is 120 x 140, so the limit is 8400 pixels. The lower bound above guards
    // against a figure that stands still and would meet this limit without moving.
    EXPECT_LT(most, 120 * 140 / 2) << "less than half its rectangle";
}

// Flat meshes of upright one-colour quads are drawn as rectangles, in either index order; a quad whose
// colours differ or that stands on a corner stays triangles.
TEST_F(SceneRendererTest, FlatQuadsDrawAsRectanglesOnlyWhereTheyAreOne) {
    const Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    Image* quads = MakeImage("quads", canvas, {0, 300}, {200, 100});
    quads->meshHook = [&](const Graphic&, UIMesh& m) {
        // The quads cover x -100 to -20 and 20 to 100, leaving 40 units between them. A renderer
        // that merged them into one rectangle would paint the point at 0 green.
        for (float x0 : {-100.f, 20.f}) {  // side by side, a gap between them
            const int a = m.AddVert({x0, -50, 0}, green, {0, 0}), b = m.AddVert({x0, 50, 0}, green, {0, 1}),
                      d = m.AddVert({x0 + 80, 50, 0}, green, {1, 1}),
                      e = m.AddVert({x0 + 80, -50, 0}, green, {1, 0});
            m.AddTriangle(a, b, d);
            // The second triangle has the same corners and the same winding in both quads; only
            // the index it starts from differs. Both forms have to be recognised.
            if (x0 < 0)
                m.AddTriangle(a, d, e);
            else
                m.AddTriangle(d, e, a);
        }
    };
    Image* shaded = MakeImage("shaded", canvas, {0, 0}, {200, 100});
    shaded->meshHook = [&](const Graphic&, UIMesh& m) {
        // The left corners are red and the right ones green. Blended, the middle has about 128 of
        // each; drawn as a rectangle of one colour it would lack red or green and fail the check
        // for more than 60 of both.
        const int a = m.AddVert({-100, -50, 0}, red, {0, 0}), b = m.AddVert({-100, 50, 0}, red, {0, 1}),
                  d = m.AddVert({100, 50, 0}, green, {1, 1}), e = m.AddVert({100, -50, 0}, green, {1, 0});
        m.AddTriangle(a, b, d);
        m.AddTriangle(a, d, e);
    };
    Image* diamond = MakeImage("diamond", canvas, {0, -300}, {200, 200});
    diamond->meshHook = [&](const Graphic&, UIMesh& m) {
        // The corners are the midpoints of the box's sides. The point (90, -210) is 90 from the
        // centre along both axes, inside the box of 100 but outside the diamond, where the two
        // distances sum to at most 100.
        const int a = m.AddVert({0, -100, 0}, green, {0, 0}), b = m.AddVert({-100, 0, 0}, green, {0, 1}),
                  d = m.AddVert({0, 100, 0}, green, {1, 1}), e = m.AddVert({100, 0, 0}, green, {1, 0});
        m.AddTriangle(a, b, d);
        m.AddTriangle(a, d, e);
    };
    out.Render(engine);
    EXPECT_TRUE(Near(At(out, -60, 300), kGreen));
    EXPECT_TRUE(Near(At(out, 0, 300), kBlue)) << "between the quads";
    EXPECT_TRUE(Near(At(out, 60, 300), kGreen));
    const Rgba middle = At(out, 0, 0);
    EXPECT_TRUE(middle.r > 60 && middle.g > 60)
        << "shaded from red to green: " << int(middle.r) << "," << int(middle.g);
    EXPECT_TRUE(Near(At(out, 0, -300), kGreen));
    EXPECT_TRUE(Near(At(out, 90, -210), kBlue)) << "the diamond's box corner";
}

// What lies below a figure that keeps moving is kept drawn in a texture; changes below it, above it, and
// the figure stopping must still give the whole frame's pixels.
TEST_F(SceneRendererTest, WhatLiesBelowAMovingFigureIsKeptAndStillFollowsItsChanges) {
    Image* below = Sprite("below", red, {-200, 0}, {100, 100});  // a scaled picture, under the figure
    GameObject* later = MakeImage("later", canvas, {-150, 40}, {60, 60})->gameObject();
    // Created before the figure, so it lies below it even though it is shown only in a later step.
    later->SetActive(false);
    SkeletonGraphic* figure = Figure(assets, canvas, {-100, 0});
    Image* over = MakeImage("over", canvas, {-60, 30}, {40, 40});
    // Half transparent, so wrong pixels of the figure below would show through it.
    over->color = {1, 0, 1, 0.5f};

    const std::vector<Step> steps{
        {"the figure stands", [] {}},
        {"a picture below changes",
         [&] {
             below->color = {0.5f, 1, 0.5f, 1};
         }},
        {"a picture below moves under the figure",
         [&] {
             Rt(below)->anchoredPosition = {-120, 10};
         }},
        {"an object below comes", [&] { later->SetActive(true); }},
        {"an object below goes", [&] { below->gameObject()->SetActive(false); }},
        {"an object above changes",
         [&] {
             over->color = {0, 1, 1, 0.7f};
         }},
        {"the figure goes", [&] { figure->gameObject()->SetActive(false); }},
        {"the figure comes back", [&] { figure->gameObject()->SetActive(true); }},
    };
    // The steps build on one another: the picture that goes has been recoloured and moved under
    // the figure by then, so removing it uncovers pixels at its new place.
    const std::vector<int> most = PlaySteps(engine, out, steps);
    EXPECT_GT(*std::max_element(most.begin(), most.end()), 2)
        << "the background and the pictures below the figure come from the texture";
}

// Pieces above a moving figure come from the texture too, outside the zone the figure moves in: one beside
// it, a shade over it (the guide's dimmed page), a board under a figure that overlaps another
// figure's zone by a strip. Changes to them, pieces moving into a zone and the figure walking off must
// still give the whole frame's pixels.
TEST_F(SceneRendererTest, PiecesAboveAMovingFigureComeFromTheTextureOutsideItsZone) {
    SkeletonGraphic* high = Figure(assets, canvas, {-100, 300});
    // The board's top edge is at y 250 and the high figure's rectangle starts at 300 - 70 = 230,
    // so the two overlap in a strip 20 high. The board comes later and covers the figure there.
    Image* board = MakeImage("board", canvas, {0, 0}, {600, 500});  // its top edge under the high figure
    board->color = {0.3f, 0.6f, 0.3f, 1};
    SkeletonGraphic* figure = Figure(assets, canvas, {-100, 0});
    Image* aside = Sprite("aside", white, {200, -400}, {80, 80});
    Image* slider = MakeImage("slider", canvas, {100, -40}, {30, 30});  // under the shade
    slider->color = {1, 0.5f, 0, 1};
    // The shade covers y -300 to 100, which takes in the lower figure, its cell and the slider. It
    // is half transparent, so it must be blended anew wherever something below it moves.
    Image* shade = MakeImage("shade", canvas, {0, -100}, {720, 400});  // over the whole figure
    shade->color = {0, 0, 0, 0.5f};
    Image* scaled = Sprite("scaled", red, {200, 100}, {70, 50});

    const std::vector<Step> steps{
        {"the figures stand", [] {}},
        {"a piece beside the figure changes",
         [&] {
             aside->color = {1, 1, 0, 1};
         }},
        {"the shade over the figure changes",
         [&] {
             shade->color = {0.2f, 0, 0, 0.6f};
         }},
        {"the board below one figure and over another's strip changes",
         [&] {
             board->color = {0.5f, 0.3f, 0.3f, 1};
         }},
        {"a piece moves into the figure's zone",
         [&] {
             Rt(aside)->anchoredPosition = {-110, 20};
         }},
        {"a scaled picture moves over the figure",
         [&] {
             Rt(scaled)->anchoredPosition = {-90, -10};
         }},
        {"a picture under the shade slides a pixel a frame (its zone grows by strips)", [] {},
         [&] {
             Rt(slider)->anchoredPosition += Vector2{1, 0};
         }},
        {"the figure walks off",
         [&] {
             Rt(figure)->anchoredPosition = {150, 400};
         }},
        {"the high figure goes", [&] { high->gameObject()->SetActive(false); }},
    };
    // The slider advances one pixel in each of the 40 frames of its step, so it ends 40 units
    // further right, still under the shade.
    const std::vector<int> most = PlaySteps(engine, out, steps);
    // The background, two cells, the board, the piece beside, the shade, the scaled picture and the slider.
    ASSERT_FALSE(most.empty());
    // Only the first step is held to a number, because nothing but the figures moves in it. In the
    // later steps the pixels are what counts.
    EXPECT_GE(most[0], 8) << "every piece but the two figures comes from the texture";
}

// A picture that zooms (a new size every frame, as the battle's camera does) is drawn scaled straight
// instead of getting a copy at each size, which held hundreds of megabytes after a few seconds; once it
// keeps one size it is copied again, and the output is the whole frame's.
TEST_F(SceneRendererTest, AZoomingPictureGetsNoScaledCopyPerFrame) {
    // Two halves of an odd width: scaled straight and from a copy, their edge falls on other pixels.
    Image* zoom = Sprite("zoom", WriteSprite(assets, "UI/halves", kRed, kWhite, 15, 7), {0, 0}, {100, 100});
    out.Render(engine);
    int most = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        // Both sides grow every frame, from 107 x 109 to 520 x 640, so no size comes twice and the
        // picture stays within the screen.
        Rt(zoom)->sizeDelta = {100.f + 7 * float(frame), 100.f + 9 * float(frame)};
        engine.RunFrames(1, 1.0 / 60);
        out.Render(engine);
        most = std::max(most, out.scene().stats().preScaled);
    }
    EXPECT_LE(most, 3) << "only the sizes seen before it counted as a zoom";
    // Taken as the base for the last check: holding the size for three more frames must add
    // exactly one copy.
    const int during = out.scene().stats().preScaled;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        engine.RunFrames(1, 1.0 / 60);
        out.Render(engine);
        // The comparison has to hold in the first frame after the zoom as well, before it is
        // certain that the size will stay.
        EXPECT_TRUE(SameAsWhole(out, engine));
    }
    EXPECT_EQ(out.scene().stats().preScaled, during + 1) << "the size it stopped at is copied";
}

// A figure that faces left is drawn mirrored, its kind's label over its head is not: the label's pixels are
// those of the same figure facing right, not their mirror image.
TEST_F(SceneRendererTest, AMirroredFigureKeepsItsLabelReadable) {
    canvas->SetActive(false);
    const auto file = assets / "Resources" / "Animator" / "hero.json";
    std::filesystem::create_directories(file.parent_path());
    // Both figures load this file, so it is written once before either is created.
    std::ofstream(file) << skeleton_test::kHero;
    GameObject* camGo = GameObject::Create("camera");
    camGo->transform().SetLocalPosition({0, 0, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 6.4f;  // 100 pixels a unit
    cam->isMainCamera = true;
    cam->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    auto figure = [&](const char* name, float x, float facing) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetLocalPosition({x, -1, 0});
        // A scale of -1 along x mirrors the whole object, and a label drawn with it would be
        // mirrored too unless it is turned back.
        go->transform().SetLocalScale({facing, 1, 1});
        go->SetActive(false);
        auto* f = go->AddComponent<SkeletonAnimation>();
        // At 100 pixels a unit the figure is 200 x 260 pixels. It stands at y -1, so its foot is
        // at pixel row 740.
        f->drawSize = {2, 2.6f};
        f->skeletonDataAsset = SkeletonData::Load("Animator/hero");
        go->SetActive(true);
    };
    figure("right", -2, 1);
    figure("left", 2, -1);
    out.Render(engine);
    // The label's band: 0.76 to 0.96 of the figure's height above its foot, its width around its middle.
    auto band = [&](int centreX, bool mirror) {
        std::vector<Rgba> px;
        // A height of 2.6 units makes one percent 2.6 pixels: 96 percent is 249 and 76 percent
        // 197, so the band runs from row 491 up to but not including 543.
        for (int y = 640 + 100 - int(2.6f * 96); y < 640 + 100 - int(2.6f * 76); ++y)
            for (int dx = -100; dx < 100; ++dx) px.push_back(out.Pixel(centreX + (mirror ? -dx - 1 : dx), y));
        // Mirrored reading takes the same 200 columns in reverse: dx -100 reads offset 99, and dx
        // 99 reads -100. The extra 1 keeps both readings on the same columns.
        return px;
    };
    const std::vector<Rgba> right = band(360 - 200, false);
    int lit = 0;
    for (const Rgba& p : right) lit += p.r > 200 && p.g > 200 && p.b > 200;
    // Two empty bands would be equal as well, so the label must be seen before the comparison
    // means anything.
    ASSERT_GT(lit, 20) << "the label shows";
    EXPECT_EQ(band(360 + 200, false), right);
    // Had the label been mirrored with its figure, reading it backwards would give the right
    // figure's pixels.
    EXPECT_NE(band(360 + 200, true), right);
}
