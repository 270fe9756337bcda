#pragma once
// The graphics of every canvas in draw order (first drawn first), with what drawing and touch tests need.
// Only active, non-hidden objects and enabled graphics under enabled canvases are listed. Order: canvases by
// sorting order (ties in scene order; a nested canvas with overrideSorting sorts its subtree on its own),
// then hierarchy order depth first, a parent before its children, later siblings on top. Items hold plain
// pointers: valid until the scene next changes (use them at once).
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Affine.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Graphic;
class Selectable;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;        // the canvas that sorts it
    const Camera* camera = nullptr;  // the tree's event camera; null for a screen overlay
    Affine world;                    // graphic local -> world
    Affine toScreen;                 // graphic local -> screen pixels
    Rect rect;                       // the graphic's rectangle in its local space
    float alpha = 1;                 // product of the canvas groups' alphas above it
    bool blocksRaycasts = true;      // no canvas group above it lets touches through
    bool interactable = true;        // no canvas group above it is non-interactable
    bool clipped = false;            // a RectMask2D above it clips to `clip`
    Rect clip;                       // screen pixels
    int sortingOrder = 0;
    // The control whose transition (tint or sprite swap) applies to this graphic, or null: draw with its
    // transitionColor() multiplied in, and its transitionSprite() when not empty.
    const Selectable* transition = nullptr;
};

class UIDrawList {
  public:
    static void Collect(Engine& engine, std::vector<UIDrawItem>& out);
    // Whether a touch at the screen point hits the item (touch target, group, clip, rectangle, filters).
    static bool Hits(const UIDrawItem& item, Vector2 screenPoint);
};

}  // namespace engine
