#include "app/Window.h"

#include "app/Game.h"
#include "engine/Application.h"

namespace app {

// The window comes with the renderer; until then the desktop runner steps the game headless in real time.
int RunWindow(Game& game, std::string& error) {
    (void)error;
    for (int i = 0; i < 120 && !engine::Application::quitRequested(); ++i) game.Frame();
    return 0;
}

}  // namespace app
