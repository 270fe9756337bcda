#pragma once
// The layout check of the current frame, as a script command: layout FILE.json writes what a player would
// find wrong on the screen, each fault naming the object path:
//   - a text wider than its rectangle, or with lines cut off below it;
//   - a shown text whose glyphs have too little contrast with what lies under them (measured by the
//     renderer's own font, layout and pixels, engine/render/TextCheck.h), or that lies over another text;
//   - two touch targets that overlap where both are on top: one takes touches in part of the other, which
//     still takes them elsewhere (full-screen layers, such as a popup's dim or the guide's mask, and a
//     target inside another are by design).
// The file: {"screen": [w, h], "faults": ["PATH: ...", ...], "texts": [{"path", "text", "box", "width",
// "lines", "truncated", "ink", "visible", "low", "contrast"}, ...], "targets": [PATH, ...]}. Pixels are
// the screen's, from its top left.
#include <string>

#include "engine/Json.h"

namespace engine {
class Engine;
}

namespace app {

class Game;

// Contrast ratio a shown text's glyphs need against what lies under them (WCAG's for large text and
// interface parts).
inline constexpr float kMinTextContrast = 3.0f;
// A text fails when more than this share of its visible glyph pixels is below the contrast.
inline constexpr float kMaxLowShare = 0.1f;

// The check of the engine's current frame (drawn at the screen's size).
engine::Json LayoutReport(engine::Engine& engine, std::string& error);
// Defines the script command.
void ConfigureLayoutScript(Game& game);

}  // namespace app
