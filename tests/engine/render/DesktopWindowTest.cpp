/*
 * Checks how `DesktopWindow` picks its size, draws a scene, reads it back and turns SDL events
 * into `WindowEvent`s, and how `RenderViewport` maps between output pixels and the game screen.
 * The sizing, renderer name and viewport tests are plain calculations; the drawing and input tests
 * open a window on SDL's offscreen driver, whose settings must be in the environment before
 * `Open`. Input goes through SDL's own queue: a test empties it, pushes raw events, then polls
 * them back in the same order. `Screen` is shared static state, so the tests that rely on its size
 * set it themselves.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "RenderTestScene.h"
#include "engine/Engine.h"
#include "engine/render/DesktopWindow.h"
#include "engine/ui/UITestScene.h"
#include "support/EnvScope.h"

using namespace engine;

namespace {
// The offscreen driver stands in for a display (of 1024 x 768); its GL path leaks inside Mesa
// (LeakSanitizer), so these windows use the software renderer.
struct OffscreenDisplay {
    // Tests declare this first, so it is in place when `Open` runs and, as locals are destroyed in
    // reverse order, outlives the window.
    EnvScope driver{"SDL_VIDEODRIVER", "offscreen"}, render{"SDL_RENDER_DRIVER", "software"},
        framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
};
// A blue screen-sized canvas.
GameObject* BlueCanvas() {
    Screen::SetSize(720, 1280);
    GameObject* canvas = uitest::MakeCanvas();
    // Positions count from the canvas centre with y up, so an image at {0, 0} of the full size
    // covers -360 to 360 across and -640 to 640 upwards.
    uitest::MakeImage("bg", canvas, {0, 0}, {720, 1280})->color = {0, 0, 1, 1};
    return canvas;
}
// Events already queued (the window's own) are read and dropped.
void Drain(DesktopWindow& window) {
    // Without this, a test's first `Poll` could return an event from opening the window instead of
    // the one it pushed.
    WindowEvent ev;
    while (window.Poll(ev)) {
    }
}
void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    // `SDL_PushEvent` returns 1 when the event was queued, 0 when it was filtered out and a
    // negative number on error. A failed ASSERT leaves only this helper; the calling test carries
    // on.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}
}  // namespace

TEST(DesktopWindow, FitSizeKeepsTheAspectInsideTheUsableArea) {
    // The smaller of the two area-to-window ratios decides, capped at 1, and fractions are
    // dropped: 720 * 1080 / 1280 = 607.5 gives 607, and 1280 * 500 / 720 = 888.9 gives 888. In the
    // 1 x 1 area the width would drop to 0, but a side stays at least 1.
    const struct {
        int w, h, areaW, areaH;
        WindowSize want;
    } cases[] = {
        {720, 1280, 1920, 1080, {607, 1080}},  // a 1080-pixel-high display: the height decides
        {720, 1280, 1920, 1050, {590, 1050}},  // less a panel
        {720, 1280, 500, 2000, {500, 888}},    // a narrow area: the width decides
        {720, 1280, 2560, 1440, {720, 1280}},  // fits: never enlarged
        {720, 1280, 720, 1280, {720, 1280}},
        {1280, 720, 1024, 768, {1024, 576}},
        {720, 1280, 0, 0, {720, 1280}},  // area unknown
        {720, 1280, 1, 1, {1, 1}},
    };
    for (const auto& c : cases) {
        const WindowSize got = DesktopWindow::FitSize(c.w, c.h, c.areaW, c.areaH);
        EXPECT_EQ(got, c.want) << c.w << "x" << c.h << " in " << c.areaW << "x" << c.areaH << ": "
                               << got.width << "x" << got.height;
        // Taking the larger of area and request lets the row with the unknown area of 0 x 0 pass
        // with its unchanged size.
        EXPECT_TRUE(got.width <= std::max(c.areaW, c.w) && got.height <= std::max(c.areaH, c.h));
    }
}

TEST(DesktopWindow, TellsGlDrawnByTheCpuFromGlOnAGraphicsCard) {
    for (const char* cpu :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast"})
        EXPECT_TRUE(DesktopWindow::IsSoftwareRasteriser(cpu)) << cpu;
    // The AMD name contains "LLVM" as well, so that word alone must not mark a renderer as
    // software.
    for (const char* card : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
                             "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", ""})
        EXPECT_FALSE(DesktopWindow::IsSoftwareRasteriser(card)) << card;
}

TEST(RenderViewport, FitsTheScreenCentredAndMapsPointsBothWays) {
    const RenderViewport half = RenderViewport::Fit(720, 1280, 360, 640);
    EXPECT_FLOAT_EQ(half.scale, 0.5f);
    // The height allows a scale of 1 and the width 800 / 720 = 1.11; the smaller wins, and the 80
    // spare pixels are split into 40 on each side.
    const RenderViewport wide = RenderViewport::Fit(720, 1280, 800, 1280);
    EXPECT_FLOAT_EQ(wide.scale, 1);
    EXPECT_FLOAT_EQ(wide.offsetX, 40);
    EXPECT_FLOAT_EQ(wide.offsetY, 0);
    // The output's top left is the screen's top left: y flips.
    const Vector2 corner = half.ToScreen({0, 0});
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 1280);
    const Vector2 p = wide.ToScreen(wide.ToOutput({100, 200}));
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 200);
    // The round trip above would also hold if both directions left out the offset; this pins it in
    // one direction.
    EXPECT_FLOAT_EQ(wide.ToOutput({0, 0}).x, 40);
}

TEST(DesktopWindow, RefusesToOpenWithoutADisplay) {
    EnvScope display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    // Failure comes back as a null window plus an error text, which has to mention `xvfb-run`, the
    // tool that runs a program under a virtual X display.
    EXPECT_EQ(DesktopWindow::Open("t", 72, 128, error), nullptr);
    EXPECT_NE(error.find("xvfb-run"), std::string::npos) << error;
}

TEST(DesktopWindow, DrawsTheSceneScaledToTheWindow) {
    OffscreenDisplay display;
    Engine engine;
    GameObject* canvas = BlueCanvas();
    // Centred at (-180, 320), it spans -360 to 0 across and 0 to 640 upwards.
    uitest::MakeImage("red", canvas, {-180, 320}, {360, 640})->color = {1, 0, 0,
                                                                        1};  // the upper left quarter
    std::string error;
    auto window = DesktopWindow::Open("t", 360, 640, error);
    ASSERT_NE(window, nullptr) << error;
    window->Draw(engine);
    // The frame is read before `Present`, because SDL treats the back buffer as invalid once it
    // has been presented.
    PixelImage frame;
    ASSERT_TRUE(window->ReadFrame(frame, error)) << error;
    ASSERT_EQ(frame.width(), 360);
    // The samples are centres of 180 x 320 quarters, with rows counted from the top. Blue at (270,
    // 160) rules out a left-right mirror, blue at (90, 480) an upside-down frame.
    EXPECT_TRUE(rendertest::Near(frame.At(90, 160), rendertest::kRed)) << window->rendererName();
    EXPECT_TRUE(rendertest::Near(frame.At(270, 160), rendertest::kBlue));
    EXPECT_TRUE(rendertest::Near(frame.At(90, 480), rendertest::kBlue));
    window->Present();
}

TEST(DesktopWindow, ATooTallWindowOpensFittedAndPointersMapToTheGameScreen) {
    OffscreenDisplay display;
    Engine engine;
    GameObject* canvas = BlueCanvas();
    // Spans -360 to -320 across and 600 to 640 upwards. At the window's scale of 0.6 it is 24
    // pixels wide and high, so the sample at (5, 5) falls inside it and the one at (40, 40)
    // outside.
    uitest::MakeImage("corner", canvas, {-340, 620}, {40, 40})->color = {1, 0, 0, 1};  // the top-left corner
    std::string error;
    auto window = DesktopWindow::Open("t", 720, 1280, error);
    ASSERT_NE(window, nullptr) << error;
    const WindowSize area = window->usableArea();
    // The fixed numbers below depend on this area: 768 / 1280 = 0.6 is the scale, and 720 * 0.6 =
    // 432 the width.
    ASSERT_EQ(area, (WindowSize{1024, 768}));
    EXPECT_EQ(window->size(), DesktopWindow::FitSize(720, 1280, area.width, area.height));
    EXPECT_EQ(window->size(), (WindowSize{432, 768}));
    EXPECT_EQ(Screen::width(), 720) << "the game keeps its screen";
    EXPECT_FLOAT_EQ(window->viewport().scale, 0.6f);

    window->Draw(engine);
    PixelImage frame;
    ASSERT_TRUE(window->ReadFrame(frame, error)) << error;
    EXPECT_EQ(frame.width(), 432);
    EXPECT_TRUE(rendertest::Near(frame.At(5, 5), rendertest::kRed)) << "the game's corner in the window's";
    EXPECT_TRUE(rendertest::Near(frame.At(40, 40), rendertest::kBlue));

    Drain(*window);
    // A press counts at the middle of its pixel, hence the added 0.5 before dividing by the scale.
    // For (216, 384) that is 216.5 / 0.6 = 360.83 across and 1280 - 384.5 / 0.6 = 639.17 up.
    const struct {
        int x, y;
        Vector2 screen;
    } points[] = {
        {0, 0, {0.5f / 0.6f, 1280 - 0.5f / 0.6f}},
        {216, 384, {216.5f / 0.6f, 1280 - 384.5f / 0.6f}},  // the middle
        {431, 767, {431.5f / 0.6f, 1280 - 767.5f / 0.6f}},
    };
    for (const auto& p : points) {
        PushButton(SDL_MOUSEBUTTONDOWN, p.x, p.y);
        PushButton(SDL_MOUSEBUTTONUP, p.x, p.y);
    }
    // All six events were queued before the first is read, so this also checks that down and up
    // come out in order, point by point.
    for (const auto& p : points)
        for (auto kind : {WindowEvent::PointerDown, WindowEvent::PointerUp}) {
            WindowEvent ev;
            ASSERT_TRUE(window->Poll(ev));
            EXPECT_EQ(ev.kind, kind);
            EXPECT_NEAR(ev.screen.x, p.screen.x, 0.01) << p.x << "," << p.y;
            EXPECT_NEAR(ev.screen.y, p.screen.y, 0.01) << p.x << "," << p.y;
        }
}

TEST(DesktopWindow, MousePressesBecomeScreenPointsWithYUpAndEscapeIsBack) {
    OffscreenDisplay display;
    Screen::SetSize(720, 1280);
    std::string error;
    auto window =
        DesktopWindow::Open("t", 360, 640, error);  // half size: a window pixel is two screen pixels
    ASSERT_NE(window, nullptr) << error;
    WindowEvent ev;
    while (window->Poll(ev)) {
    }
    // SDL copies the event into its queue, so the caller may change and push the same variable
    // again.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 90;
    e.button.y = 40;
    push(e);
    // Only the type and position change; the left button set for the press still applies to the
    // release.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.x = 300;
    e.button.y = 600;
    push(e);
    // `SDL_Event` is a union, so the key event starts from a zeroed one rather than over the mouse
    // fields.
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    push(k);

    ASSERT_TRUE(window->Poll(ev));
    EXPECT_EQ(ev.kind, WindowEvent::PointerDown);
    // Pixel middle times two: (90 + 0.5) * 2 = 181, and (40 + 0.5) * 2 = 81 down from the top,
    // which is 1199 with y up.
    EXPECT_NEAR(ev.screen.x, 181, 0.01);
    EXPECT_NEAR(ev.screen.y, 1280 - 81, 0.01) << "near the window's top: high on the screen";
    ASSERT_TRUE(window->Poll(ev));
    EXPECT_EQ(ev.kind, WindowEvent::PointerUp);
    EXPECT_NEAR(ev.screen.x, 601, 0.01);
    EXPECT_NEAR(ev.screen.y, 1280 - 1201, 0.01);
    ASSERT_TRUE(window->Poll(ev));
    EXPECT_EQ(ev.kind, WindowEvent::Back);
}
