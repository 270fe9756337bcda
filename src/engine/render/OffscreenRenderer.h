#pragma once
// Draws an engine's scene with SDL's software renderer into a surface of its own: screenshots, tests and
// benchmarks, with no display needed. The caches of its SceneRenderer persist across Render calls.
#include <memory>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/SceneRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class OffscreenRenderer {
  public:
    // A width x height output (pixels). `fontPath` empty: the setting "render.font".
    OffscreenRenderer(int width, int height, std::string fontPath = {});
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when SDL could not make the surface or renderer (see error()).
    bool ok() const { return scene_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the scene, fitting engine::Screen into the output (1:1 when the sizes agree).
    void Render(Engine& engine);
    // (0, 0) is the top-left pixel of the output.
    Rgba Pixel(int x, int y) const;
    PixelImage Capture() const;
    bool SavePng(const std::string& file, std::string& error) const;
    SceneRenderer& scene() { return *scene_; }

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
};

}  // namespace engine
