#pragma once
// A UI text (UTF-8) drawn in its element's rectangle. Defaults: font size 14, dark grey (50, 50, 50),
// upper-left alignment, rich text on (the `<size=N>` tag, see RichText), wrapping inside the width and
// truncating below the height. The renderer draws it; its mesh is empty.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text() { color = {50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1}; }

    std::string text;
    std::string font;  // empty: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    GraphicKind kind() const override { return GraphicKind::Text; }
    // The text as runs of one size each (one run without rich text).
    std::vector<TextRun> Runs() const;

  protected:
    void OnPopulateMesh(UIMesh&) const override {}
};

}  // namespace engine
