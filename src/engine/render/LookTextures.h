#pragma once
// Drawn looks (sprite stand-ins) baked into textures of one SDL renderer, so a stand-in costs a copy per
// frame like a picture. Keyed by sprite key, pixel size and grey; entries not used for a frame are dropped
// once the cache holds more than its capacity (scale tweens bake a size per frame).
#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace engine {

class LookTextures {
  public:
    LookTextures() = default;
    ~LookTextures();
    LookTextures(const LookTextures&) = delete;
    LookTextures& operator=(const LookTextures&) = delete;

    // The texture baked for these; null when there is none yet.
    SDL_Texture* Find(const std::string& key, int width, int height, bool grey);
    // Keeps `texture` (owned from now on) for these.
    void Add(const std::string& key, int width, int height, bool grey, SDL_Texture* texture);
    // Call once per drawn frame.
    void EndFrame();
    void Clear();

    size_t size() const { return entries_.size(); }
    // Looks baked since the cache was made (a hit bakes nothing).
    uint64_t bakedCount() const { return baked_; }
    size_t capacity = 128;

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    static std::string Key(const std::string& key, int width, int height, bool grey);

    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 1;
    uint64_t baked_ = 0;
};

}  // namespace engine
