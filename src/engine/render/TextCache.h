#pragma once
// What drawing texts needs again every frame, kept between frames for one SDL renderer: the layouts of texts
// (by everything that shapes them) and the textures of rendered segments, keyed by (text, pixel size, style,
// colour). Entries not used for a frame are dropped once a cache holds more than its capacity, so animated
// texts (counters, tweened colours) cannot grow it without bound.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class FontCache;

class TextCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const TextLayoutResult& Layout(const TextLayoutRequest& request);
    // The segment rendered in `rgb` (0xRRGGBB, opaque; alpha is applied when drawing); null when it
    // cannot be rendered (no font, empty text).
    const Texture* Get(const std::string& text, int pixels, int style, uint32_t rgb);
    // The picture of a segment as Get renders it (white where `rgb` is 0xffffff; the alpha is the glyphs'
    // coverage); null without a font or text. The caller frees it.
    static SDL_Surface* Render(FontCache& fonts, const std::string& text, int pixels, int style,
                               uint32_t rgb);
    // Call once per drawn frame.
    void EndFrame();

    size_t textureCount() const { return textures_.size(); }
    size_t layoutCount() const { return layouts_.size(); }
    // Segments rendered since the cache was made (a cache hit renders nothing).
    uint64_t renderedCount() const { return rendered_; }
    size_t capacity = 2048;

  private:
    struct CachedLayout {
        TextLayoutResult result;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<std::string, Texture> textures_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    uint64_t frame_ = 1;
    uint64_t rendered_ = 0;
    std::string key_;  // scratch
};

}  // namespace engine
