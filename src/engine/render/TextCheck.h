#pragma once
// Measures the UI texts of a frame as the renderer draws them (the layout check of the runner uses it): for
// every text that draws, its layout in its rectangle (wider than it, lines cut off) and how its glyphs
// stand out from what lies under them. The frame is drawn three times: without texts, with each text's
// colour moved by half the range, and as it is. A glyph core pixel (coverage of at least kCore, in the
// renderer's own font, layout and pixel positions) is visible where the two drawings with texts differ by
// at least three quarters of what the move would make there: elsewhere something drawn above the text hides
// or dims it (a popup's dim layer, the guide's finger, an opaque panel), and it is neither readable nor
// unreadable. Under each visible core pixel the contrast ratio of the frame against the frame without texts
// is taken, as the eye sees it, dim layers and tints included. Where a later text's glyphs lie on a text's
// own, the later one shows: those pixels are counted as the later text's, and the two texts meet when the
// earlier one shows, however faintly (an eighth of the move), beside the later one's glyphs (a dimmed label
// under a translucent button), not when it is wholly hidden there (under a popup's opaque panel).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

class Engine;
class GameObject;
class OffscreenRenderer;

struct TextCheckResult {
    const GameObject* object = nullptr;  // valid until the scene next changes
    std::string text;
    SceneRenderer::PixelRect box;  // the text's rectangle on the output
    float width = 0;               // laid out: the widest line shown, output pixels
    float height = 0;              // the lines shown
    int lines = 0;
    bool truncated = false;     // lines did not fit below the rectangle and were dropped
    bool upright = true;        // only upright texts are measured pixel by pixel
    int fontPixels = 0;         // the largest size on it, output pixels
    int ink = 0;                // glyph core pixels on the output, inside the text's clip
    int visible = 0;            // of them, not hidden by something drawn above the text
    int low = 0;                // of the visible ones, below the contrast asked for
    float contrast = 0;         // the median contrast ratio (1 to 21) of the visible ones; 0 when none
    float lowContrast = 0;      // the median of the low ones; 0 when none
    std::vector<size_t> under;  // later results (by index) whose visible glyphs lie on this one's (see above)
};

class TextCheck {
  public:
    static constexpr int kCore = 224;         // glyph coverage (of 255) of a core pixel
    static constexpr int kEdge = 8;           // coverage of a pixel a glyph touches
    static constexpr int kOverlapPixels = 6;  // shared visible core pixels that make two texts meet

    // Draws the engine's current frame with `renderer` three times (it is left drawing texts as they are);
    // its output must be the screen's size. Texts in draw order.
    static std::vector<TextCheckResult> Run(OffscreenRenderer& renderer, Engine& engine, float minContrast);
    // The contrast ratio of two colours (relative luminance, sRGB): 1 to 21.
    static float Contrast(Rgba a, Rgba b);
};

}  // namespace engine
