#pragma once
// Sizes and texture placement of sprites by name, for layout (native size, preserved aspect, sprite renderer
// bounds). The resource layer installs the lookup; without one, or for an unknown name, nothing is found.
#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {

struct SpriteInfo {
    Vector2 size{};               // pixels
    Vector4 outerUV{0, 0, 1, 1};  // umin, vmin, umax, vmax in the texture
    Vector2 pivot{0.5f, 0.5f};    // fractions of the size
    float pixelsPerUnit = 100;    // world size = size / pixelsPerUnit
};

class SpriteCatalog {
  public:
    using Lookup = std::function<std::optional<SpriteInfo>(const std::string& name)>;
    // Null removes the lookup.
    static void SetLookup(Lookup lookup);
    static std::optional<SpriteInfo> Find(const std::string& name);
};

}  // namespace engine
