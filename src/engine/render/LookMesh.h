#pragma once
// Triangles of a drawn look (a sprite's stand-in, see SpriteLooks.h): the shape inside a rectangle of the
// graphic's local space, in flat vertex colours, plus the glyph to write over it. Plain geometry, no SDL.
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/SpriteLooks.h"
#include "engine/ui/UIMesh.h"

namespace engine {

struct LookGlyph {
    std::string text;
    Rect box;      // local space; the glyph is centred in it
    float height;  // local units
    Color color;
};

// Appends the look's triangles to `mesh`: `rect` is where the sprite is drawn, `tint` multiplies every
// colour (the image's colour), `pixel` is one output pixel in local units (edges stay visible when small).
// A locked look is drawn in grey with a padlock. Returns the glyph to draw, if the look has one.
std::optional<LookGlyph> BuildLookMesh(const DrawnLook& look, const std::string& key, const Rect& rect,
                                       const Color& tint, float pixel, UIMesh& mesh);

// The grey of a locked look: the colour's luma, in a narrowed range, alpha kept.
Color LockedGrey(const Color& c);

}  // namespace engine
