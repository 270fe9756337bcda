#pragma once
// The tight mesh of a sprite, in world units relative to the sprite's pivot (pixels / pixelsPerUnit), with
// texture coordinates and triangles. The sprite catalogue knows only rectangles, so a sprite's mesh is its
// rectangle (two triangles) unless a tighter one was registered under its name.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/SpriteCatalog.h"

struct SpriteMesh {
    std::vector<engine::Vector2> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
    engine::Vector2 boundsSize{};  // the extent of the vertices, world units

    // The registered mesh of `name`, else the rectangle of `info`.
    static SpriteMesh Of(const std::string& name, const engine::SpriteInfo& info);
    static SpriteMesh Rectangle(const engine::SpriteInfo& info);
    // A tight mesh for a sprite (boundsSize is computed from the vertices); an empty mesh removes it.
    static void Register(const std::string& name, SpriteMesh mesh);
};
