#pragma once
// How a sprite without a picture is drawn: its stand-in look, from the look table
// (assets/Resources/SpriteLooks.json). The table is the one place a sprite's look is defined:
//
//   {"fallback": {LOOK},                      the look of a name without an entry (never its name)
//    "looks": {"NeedLoad/afbb_fcgl_09": {LOOK}, "Players/icon_jian_*": {LOOK}, ...}}
//
// A key is a sprite key as images and sprite renderers name it ("<atlas>/<sprite>", or a single sprite's
// path); a key ending in "*" covers every name that starts with the rest (the longest such key wins, an
// exact key wins over any pattern). A LOOK has these fields, all optional:
//   "like"        key of another entry whose fields this one starts from
//   "shape"       plate (default: rounded rectangle), rect, disc, coin, envelope, gift, avatar, tab, arrow,
//                 swords, star, wheel, none (only the glyph)
//   "fill"        main colour, "#rrggbb" or "#rrggbbaa" (default: a light hue of the sprite's name)
//   "edge"        outline colour (default: the fill at half brightness)
//   "accent"      second colour (default light gold): the seal of an envelope, the ribbon of a gift, the
//                 figure of an avatar, the blades of swords, every other sector of a wheel
//   "glyph"       text drawn in the middle with the texts' font ("红", "礼", "¥")
//   "glyphColor"  default white; "glyphScale" height of the glyph as a fraction of the shorter side (0.55)
//   "aspect"      width / height the shape keeps inside the sprite's rectangle (0: take the rectangle)
//   "dir"         arrow direction: up, down (default), left, right
//   "locked"      true: drawn in grey with a padlock (a locked state)
// Colours are multiplied by the image's colour and tint, like a picture's texels.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct DrawnLook {
    enum class Shape {
        Plate,
        Rect,
        Disc,
        Coin,
        Envelope,
        Gift,
        Avatar,
        Tab,
        Arrow,
        Swords,
        Star,
        Wheel,
        None
    };
    enum class Dir { Up, Down, Left, Right };

    Shape shape = Shape::Plate;
    std::optional<Color> fill;  // none: a hue of the sprite's name
    std::optional<Color> edge;  // none: the fill at half brightness
    Color accent{1.0f, 0.85f, 0.35f, 1};
    std::string glyph;
    Color glyphColor = Color::white();
    float glyphScale = 0.55f;
    float aspect = 0;  // width / height; 0 fills the rectangle
    Dir dir = Dir::Down;
    bool locked = false;

    // The main colour for a sprite key (the hue of the name when the look has no fill).
    Color FillFor(const std::string& key) const;
    Color EdgeFor(const std::string& key) const;
};

class SpriteLooks {
  public:
    // Parses a table; false (with `error` naming the key and field) when it is not one. An empty text is
    // an empty table.
    bool Parse(const std::string& jsonText, std::string& error);

    // The entry for a key (exact, else the longest matching pattern); null when none.
    const DrawnLook* Find(const std::string& key) const;
    // The entry, or the fallback look.
    const DrawnLook& ForSprite(const std::string& key) const;
    const DrawnLook& fallback() const { return fallback_; }
    size_t size() const { return exact_.size() + patterns_.size(); }
    // Every key of the table, patterns with their "*", sorted.
    std::vector<std::string> Keys() const;

    static const char* ShapeName(DrawnLook::Shape shape);

  private:
    std::map<std::string, DrawnLook> exact_;
    std::vector<std::pair<std::string, DrawnLook>> patterns_;  // prefix without "*", longest first
    DrawnLook fallback_;
};

// A light colour of its own for a name, so neighbouring stand-ins tell apart.
Color NameHue(const std::string& key);

}  // namespace engine
