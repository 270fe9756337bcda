#pragma once
// The script commands that press the UI and take screenshots -- tap PATH, down PATH, up PATH,
// drag PATH PATH (see UIInput for what each queues; the command then runs the frames that handle it) and
// screenshot FILE.png (the current frame, drawn by the software renderer at the screen's size) -- and the
// dump's "texts" section: the path of every active text widget (an enabled Text on an active object under
// no hidden one) to its text as set, rich-text tags included. Paths are PathResolver's.
#include <string>

#include "engine/Json.h"

namespace engine {
class Engine;
}

namespace app {

class Game;

// Defines the commands and registers the texts provider (after the providers were cleared).
void ConfigureUIScript(Game& game);
// The texts section of a scene. A path held by more than one text gets " #2", " #3", ... on the later ones.
engine::Json TextsSection(engine::Engine& engine);

}  // namespace app
