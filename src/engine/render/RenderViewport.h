#pragma once
// Where the game's screen (engine::Screen: pixels, origin bottom left, y up) lands on a drawing output
// (pixels, origin top left, y down): a uniform scale and the output position of the screen's top-left
// corner. Fit centres the screen in the output at the largest scale that shows all of it (bars elsewhere).
#include "engine/Math.h"

namespace engine {

struct RenderViewport {
    int screenWidth = 720;
    int screenHeight = 1280;
    int outputWidth = 720;
    int outputHeight = 1280;
    float scale = 1;  // output pixels per screen pixel
    float offsetX = 0;
    float offsetY = 0;

    static RenderViewport Fit(int screenWidth, int screenHeight, int outputWidth, int outputHeight);
    // Screen point -> output point.
    Vector2 ToOutput(Vector2 screen) const {
        return {offsetX + screen.x * scale, offsetY + (float(screenHeight) - screen.y) * scale};
    }
    // Output point -> screen point.
    Vector2 ToScreen(Vector2 output) const {
        const float s = scale > 0 ? scale : 1;
        return {(output.x - offsetX) / s, float(screenHeight) - (output.y - offsetY) / s};
    }
};

}  // namespace engine
