/*
 * Maps screen points onto a rectangle's plane and world points to the screen. The three rectangle
 * functions take the frame from the Transform and share ToLocal, which inverts the path from local
 * space to the screen; a null camera drops the camera step in both directions.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

namespace engine {
namespace {
// Chains local to world to screen into one transform, then solves it for the local x and y. On
// false, callers must not rely on local.
bool ToLocal(const TransformFrame& f, Vector2 screen, const Camera* camera, Vector2& local) {
    const Affine toScreen = camera ? camera->worldToScreenMatrix() * f.world : f.world;
    return toScreen.InverseXY(screen, local);
}
}  // namespace

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    const TransformFrame f = rect.gameObject()->transform().Frame();
    Vector2 local;
    // The order matters: local is tested only once the conversion has succeeded.
    return ToLocal(f, screenPoint, camera, local) && f.rect.Contains(local);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    return ToLocal(rect.gameObject()->transform().Frame(), screenPoint, camera, localPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const TransformFrame f = rect.gameObject()->transform().Frame();
    Vector2 local;
    if (!ToLocal(f, screenPoint, camera, local)) return false;
    // The hit lies at local z = 0, so the world matrix supplies the depth that a screen point
    // lacks.
    worldPoint = f.world.MultiplyPoint({local.x, local.y, 0});
    return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return camera ? camera->WorldToScreenPoint(worldPoint).xy() : worldPoint.xy();
}

}  // namespace engine
