#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle (canvas units):
//   anchorMin/anchorMax  corners of the anchor box as fractions of the parent's rectangle (default centre,
//   0.5) pivot                the point of the element's own rectangle that it is placed and rotated by
//   (default 0.5) sizeDelta            the element's size minus the anchor box's size (default 100 x 100)
//   anchoredPosition     the pivot's offset from the anchor reference point, which is the point of the anchor
//                        box at the pivot's fractions (default 0, 0)
// The local rotation and scale are the Transform's. An element whose parent has no rectangle is laid out in
// an empty rectangle at the parent's origin.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// One element's layout in its parent's rectangle.
struct RectLayout {
    Vector2 pivotPosition;  // where the pivot lies in the parent's local space
    Rect rect;              // the element's rectangle in its own local space (relative to its pivot)
    Rect rectInParent;  // the same rectangle in the parent's space, before the element's rotation and scale
};

class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    static RectLayout Compute(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                              Vector2 sizeDelta, Vector2 anchoredPosition);
    RectLayout LayoutIn(const Rect& parentRect) const {
        return Compute(parentRect, anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition);
    }
    // The point of the parent's rectangle that anchoredPosition is measured from.
    Vector2 AnchorReference(const Rect& parentRect) const;

    // The element's rectangle in its local space (relative to its pivot), from the current parent.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // The rectangle of the parent (a canvas's for a canvas's child; empty when the parent has none).
    Rect parentRect() const;

    // Corners relative to the anchor box's corners.
    Vector2 offsetMin() const {
        return anchoredPosition - Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
    }
    Vector2 offsetMax() const {
        return anchoredPosition + Vector2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
    }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size along an axis, keeping the anchors (sizeDelta absorbs the anchor box's size).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both corners to one edge of the parent and places the element `inset` from it with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in world space, in the order bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 out[4]) const;
    void GetLocalCorners(Vector3 out[4]) const;
};

}  // namespace engine
