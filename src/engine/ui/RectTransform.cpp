/*
 * Converts between a UI element's anchor fields and its rectangle. Compute is the pure layout
 * formula, depending on its arguments alone, while rect, parentRect and the corner functions read
 * the frame supplied by the Transform. The setters work backwards, solving for sizeDelta and
 * anchoredPosition so that the formula yields the requested edges or size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Transform.h"

namespace engine {

// Along x, a parent from -100 to 100 with anchors 0 and 1, pivot 0.5, sizeDelta -20 and
// anchoredPosition 5 gives size 180 and the pivot at 5; rect then starts at -90 and rectInParent
// at -85.
RectLayout RectTransform::Compute(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                  Vector2 sizeDelta, Vector2 anchoredPosition) {
    const Vector2 boxMin{parentRect.x + anchorMin.x * parentRect.width,
                         parentRect.y + anchorMin.y * parentRect.height};
    const Vector2 boxMax{parentRect.x + anchorMax.x * parentRect.width,
                         parentRect.y + anchorMax.y * parentRect.height};
    const Vector2 size = boxMax - boxMin + sizeDelta;
    const Vector2 reference{boxMin.x + (boxMax.x - boxMin.x) * pivot.x,
                            boxMin.y + (boxMax.y - boxMin.y) * pivot.y};
    RectLayout out;
    out.pivotPosition = reference + anchoredPosition;
    out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    out.rectInParent = {out.pivotPosition.x + out.rect.x, out.pivotPosition.y + out.rect.y, size.x, size.y};
    return out;
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // With a zero anchoredPosition the pivot lies exactly on the reference point; sizeDelta does
    // not affect it.
    const RectLayout l = Compute(parentRect, anchorMin, anchorMax, pivot, sizeDelta, {0, 0});
    return l.pivotPosition;
}

Rect RectTransform::rect() const {
    return gameObject()->transform().FrameRect();
}

Rect RectTransform::parentRect() const {
    const GameObject* p = gameObject()->parent();
    if (!p) return {};
    const TransformFrame f = p->transform().Frame();
    return f.hasRect ? f.rect : Rect{};
}

// Moves the bottom left corner and leaves offsetMax as it was. With size 100, pivot 0.5 and
// position 0, changing x from -50 to -30 gives sizeDelta 80 and position 10, so the maximum stays
// at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2{offset.x * (1 - pivot.x), offset.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta += offset;
    // The pivot moves by its own fraction of the growth, which keeps offsetMin unchanged.
    anchoredPosition += Vector2{offset.x * pivot.x, offset.y * pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = parentRect();
    // Compute adds the anchor box's size back. For a parent 200 wide with anchors 0 and 1, size
    // 150 is stored as -50.
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.f : 0.f;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        // The position is the pivot's, not the edge's, so the part of the size between them is
        // added. For the right edge, inset 10, size 50 and pivot 0.5 give -35, which puts the
        // element's right edge at -10.
        anchoredPosition.x = fromEnd ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        anchoredPosition.y = fromEnd ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
    }
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    const Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.y + r.height, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    // One frame supplies both the rectangle and the matrix, so the corners include rotation and
    // scale.
    const TransformFrame f = gameObject()->transform().Frame();
    const Rect& r = f.rect;
    out[0] = f.world.MultiplyPoint({r.x, r.y, 0});
    out[1] = f.world.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = f.world.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = f.world.MultiplyPoint({r.x + r.width, r.y, 0});
}

}  // namespace engine
