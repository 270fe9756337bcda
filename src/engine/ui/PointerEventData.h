#pragma once
// What UIInput tells a handler about one pointer (a touch, or the mouse as touch 0). Screen positions are in
// pixels with the origin at the bottom left and y up.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Camera;
class Graphic;

// One touch target under a screen point.
struct RaycastResult {
    Handle<GameObject> gameObject;  // the object of the graphic hit
    Handle<Graphic> graphic;
    Handle<Camera> eventCamera;  // the canvas's camera; empty for a screen-overlay canvas
    Vector2 screenPosition{};
    Vector3 worldPosition{};  // the point on the graphic's plane
    int depth = 0;            // draw position: higher is nearer the top
    bool isValid() const { return gameObject.Alive(); }
};

class PointerEventData {
  public:
    int pointerId = 0;        // the touch index
    Vector2 position{};       // now
    Vector2 delta{};          // since the previous event of this pointer
    Vector2 pressPosition{};  // where it went down
    double clickTime = 0;     // unscaled time of the last press
    int clickCount = 0;       // presses on the same target within 0.3 s, counting this one
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a handler of OnInitializePotentialDrag may clear it to drag at once

    Handle<GameObject> pointerEnter;     // the object under the pointer
    Handle<GameObject> pointerPress;     // the object that took the press (down, else click handler)
    Handle<GameObject> rawPointerPress;  // the object hit at the press
    Handle<GameObject> pointerDrag;      // the drag handler's object
    Handle<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }

    // A handler may mark the event used; UIInput itself does not read it.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
