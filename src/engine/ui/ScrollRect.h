#pragma once
// A scroll view: dragging moves `content` (a child of the viewport, laid out in the same units) inside
// `viewport` (default: this object's rectangle), along the enabled axes.
//   movementType  Unrestricted; Elastic (default): the content may be pulled past the edges against a rubber
//                 resistance and springs back over about `elasticity` seconds (default 0.1); Clamped: it
//                 never leaves the view
//   inertia       after release the content keeps its velocity (canvas units per second), which decays by
//                 decelerationRate per second (default 0.135); speeds under 1 stop
// normalizedPosition is 0..1 per axis (0 = left / bottom edge of the content in view). Movement is stepped in
// LateUpdate on unscaled frame time. onValueChanged(normalizedPosition) runs when the position or the bounds
// changed since the last frame.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    CallbackList<Vector2> onValueChanged;

    RectTransform* viewRect() const;
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v) {
        SetNormalizedPosition(v.x, 0);
        SetNormalizedPosition(v.y, 1);
    }
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

  protected:
    struct Bounds {
        Vector2 min{}, max{};
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    bool IsActive() const;
    void UpdateBounds();
    // How far the content (moved by `delta`) must move back to lie inside the view, per enabled axis.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_{};
    Vector2 velocity_{};
    Vector2 pointerStartLocalCursor_{};
    Vector2 contentStartPosition_{};
    bool dragging_ = false;
    bool hasPrev_ = false;

  private:
    float NormalizedPosition(int axis, const Bounds& view, const Bounds& content) const;
};

}  // namespace engine
