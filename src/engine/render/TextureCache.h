#pragma once
// Textures of sprite pictures (PNG files, through SDL2_image) for one SDL renderer, loaded on first use and
// kept until the cache goes. A grey variant (for the "Greyveil/ToGray" material) is made on demand. A file
// that cannot be loaded is reported once and gives null from then on.
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;  // no pixel with alpha below 255: may be copied without blending
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the file cannot be loaded.
    const Entry* Get(const std::string& file, bool grey = false);
    size_t size() const { return entries_.size(); }

  private:
    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, bool>, Entry> entries_;  // failed loads hold a null texture
};

}  // namespace engine
