/*
 * Opens fonts on demand and keeps them until the cache is destroyed. The metric functions all go
 * through Get, so merely measuring a text can open a font. The cache owns the pointers Get
 * returns, so they dangle once it is gone.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {

FontCache::FontCache(std::string path) : path_(std::move(path)) {
    if (path_.empty()) path_ = Settings::String("render.font", kDefaultFont);
    // TTF_Init counts its callers, so every cache can hold its own reference.
    ttfInit_ = TTF_Init() == 0;
    if (!ttfInit_) Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts are closed before TTF_Quit, because dropping the last reference shuts the library
    // down.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfInit_) TTF_Quit();
}

TTF_Font* FontCache::Get(int pixels, int style) {
    // After one failed open this returns null for every size, even those already in the map.
    if (!ttfInit_ || failed_) return nullptr;
    // Clamped before the key is built, so 600 and 512 share one entry.
    pixels = std::clamp(pixels, 1, 512);
    const auto key = std::make_pair(pixels, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
    if (!font) {
        // Once: a missing font would otherwise log for every text of every frame.
        failed_ = true;
        Log::Error("cannot open the font " + path_ + " (setting render.font): " + TTF_GetError());
        return nullptr;
    }
    int s = TTF_STYLE_NORMAL;
    // Styles are bits: 3 passes both tests and gives bold italic.
    if (style & Bold) s |= TTF_STYLE_BOLD;
    if (style & Italic) s |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, s);
    fonts_[key] = font;
    return font;
}

int FontCache::Ascent(int pixels, int style) {
    TTF_Font* f = Get(pixels, style);
    return f ? TTF_FontAscent(f) : 0;
}

int FontCache::LineSkip(int pixels, int style) {
    TTF_Font* f = Get(pixels, style);
    return f ? TTF_FontLineSkip(f) : 0;
}

int FontCache::Height(int pixels, int style) {
    TTF_Font* f = Get(pixels, style);
    return f ? TTF_FontHeight(f) : 0;
}

int FontCache::Width(const std::string& text, int pixels, int style) {
    TTF_Font* f = Get(pixels, style);
    if (!f || text.empty()) return 0;
    int w = 0, h = 0;
    // A failed measurement gives 0, the same as empty text.
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace engine
