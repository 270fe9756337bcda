#pragma once
// The immediate-mode overlay. Every frame, after LateUpdate, the engine empties the label list and runs the
// GUI pass (Component::OnGUI); each label added there is drawn by the renderer after the world and the UI,
// over everything, in the order added. Screen pixels, origin at the top left, y down. The list is plain
// state, so headless runs and tests read what would be drawn.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct GUILabel {
    std::string text;
    Vector2 topLeft{0, 0};
    int fontSize = 14;
    Color color{1, 1, 1, 1};
};

class GUI {
  public:
    static void Label(GUILabel label);
    // This frame's labels (the last GUI pass).
    static const std::vector<GUILabel>& Labels();
    static void Clear();
};

}  // namespace engine
