#pragma once
// Conversions between screen points (pixels, origin bottom left) and UI rectangles. `camera` is the canvas's
// event camera: null for a screen-overlay canvas (its world units are screen pixels). A screen point meets a
// rectangle's plane along the view direction (+z).
#include "engine/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
  public:
    // Whether the point lies inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // The point in the rectangle's local space (relative to its pivot). False when the plane is edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The world point on the rectangle's plane under the screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // A world point's screen position through the camera (null: world units are pixels).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
