#pragma once
// The `<size=N>` tag of UI texts: "{0}<size=30>%</size>" draws the "%" at 30 pixels and the rest at the
// text's own size. Tags nest; a tag without its partner (an opening tag never closed, a closing tag never
// opened) and any other tag stay in the text as written.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;  // UTF-8
    int size = 0;      // font size in canvas units
    bool operator==(const TextRun&) const = default;
};

class RichText {
  public:
    // Runs in reading order; neighbouring runs of one size are merged and empty runs left out.
    static std::vector<TextRun> Parse(std::string_view text, int baseSize);
    // The text without the tags that Parse applies.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
