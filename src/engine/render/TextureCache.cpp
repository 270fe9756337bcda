/*
 * Get loads a picture, converts it to a known pixel layout, scans it for transparency, greys it if
 * asked and uploads it as a texture. Picture and grey variant are separate entries under the pair
 * of path and flag, so both may be held at once. The returned pointers stay good as the cache
 * grows, because a std::map does not move its entries.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {

// The renderer must outlive the cache: SDL frees a renderer's textures along with it.
TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

const TextureCache::Entry* TextureCache::Get(const std::string& file, bool grey) {
    const auto key = std::make_pair(file, grey);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second.texture ? &it->second : nullptr;
    // Inserted before loading, so an early return leaves a null texture that later calls find
    // instead of retrying.
    Entry& e = entries_[key];
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("cannot load the picture " + file + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        Log::Error("cannot convert the picture " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32& p = row[x];
            if ((p >> 24) != 0xFF) opaque = false;
            if (grey) {
                // Rec. 601 luma, as grey-out shaders use.
                const Uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                // The weights sum to 1000 and 500 rounds, so white stays 255 and pure red gives
                // 76745 / 1000 = 76.
                const Uint32 l = (r * 299 + g * 587 + b * 114 + 500) / 1000;
                p = (p & 0xFF000000u) | l << 16 | l << 8 | l;
            }
        }
    }
    SDL_UnlockSurface(s);
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    e.width = s->w;
    e.height = s->h;
    e.opaque = opaque;
    SDL_FreeSurface(s);
    if (!e.texture) {
        Log::Error("cannot make a texture of " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return &e;
}

}  // namespace engine
