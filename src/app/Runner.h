#pragma once
#include <string>
#include <vector>

namespace app {
// The whole runner: parses the options, boots the game and runs it headless or in a window. Returns the exit
// status (0 ok, 1 start-up failure, 2 bad options or a bad script line, 3 records left unsaved at the end:
// their writes kept failing, and they are named on stderr).
int RunMain(const std::vector<std::string>& args);
constexpr int kUnsavedStatus = 3;

class Game;
// A few lines on a headless run without script or dump (what ./run.sh shows without a display): how long it
// ran, the pages on screen, the game clock and the save folder.
std::string HeadlessSummary(Game& game);
}  // namespace app
