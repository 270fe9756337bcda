/*
 * Turns a sprite's catalogue pixels into world units: 200 pixels at 100 per unit give 2.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/ui/SpriteCatalog.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    const auto info = SpriteCatalog::Find(sprite);
    if (!info || info->pixelsPerUnit <= 0) return {};
    return info->size / info->pixelsPerUnit;
}

}  // namespace engine
