#pragma once
// The UI font at every pixel size and style the renderer asks for, opened once each. The font file is the
// setting "render.font" (default: WenQuanYi Micro Hei, which covers Chinese). Holds a TTF_Init reference for
// its lifetime. A font that cannot be opened is reported once and gives null (texts are then not drawn).
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
  public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    enum Style { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

    // `path` empty: the setting "render.font".
    explicit FontCache(std::string path = {});
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    const std::string& path() const { return path_; }
    // The font at `pixels` (clamped to 1..512); null when the file cannot be opened.
    TTF_Font* Get(int pixels, int style = Normal);
    // Metrics in pixels of the font at that size (0 without a font).
    int Ascent(int pixels, int style = Normal);
    int LineSkip(int pixels, int style = Normal);
    int Height(int pixels, int style = Normal);
    // Width in pixels of a UTF-8 string.
    int Width(const std::string& text, int pixels, int style = Normal);

  private:
    std::string path_;
    bool ttfInit_ = false;
    bool failed_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
