/*
 * Moves the content by changing its anchoredPosition: OnDrag follows the pointer, and LateUpdate
 * applies the spring, inertia and clamping while no drag is on. Both rely on viewBounds_ and
 * contentBounds_, boxes in the view's local space that go stale once the content moves, so the
 * code that moves it calls UpdateBounds again. CalculateOffset turns the boxes into the correction
 * that brings the content back to an edge. During a drag LateUpdate also measures velocity_, on
 * which the content coasts after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cfloat>
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Transform.h"

namespace engine {
namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring towards `target` (the usual closed-form approximation): the value settles in
// about `smoothTime` seconds without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps an elasticity of 0 from dividing by zero below.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    // With smoothTime 0.1 and dt 0.02, omega is 20, x is 0.4 and decay about 0.67; from rest, 10
    // units short of the target, the first step covers about 0.6 units and leaves a velocity near
    // 54.
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // passed the target: stop on it
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

// Without a live viewport this falls back to the object's own rectangle; callers still check the
// result for null.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->transform().rectTransform();
}

bool ScrollRect::IsActive() const {
    return isActiveAndEnabled() && content.Alive();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    const Rect vr = view->rect();
    viewBounds_ = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    // The content's corners in the view's local space.
    const Affine toView = view->gameObject()->transform().worldToLocalMatrix() *
                          c->gameObject()->transform().localToWorldMatrix();
    const Rect cr = c->rect();
    // Rotation or a negative scale can make any corner the extreme one, so the box is built from
    // all four; the inverted start values let the first corner set both ends.
    Vector2 mn{FLT_MAX, FLT_MAX}, mx{-FLT_MAX, -FLT_MAX};
    for (Vector3 corner :
         {Vector3{cr.x, cr.y, 0}, Vector3{cr.x, cr.y + cr.height, 0},
          Vector3{cr.x + cr.width, cr.y + cr.height, 0}, Vector3{cr.x + cr.width, cr.y, 0}}) {
        const Vector3 p = toView.MultiplyPoint(corner);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around the content's pivot, so that it
    // rests where its pivot puts it instead of bouncing between the edges.
    for (int axis = 0; axis < 2; ++axis) {
        // For a view 100 high and content 60 high, the excess is 40; with pivot 1 the low edge
        // drops by 40 and the high edge stays, with pivot 0.5 each edge moves by 20.
        const float excess = At(viewBounds_.size(), axis) - (At(mx, axis) - At(mn, axis));
        if (excess > 0) {
            const float pv = At(c->pivot, axis);
            At(mn, axis) -= excess * pv;
            At(mx, axis) += excess * (1 - pv);
        }
    }
    contentBounds_ = {mn, mx};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        // The bounds hold the content's present place, so `delta` is measured from there and not
        // from where a drag began.
        const float mn = At(contentBounds_.min, axis) + At(delta, axis);
        const float mx = At(contentBounds_.max, axis) + At(delta, axis);
        const float toMin = At(viewBounds_.min, axis) - mn;  // > 0: a gap at the low edge
        const float toMax = At(viewBounds_.max, axis) - mx;  // < 0 fine; > 0: a gap at the high edge
        // Negative toMin means the content starts inside the view: view 0..100 and content 10..210
        // give -10, which moves it back to 0. The 0.001 margin keeps rounding errors from counting
        // as a gap.
        if (toMin < -0.001f)
            At(offset, axis) = toMin;
        else if (toMax > 0.001f)
            At(offset, axis) = toMax;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows with the pull but stays below viewSize: a pull of 100 in a view of 100
    // gives k = 1.55 and shows about 35 units. The sign of the pull is kept.
    const float k = std::fabs(overStretching) * 0.55f / viewSize + 1.f;
    return (1.f - 1.f / k) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A disabled axis keeps its present coordinate, whatever the caller worked out for it.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    UpdateBounds();
}

float ScrollRect::NormalizedPosition(int axis, const Bounds& view, const Bounds& cb) const {
    const float hidden = At(cb.size(), axis) - At(view.size(), axis);
    // With next to nothing hidden the division below would blow up, so the answer is just one end
    // or the other.
    if (hidden <= 0.001f) return At(view.min, axis) > At(cb.min, axis) ? 1.f : 0.f;
    // View 0..100 and content -50..250 hide 200 units, 50 of them below the view, which gives
    // 0.25.
    return (At(view.min, axis) - At(cb.min, axis)) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const {
    // The bounds are only a cache, refreshed here so that a move or resize since the last frame is
    // counted.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedPosition(0, viewBounds_, contentBounds_);
}

float ScrollRect::verticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedPosition(1, viewBounds_, contentBounds_);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden units puts the content's low edge 50
    // below the view's. `value` is not clamped, so values outside 0..1 place the content past an
    // edge.
    const float wantedMin = At(viewBounds_.min, axis) - value * hidden;
    const float move = wantedMin - At(contentBounds_.min, axis);
    if (std::fabs(move) <= 0.01f) return;
    At(c->anchoredPosition, axis) += move;
    // Leftover speed would carry the content away from the position just set.
    At(velocity_, axis) = 0;
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Stops content that is still coasting before a drag takes over.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActive()) return;
    RectTransform* view = viewRect();
    if (!view) return;
    UpdateBounds();
    pointerStartLocalCursor_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
    // OnDrag works from this fixed start and the start cursor instead of adding up steps, so the
    // rubber resistance of one event does not build on that of the last.
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsActive()) return;
    RectTransform* view = viewRect();
    Vector2 cursor;
    if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *view, eventData.position, eventData.pressEventCamera(), cursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    // This puts the content exactly on the edge; for Elastic, the loop below then lets part of the
    // pull show again. With an offset of -100 in a view of 100, it ends about 35 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Pulled past an edge: only part of the pull shows, less the further it goes.
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0)
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewBounds_.size(), axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is left alone, so LateUpdate can carry the motion on.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({0, 0});
    // A drag owns the position, so spring and inertia wait for its end; content at rest inside the
    // edges skips the step.
    if (!dragging_ && dt > 0 && (offset != Vector2{0, 0} || velocity_ != Vector2{0, 0})) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // The spring works even with inertia off, and takes over the axis's velocity_, so a
            // fling past the edge runs smoothly into the return.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                At(position, axis) =
                    SmoothDamp(At(c->anchoredPosition, axis),
                               At(c->anchoredPosition, axis) + At(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, a speed of 1000
                // is 135 after one second, however many frames that took.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        // Only the position is corrected here; velocity_ keeps decaying by itself while the
        // content rests on the edge.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds last frame's position, so this must come before the block
        // below that overwrites it.
        const Vector2 frameVelocity = (c->anchoredPosition - prevPosition_) / dt;
        // Blending evens out jerky pointer steps: a frame of 0.02 s takes 20% of the new speed,
        // and from 0.1 s on the new speed replaces the old.
        velocity_ = Vector2::Lerp(velocity_, frameVelocity, std::min(1.f, dt * 10));
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition != prevPosition_) {
        // The first pass only records a baseline, so showing the view raises no change event.
        const bool first = !hasPrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition;
        hasPrev_ = true;
        // The baseline is stored before the callbacks run, so a move made by one of them is
        // noticed next frame.
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace engine
