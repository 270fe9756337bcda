#pragma once
// The root of a UI tree. The topmost canvas of a tree places it on the screen: its rectangle is the screen
// divided by the scale factor (canvas units), centred, and a canvas unit is scaleFactor() screen pixels.
// The scale follows the reference resolution (default 720 x 1280): the screen's width and height ratios to it
// are blended in log space by matchWidthOrHeight (0: width only, 1: height only).
//
// Render modes:
//   ScreenSpaceOverlay  world units of the tree are screen pixels (origin bottom left); no camera.
//   ScreenSpaceCamera   the tree lies planeDistance in front of worldCamera, in world units, filling its
//   view;
//                       without a camera it behaves as an overlay.
// Draw order: canvases by sortingOrder (ties in scene order), then the tree in hierarchy order, later
// siblings on top. A canvas below another one with overrideSorting set sorts its subtree on its own
// sortingOrder. A disabled canvas draws nothing and takes no touches.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Transform.h"

namespace engine {

class Camera;

class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;  // for a canvas inside another one
    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;

    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 size() const;
    // The camera events and conversions use: worldCamera in camera mode, else null.
    Camera* eventCamera() const;
    bool isRootCanvas() const { return gameObject()->transform().isRootCanvas(); }
    // The topmost canvas above (or at) this one.
    Canvas* rootCanvas() const;
    // The frame that the topmost canvas gives its object.
    // The rectangle RootFrame gives, without its matrix.
    Rect RootRect() const;
    TransformFrame RootFrame() const;

  private:
    // The last scale and what it was computed from: every world position read under a canvas asks for it.
    struct ScaleMemo {
        float sw = -1, sh = -1, refX = 0, refY = 0, match = 0, scale = 1;
    };
    mutable ScaleMemo scaleMemo_;
};

}  // namespace engine
