/*
 * Caches textures of baked looks by key, size and grey, stamping each with the frame that last
 * found or added it so that EndFrame can drop the idle ones.
 */
#include "engine/render/LookTextures.h"

#include <SDL.h>

namespace engine {

LookTextures::~LookTextures() {
    Clear();
}

void LookTextures::Clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

// The key hero at 64 x 32 in grey becomes hero, a newline and 64x32g.
std::string LookTextures::Key(const std::string& key, int width, int height, bool grey) {
    return key + '\n' + std::to_string(width) + 'x' + std::to_string(height) + (grey ? "g" : "");
}

SDL_Texture* LookTextures::Find(const std::string& key, int width, int height, bool grey) {
    auto it = entries_.find(Key(key, width, height, grey));
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void LookTextures::Add(const std::string& key, int width, int height, bool grey, SDL_Texture* texture) {
    Entry& e = entries_[Key(key, width, height, grey)];
    // The cache owns its textures, so a replaced one is destroyed, unless the same pointer comes
    // back.
    if (e.texture && e.texture != texture) SDL_DestroyTexture(e.texture);
    e = {texture, frame_};
    ++baked_;
}

void LookTextures::EndFrame() {
    // Textures used this frame stay even when they alone exceed the capacity.
    if (entries_.size() > capacity)
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.lastUsed < frame_) {
                SDL_DestroyTexture(it->second.texture);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    ++frame_;
}

}  // namespace engine
