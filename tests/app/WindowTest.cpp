/*
 * Runs the desktop window's loop and its step logic on booted games, without needing a real
 * display. One test goes through RunWindow for a fixed number of frames and inspects the saved
 * picture, one expects it to fail when there is no display, and one feeds events straight into
 * WindowSteps. Each test gives its game a folder of its own and destroys the game before removing
 * that folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Window.h"
#include "engine/Time.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EnvScope.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/ListenGameRunState.h"

namespace {

// Takes the options by value, so the host and save folder set here do not reach the caller's copy.
std::unique_ptr<app::Game> Boot(const std::filesystem::path& dir, app::Options o) {
    o.host = "scripted";
    o.saveDir = (dir / "save").string();
    auto game = std::make_unique<app::Game>(o);
    std::string error;
    // A fatal assertion cannot be used in a function that returns a value: a failed boot is
    // recorded and the game is still handed back.
    EXPECT_TRUE(game->Boot(error)) << error;
    return game;
}

}  // namespace

TEST(Window, RunsFramesAndSavesTheWindowFrameScaledToTheWindow) {
    // The offscreen driver stands in for a display; its GL path leaks inside Mesa (LeakSanitizer), so these
    // windows use the software renderer.
    EnvScope driver("SDL_VIDEODRIVER", "offscreen"), render("SDL_RENDER_DRIVER", "software"),
        framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0"), audio("SDL_AUDIODRIVER", "dummy");
    const auto dir = std::filesystem::temp_directory_path() / ("xiake-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::Options o;
    // Half the 720 x 1280 screen in each direction, so the saved picture shows whether the frame
    // was scaled.
    o.windowW = 360;
    o.windowH = 640;
    // Ends the loop: RunWindow returns after three frames, and no quit event is needed.
    o.windowFrames = 3;
    o.windowScreenshot = (dir / "win.png").string();
    auto game = Boot(dir, o);
    engine::GameObject* top = engine::GameObject::Create("testCanvas");
    top->AddComponent<engine::RectTransform>();
    // On top of the game's pages, so the green block covers whatever they draw.
    top->AddComponent<engine::Canvas>()->sortingOrder = 30000;
    engine::GameObject* block = engine::GameObject::Create("block", top);
    auto* rt = block->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {720, 1280};
    block->AddComponent<engine::Image>()->color = {0, 1, 0, 1};

    const int64_t before = engine::Time::frameCount();
    std::string error;
    ASSERT_EQ(app::RunWindow(*game, error), 0) << error;
    EXPECT_EQ(engine::Time::frameCount() - before, 3);
    engine::PixelImage shot;
    ASSERT_TRUE(engine::PixelImage::Load(o.windowScreenshot, shot, error)) << error;
    EXPECT_EQ(shot.width(), 360) << "the window's size, not the screen's";
    // The middle of the 360 x 640 picture; the block fills the screen, so scaling has no other
    // colour to blend in here.
    EXPECT_EQ(shot.At(180, 320), (engine::Rgba{0, 255, 0, 255}));
    game.reset();
    std::filesystem::remove_all(dir);
}

TEST(Window, WithoutADisplayFailsWithAClearMessage) {
    // Unlike the first test, no driver is named, so there is nothing to stand in for the missing
    // display.
    EnvScope display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    const auto dir =
        std::filesystem::temp_directory_path() / ("xiake-nowindow-" + std::to_string(::getpid()));
    auto game = Boot(dir, app::Options{});
    std::string error;
    EXPECT_EQ(app::RunWindow(*game, error), 1);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    game.reset();
    std::filesystem::remove_all(dir);
}

// The window's step logic fed with the window's events: a minimised window runs no game frame, so its game
// clock, its game time and its frame count stand still until it is restored, and the time it spent
// minimised is not made up.
TEST(Window, AMinimisedWindowsClockStandsStillUntilItIsRestored) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("xiake-minimised-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::Options o;
    o.headless = true;  // the time request is answered within its frame
    auto game = Boot(dir, o);
    // Needs only the game and no window, so time and events can be fed in by hand.
    app::WindowSteps steps(*game);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(steps.Step(1.0 / 60));
    // The clock must be running before the pause, or its standing still below would prove nothing.
    ASSERT_TRUE(GameClock::ServerTimeSuccess);
    const std::string clock = GameClock::ClockText();
    const int64_t frames = engine::Time::frameCount();
    const double time = engine::Time::time();

    ASSERT_TRUE(steps.Handle({engine::WindowEvent::Paused, {}}));
    EXPECT_TRUE(steps.paused());
    EXPECT_FALSE(ListenGameRunState::GameStatue_RunForward) << "the game was told of the pause";
    // Ten seconds' worth of steps. False means that no game frame was run, though the window
    // itself goes on.
    for (int i = 0; i < 600; ++i) EXPECT_FALSE(steps.Step(1.0 / 60));
    EXPECT_TRUE(steps.Handle({engine::WindowEvent::Paused, {}})) << "minimised twice: still one pause";
    EXPECT_EQ(GameClock::ClockText(), clock);
    EXPECT_EQ(engine::Time::frameCount(), frames);
    // An exact comparison of doubles is right here: with no frame run, nothing may have been added
    // to the time.
    EXPECT_EQ(engine::Time::time(), time);

    ASSERT_TRUE(steps.Handle({engine::WindowEvent::Resumed, {}}));
    EXPECT_TRUE(ListenGameRunState::GameStatue_RunForward);
    // One step reports 30 s at once. It must add exactly one frame and at most 0.1 s of game time;
    // the 1e-9 below only allows for rounding.
    EXPECT_TRUE(steps.Step(30.0)) << "a long real gap counts as one short frame";
    EXPECT_EQ(engine::Time::frameCount(), frames + 1);
    EXPECT_LE(engine::Time::time() - time, 0.1 + 1e-9);
    // About one more second of game time, enough to change a clock text that shows seconds.
    for (int i = 0; i < 60; ++i) steps.Step(1.0 / 60);
    EXPECT_NE(GameClock::ClockText(), clock) << "restored, the clock goes on";
    // For events, false means that the loop should end; pausing and resuming both returned true.
    EXPECT_FALSE(steps.Handle({engine::WindowEvent::Quit, {}}));
    game.reset();
    std::filesystem::remove_all(dir);
}
