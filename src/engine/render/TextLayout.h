#pragma once
// Lays out a UI text in its rectangle, in output pixels: rich-text runs at their own sizes, broken into
// lines inside the width (Chinese between any two characters, other scripts at spaces, a word wider than the
// line between characters; closing punctuation stays with the character before it; "\n" always breaks),
// aligned horizontally per line and vertically as a block. With vertical truncation the lines that do not fit
// below the height are dropped, but the first line always shows (a rectangle a little short for the font's
// line height must not blank a label). Neighbouring pieces of one size on a line form one segment, the unit
// the renderer draws.
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

class FontCache;

struct TextLayoutRequest {
    std::vector<TextRun> runs;  // sizes in canvas units
    float pixelsPerUnit = 1;    // output pixels per canvas unit
    float width = 0;            // the rectangle, in output pixels
    float height = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    float lineSpacing = 1;
    int style = 0;  // FontCache::Style
};

struct TextSegment {
    std::string text;  // UTF-8, no line breaks
    int pixels = 0;    // font size in output pixels
    float x = 0;       // top left of the segment's box from the rectangle's top left, pixels, y down
    float y = 0;
    int width = 0;
    int height = 0;  // the font's height at that size
};

struct TextLayoutResult {
    std::vector<TextSegment> segments;
    int lines = 0;     // lines shown
    float width = 0;   // widest line shown
    float height = 0;  // of the lines shown
    bool truncated = false;
};

class TextLayout {
  public:
    static TextLayoutResult Build(FontCache& fonts, const TextLayoutRequest& request);
};

}  // namespace engine
