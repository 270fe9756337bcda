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

namespace {}  // namespace

TEST(RenderViewport, FitsTheScreenCentredAndMapsPointsBothWays) {
    const RenderViewport half = RenderViewport::Fit(720, 1280, 360, 640);
    EXPECT_FLOAT_EQ(half.scale, 0.5f);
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
    EXPECT_FLOAT_EQ(wide.ToOutput({0, 0}).x, 40);
}

TEST(DesktopWindow, RefusesToOpenWithoutADisplay) {
    EnvScope display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(DesktopWindow::Open("t", 72, 128, error), nullptr);
    EXPECT_NE(error.find("xvfb-run"), std::string::npos) << error;
}

TEST(DesktopWindow, DrawsTheSceneScaledToTheWindow) {
    // The offscreen driver stands in for a display; its GL path leaks inside Mesa (LeakSanitizer), so these
    // windows use the software renderer.
    EnvScope driver("SDL_VIDEODRIVER", "offscreen"), render("SDL_RENDER_DRIVER", "software"),
        framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    Engine engine;
    Screen::SetSize(720, 1280);
    GameObject* canvas = uitest::MakeCanvas();
    uitest::MakeImage("bg", canvas, {0, 0}, {720, 1280})->color = {0, 0, 1, 1};
    uitest::MakeImage("red", canvas, {-180, 320}, {360, 640})->color = {1, 0, 0,
                                                                        1};  // the upper left quarter
    std::string error;
    auto window = DesktopWindow::Open("t", 360, 640, error);
    ASSERT_NE(window, nullptr) << error;
    window->Draw(engine);
    PixelImage frame;
    ASSERT_TRUE(window->ReadFrame(frame, error)) << error;
    ASSERT_EQ(frame.width(), 360);
    EXPECT_TRUE(rendertest::Near(frame.At(90, 160), rendertest::kRed)) << window->rendererName();
    EXPECT_TRUE(rendertest::Near(frame.At(270, 160), rendertest::kBlue));
    EXPECT_TRUE(rendertest::Near(frame.At(90, 480), rendertest::kBlue));
    window->Present();
}

TEST(DesktopWindow, MousePressesBecomeScreenPointsWithYUpAndEscapeIsBack) {
    // The offscreen driver stands in for a display; its GL path leaks inside Mesa (LeakSanitizer), so these
    // windows use the software renderer.
    EnvScope driver("SDL_VIDEODRIVER", "offscreen"), render("SDL_RENDER_DRIVER", "software"),
        framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    Screen::SetSize(720, 1280);
    std::string error;
    auto window =
        DesktopWindow::Open("t", 360, 640, error);  // half size: a window pixel is two screen pixels
    ASSERT_NE(window, nullptr) << error;
    WindowEvent ev;
    while (window->Poll(ev)) {
    }
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 90;
    e.button.y = 40;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.x = 300;
    e.button.y = 600;
    push(e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    push(k);

    ASSERT_TRUE(window->Poll(ev));
    EXPECT_EQ(ev.kind, WindowEvent::PointerDown);
    EXPECT_NEAR(ev.screen.x, 181, 0.01);
    EXPECT_NEAR(ev.screen.y, 1280 - 81, 0.01) << "near the window's top: high on the screen";
    ASSERT_TRUE(window->Poll(ev));
    EXPECT_EQ(ev.kind, WindowEvent::PointerUp);
    EXPECT_NEAR(ev.screen.x, 601, 0.01);
    EXPECT_NEAR(ev.screen.y, 1280 - 1201, 0.01);
    ASSERT_TRUE(window->Poll(ev));
    EXPECT_EQ(ev.kind, WindowEvent::Back);
}
