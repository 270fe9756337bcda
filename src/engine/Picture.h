#pragma once
// A downloaded picture (PNG or JPEG file bytes) as the game keeps it: checked to be a picture, its pixel
// size, and the pivot (lower left corner, (0, 0)). It can be drawn once registered as a sprite: the bytes are
// written to a file named after their content in a folder the caller gives, and the sprite's key is
// "picture/" + that name.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {

class Picture {
  public:
    static constexpr int kMaxSide = 16384;  // pixels; larger headers are refused as not a picture

    std::string format;  // "png" or "jpg"
    std::string data;    // the file bytes
    int width = 0, height = 0;
    Vector2 pivot{0, 0};

    // The picture in `bytes`, or nullopt with `why` when they are not a PNG or JPEG with a sane size.
    static std::optional<Picture> FromBytes(std::string bytes, std::string& why);

    // Writes the file into `folder` (once per content) and registers the sprite; its key, or empty (logged)
    // when the file cannot be written.
    std::string RegisterSprite(const std::string& folder) const;
    // "picture/" + content name: the sprite key RegisterSprite gives.
    std::string SpriteKey() const;

    static std::string ToBase64(const std::string& bytes);
    // nullopt for text that is not base64.
    static std::optional<std::string> FromBase64(const std::string& text);

    bool operator==(const Picture& o) const {
        return format == o.format && data == o.data && width == o.width && height == o.height;
    }

  private:
    std::string ContentName() const;
};

}  // namespace engine
