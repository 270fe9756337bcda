/*
 * Looks up layouts and textures by a byte string built from the request, and makes the entry on a
 * miss. Layout and Get both build that string in the shared key_ and stamp the entry they find or
 * make with the current frame number. EndFrame goes by those stamps to pick what may be dropped
 * and then moves the number on, so it has to follow the frame's lookups.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/render/FontCache.h"

namespace engine {
namespace {
template <class T>
void AppendRaw(std::string& key, const T& value) {
    char buf[sizeof(T)];
    std::memcpy(buf, &value, sizeof(T));
    key.append(buf, sizeof(T));
}
}  // namespace

// Has to run while the renderer still exists, since SDL_DestroyRenderer frees the renderer's
// textures itself.
TextCache::~TextCache() {
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

const TextLayoutResult& TextCache::Layout(const TextLayoutRequest& r) {
    key_.clear();
    // Sizes are rounded to a hundredth of a pixel: a layout is the same below that.
    AppendRaw(key_, int(std::lround(r.pixelsPerUnit * 1000)));
    AppendRaw(key_, int(std::lround(r.width * 100)));
    AppendRaw(key_, int(std::lround(r.height * 100)));
    AppendRaw(key_, int(std::lround(r.lineSpacing * 1000)));
    AppendRaw(key_, char(int(r.alignment) | (r.wrap ? 16 : 0) | (r.truncate ? 32 : 0) | (r.style << 6)));
    for (const TextRun& run : r.runs) {
        AppendRaw(key_, run.size);
        // The length keeps the runs apart: without it, bytes of one run's text could pass for the
        // size of the next.
        AppendRaw(key_, uint32_t(run.text.size()));
        key_ += run.text;
    }
    auto it = layouts_.find(key_);
    if (it == layouts_.end())
        it = layouts_.emplace(key_, CachedLayout{TextLayout::Build(fonts_, r), 0}).first;
    it->second.lastUsed = frame_;
    // The reference survives later insertions, as unordered_map does not move its elements, but
    // not an EndFrame that drops the entry.
    return it->second.result;
}

const TextCache::Texture* TextCache::Get(const std::string& text, int pixels, int style, uint32_t rgb) {
    if (text.empty()) return nullptr;
    key_.clear();
    AppendRaw(key_, pixels);
    AppendRaw(key_, style);
    AppendRaw(key_, rgb);
    key_ += text;
    auto it = textures_.find(key_);
    if (it == textures_.end()) {
        Texture t;
        if (SDL_Surface* s = Render(fonts_, text, pixels, style, rgb)) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.width = s->w;
            t.height = s->h;
            SDL_FreeSurface(s);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            ++rendered_;
        }
        // A failed render is stored too, with a null texture, so it is not tried again while the
        // entry lasts.
        it = textures_.emplace(key_, t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

SDL_Surface* TextCache::Render(FontCache& fonts, const std::string& text, int pixels, int style,
                               uint32_t rgb) {
    if (text.empty()) return nullptr;
    TTF_Font* font = fonts.Get(pixels, style);
    if (!font) return nullptr;
    const SDL_Color c{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    return TTF_RenderUTF8_Blended(font, text.c_str(), c);
}

void TextCache::EndFrame() {
    if (textures_.size() > capacity) {
        for (auto it = textures_.begin(); it != textures_.end();) {
            // Entries used in this frame carry frame_ itself and stay even above the capacity: of
            // 3000 textures with 2500 used, 500 go.
            if (it->second.lastUsed < frame_) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (layouts_.size() > capacity)
        std::erase_if(layouts_, [&](const auto& e) { return e.second.lastUsed < frame_; });
    ++frame_;
}

}  // namespace engine
