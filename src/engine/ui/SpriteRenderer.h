#pragma once
// A sprite (by name) drawn in the world at its object's transform, centred on the sprite's pivot, sized by
// the sprite's pixels / pixelsPerUnit (SpriteCatalog) times the scale, tinted by `color`.
#include <string>

#include "engine/Math.h"
#include "engine/ui/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    Kind kind() const override { return Kind::Sprite; }
    // The sprite's size in world units before scaling (0, 0 when unknown).
    Vector2 size() const;
};

}  // namespace engine
