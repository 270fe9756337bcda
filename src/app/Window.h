#pragma once
#include <string>

namespace engine {
struct WindowEvent;
class UIInput;
}  // namespace engine

namespace app {
class Game;

// Runs the game in a desktop window until it quits. Returns the exit status.
int RunWindow(Game& game, std::string& error);

// What the window runner does with the window's events and its frames, apart from the window itself.
// Minimising pauses the application (OnApplicationPause(true), pending saves written) and, until the window
// is restored, no game frame runs: the game clock, game-time timers, routines, tweens and battles stand
// still, and the time spent minimised is not made up afterwards. Focus loss is no pause: the window only
// releases a press that was down (DesktopWindow), and the game goes on behind another window.
class WindowSteps {
  public:
    explicit WindowSteps(Game& game);
    // One event of the window; false when it asks to quit.
    bool Handle(const engine::WindowEvent& event);
    // One game frame of `seconds` of real time, unless the application is paused. Whether it ran.
    bool Step(double seconds);
    bool paused() const { return paused_; }

  private:
    Game& game_;
    engine::UIInput& input_;
    bool paused_ = false;
};

}  // namespace app
