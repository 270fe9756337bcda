/*
 * Narrows the base image's touch test in stages: the base test, then the polygon lookup, then the
 * conversion to a world point handed to the polygon. A failure in the first or last stage refuses
 * the touch, while a missing polygon accepts it.
 */
#include "xiake/framework/ui/widgets/PreciseImage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "xiake/framework/ui/widgets/PolygonCollider2D.h"

PolygonCollider2D* PreciseImage::Polygon() const {
    // The lookup fills the cache from a const method, hence the cast.
    if (!polygon.Raw())
        const_cast<PreciseImage*>(this)->polygon = gameObject()->GetComponent<PolygonCollider2D>();
    return polygon.Get();
}

bool PreciseImage::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                          const engine::Camera* eventCamera) const {
    if (!Image::IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    const PolygonCollider2D* p = Polygon();
    if (!p) {
        // Touch tests can run often, so the flag keeps the warning to one per image.
        if (!warned_)
            engine::Log::Warning("PreciseImage " + name() + ": no PolygonCollider2D, the whole image counts");
        warned_ = true;
        return true;
    }
    const engine::RectTransform* rt = rectTransform();
    engine::Vector3 world;
    if (!rt || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screenPoint,
                                                                                 eventCamera, world))
        return false;
    // The point stays in world space because OverlapPoint converts it to the polygon's local space
    // itself.
    return p->OverlapPoint(world.xy());
}
