#pragma once
#include <string>

namespace app {
class Game;
// Runs the game in a desktop window until it quits. Returns the exit status.
int RunWindow(Game& game, std::string& error);
}  // namespace app
