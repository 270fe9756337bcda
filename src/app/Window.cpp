/*
 * Runs the game in a desktop window in real time. Each turn of the loop handles the waiting window
 * events, runs one game frame with the time since the last one, and sleeps until the next is due.
 * Drawing is not called from the loop: it is a system in the engine's Render phase, so it happens
 * inside Game::Frame. WindowSteps holds the pause state and turns window events into calls on the
 * engine and its input.
 */
#include "app/Window.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/Game.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/MixerAudio.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/UIInput.h"

namespace app {
namespace {
// The upper limit even when the game asks for more; see the frame rate choice in RunWindow.
constexpr int kMaxFps = 60;
// A longer pause (a dragged window, a debugger) is not replayed as one huge step.
constexpr double kMaxFrameSeconds = 0.1;
}  // namespace

// The input object is fetched once and kept by reference, so the engine must outlive this object.
WindowSteps::WindowSteps(Game& game) : game_(game), input_(engine::UIInput::Get(game.engine())) {}

bool WindowSteps::Handle(const engine::WindowEvent& ev) {
    engine::Engine& eng = game_.engine();
    switch (ev.kind) {
        case engine::WindowEvent::Quit:
            return false;
        case engine::WindowEvent::Back:
            eng.PressBackKey();
            break;
        case engine::WindowEvent::PointerDown:
            input_.PointerDown(ev.screen);
            break;
        case engine::WindowEvent::PointerMove:
            input_.PointerMove(ev.screen);
            break;
        case engine::WindowEvent::PointerUp:
            input_.PointerUp(ev.screen);
            break;
        case engine::WindowEvent::Paused:
            // The flag filters repeated events: two Paused in a row tell the engine once, and a
            // Resumed without a pause tells it nothing.
            if (!paused_) eng.SetApplicationPaused(true);
            paused_ = true;
            break;
        case engine::WindowEvent::Resumed:
            if (paused_) eng.SetApplicationPaused(false);
            paused_ = false;
            break;
    }
    return true;
}

// A gap of 0.25 seconds reaches the game as 0.1. While paused the game is not touched, and false
// tells the caller to restart its time measurement.
bool WindowSteps::Step(double seconds) {
    if (paused_) return false;
    game_.Frame(std::min(seconds, kMaxFrameSeconds));
    return true;
}

int RunWindow(Game& game, std::string& error) {
    const Options& o = game.options();
    auto window = engine::DesktopWindow::Open("xiake", o.windowW, o.windowH, error);
    if (!window) return 1;
    // The window may open smaller than asked, so the log gives the real size and, if it differs,
    // the reason.
    const engine::WindowSize size = window->size(), area = window->usableArea();
    std::string fitted;
    if (size.width != o.windowW || size.height != o.windowH)
        fitted = " (" + std::to_string(o.windowW) + "x" + std::to_string(o.windowH) +
                 " fitted into the display's usable area " + std::to_string(area.width) + "x" +
                 std::to_string(area.height) + ")";
    engine::Log::Info("window " + std::to_string(size.width) + "x" + std::to_string(size.height) + fitted +
                      ", renderer " + window->rendererName());

    engine::MixerAudio mixer;
    std::string audioError;
    if (mixer.Open(audioError)) {
        engine::Audio::SetBackend(&mixer);
        // Music the game started while it booted (before there was a backend) is heard from now on.
        const auto& played = engine::Audio::History();
        // Walks the history from the newest entry back and stops at the first music entry. It is
        // played only if it is still the current music, so a track that has since stopped does not
        // start again.
        for (auto it = played.rbegin(); it != played.rend(); ++it)
            if (it->category == "music") {
                if (it->item == engine::Audio::currentMusic()) mixer.PlayMusic(it->item, it->volume);
                break;
            }
    } else {
        engine::Log::Warning("the window runs without sound: " + audioError);
    }

    engine::Engine& eng = game.engine();
    // 0 means no limit. A given frame count wins; without one, a screenshot is taken at frame 60
    // to let the scene settle into view.
    const int lastFrame = o.windowFrames > 0 ? o.windowFrames : o.windowScreenshot.empty() ? 0 : 60;
    int drawn = 0;
    int status = 0;
    bool done = false;
    // Drawing is the frame's last phase, after the destroys of the frame.
    const int renderSystem = eng.AddSystem(engine::SystemPhase::Render, [&] {
        window->Draw(eng);
        ++drawn;
        if (lastFrame > 0 && drawn >= lastFrame) {
            done = true;
            if (!o.windowScreenshot.empty()) {
                engine::PixelImage frame;
                // The picture is read after Draw and before Present. A failure sets status 1, and
                // the run still ends at this frame.
                if (!window->ReadFrame(frame, error) || !frame.SavePng(o.windowScreenshot, error)) status = 1;
            }
        }
        window->Present();
    });

    WindowSteps steps(game);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!done && !engine::Application::quitRequested()) {
        // All waiting events are handled before the frame, so it sees the latest input. A quit
        // stops the polling and no further frame runs.
        engine::WindowEvent ev;
        while (!done && window->Poll(ev)) done = !steps.Handle(ev);
        if (done) break;
        const auto now = Clock::now();
        // Time spent minimised is not replayed: the first frame after it is a normal one.
        if (!steps.Step(std::chrono::duration<double>(now - last).count())) {
            // Sleeps between polls so that a minimised window does not keep a processor core busy.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = Clock::now();
            continue;
        }
        // `now` was taken before the frame, so the next step covers this frame's work and sleep as
        // well.
        last = now;

        const int target = engine::Application::targetFrameRate();
        // A target of 30 gives 30, 144 gives 60, and the default of -1 gives 60. The deadline
        // counts from the start of the frame: at 60 a second, 10 ms of work leaves about 6.7 ms of
        // sleep, and a late frame does not sleep.
        const int fps = target > 0 ? std::min(target, kMaxFps) : kMaxFps;
        const auto next =
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(next);
    }
    // The drawing function refers to local variables of this call, so it has to be removed before
    // they go out of scope. The same holds for the mixer below, which is local too.
    eng.RemoveSystem(renderSystem);
    engine::Audio::SetBackend(nullptr);
    return status;
}

}  // namespace app
