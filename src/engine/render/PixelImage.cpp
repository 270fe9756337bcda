/*
 * Holds a picture as packed four-byte pixels, width * 4 bytes a row without padding, a layout that
 * At, Set, Load and SavePng all share when they index it or hand it to SDL.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

PixelImage::PixelImage(int width, int height, Rgba fill)
    : width_(width), height_(height), bytes_(size_t(width) * size_t(height) * 4) {
    for (size_t i = 0; i + 3 < bytes_.size(); i += 4) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

Rgba PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t i = (size_t(y) * size_t(width_) + size_t(x)) * 4;
    return {bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]};
}

void PixelImage::Set(int x, int y, Rgba c) {
    // Writes outside the picture are dropped, so callers may draw over the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (size_t(y) * size_t(width_) + size_t(x)) * 4;
    bytes_[i] = c.r;
    bytes_[i + 1] = c.g;
    bytes_[i + 2] = c.b;
    bytes_[i + 3] = c.a;
}

bool PixelImage::Load(const std::string& file, PixelImage& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = "cannot read the picture " + file + ": " + IMG_GetError();
        return false;
    }
    // ABGR8888 is R, G, B, A in memory order on little- and big-endian machines alike.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        error = "cannot convert the picture " + file + ": " + SDL_GetError();
        return false;
    }
    // Built aside and moved into out at the end, so a failed load leaves out as it was.
    PixelImage img(s->w, s->h);
    SDL_LockSurface(s);
    // Row by row, since SDL may pad its rows: pitch can be more than s->w * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(img.bytes_.data() + size_t(y) * size_t(s->w) * 4,
                    static_cast<const uint8_t*>(s->pixels) + y * s->pitch, size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    out = std::move(img);
    return true;
}

bool PixelImage::SavePng(const std::string& file, std::string& error) const {
    if (empty()) {
        error = "cannot write an empty picture to " + file;
        return false;
    }
    // The surface borrows bytes_ instead of copying it, and freeing the surface leaves the bytes
    // alone. The cast is needed because SDL takes a non-const pointer; saving only reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes_.data()), width_, height_,
                                                        32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) error = "cannot write " + file + ": " + IMG_GetError();
    return ok;
}

}  // namespace engine
