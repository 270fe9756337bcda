/*
 * Fits the screen into an output at one uniform scale, centred.
 */
#include "engine/render/RenderViewport.h"

#include <algorithm>

namespace engine {

RenderViewport RenderViewport::Fit(int screenWidth, int screenHeight, int outputWidth, int outputHeight) {
    RenderViewport v;
    v.screenWidth = std::max(1, screenWidth);
    v.screenHeight = std::max(1, screenHeight);
    v.outputWidth = outputWidth;
    v.outputHeight = outputHeight;
    // A 720 x 1280 screen in a 1080 x 1280 output: min(1.5, 1) = 1, so offsetX is 180 and offsetY
    // 0.
    v.scale =
        std::min(float(outputWidth) / float(v.screenWidth), float(outputHeight) / float(v.screenHeight));
    v.offsetX = (float(outputWidth) - float(v.screenWidth) * v.scale) * 0.5f;
    v.offsetY = (float(outputHeight) - float(v.screenHeight) * v.scale) * 0.5f;
    return v;
}

}  // namespace engine
