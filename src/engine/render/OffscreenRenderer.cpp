/*
 * Owns an SDL surface, a software renderer that draws into it and a SceneRenderer on top, built in
 * that order. Render fills the surface; Pixel, Capture and SavePng read it back, so they show the
 * last Render. A constructor step that fails leaves error_ set and scene_ null, after which Render
 * does nothing.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Application.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height, std::string fontPath)
    : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                 " surface: " + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, std::move(fontPath));
}

OffscreenRenderer::~OffscreenRenderer() {
    // Reverse order of creation: the scene's textures belong to the renderer, and the renderer
    // draws into the surface.
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(Engine& engine) {
    if (!scene_) return;
    scene_->Draw(engine, RenderViewport::Fit(Screen::width(), Screen::height(), width_, height_));
    SDL_RenderPresent(renderer_);  // the software renderer draws its queue into the surface here
}

Rgba OffscreenRenderer::Pixel(int x, int y) const {
    // Outside the output, or without a surface, the answer is transparent black.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // pitch is the row length in bytes and may exceed width * 4, so the offset is added before the
    // cast to pixels.
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    Rgba c;
    SDL_GetRGBA(row[x], surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

PixelImage OffscreenRenderer::Capture() const {
    PixelImage img(width_, height_);
    if (!surface_) return img;
    // The surface is ARGB8888 (made so above); the alpha it holds is whatever the last blend left, and a
    // screenshot is opaque.
    uint8_t* out = img.bytes().data();
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                          y * surface_->pitch);
        for (int x = 0; x < width_; ++x, out += 4) {
            const Uint32 p = row[x];
            // A pixel 0xFF102030 becomes the bytes 0x10, 0x20, 0x30, 255.
            out[0] = Uint8(p >> 16);
            out[1] = Uint8(p >> 8);
            out[2] = Uint8(p);
            out[3] = 255;
        }
    }
    return img;
}

bool OffscreenRenderer::SavePng(const std::string& file, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    return Capture().SavePng(file, error);
}

}  // namespace engine
