#pragma once
// An image whose touches count only inside a polygon: the screen point, converted to a world point on the
// image's rectangle plane with the event camera, must lie inside `polygon` (a PolygonCollider2D, taken from
// the same object on first use). Without a polygon the image takes touches on its whole rectangle, and says
// so once in the log.
#include "engine/Handle.h"
#include "engine/ui/Image.h"

class PolygonCollider2D;

class PreciseImage : public engine::Image {
  public:
    engine::Handle<PolygonCollider2D> polygon;

    PolygonCollider2D* Polygon() const;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) const override;

  private:
    mutable bool warned_ = false;
};
