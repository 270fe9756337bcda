/*
 * Computes where each object sits by folding frames from the top of its hierarchy down, using a
 * rectangle layout where a RectTransform is present and the stored position otherwise. World
 * getters build a chain of ancestors, start at the topmost canvas (or the root when there is none)
 * and go down one frame at a time. World setters turn the wanted value into a local one through
 * the parent's world values. Nothing is cached, so a change to an ancestor shows on the next read,
 * and each world read costs a walk up the tree. The component slots filled on attach decide which
 * placement rule applies.
 */
#include "engine/ui/Transform.h"

#include <cmath>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// The transforms from `t` up to its root; index 0 is `t`.
struct Chain {
    // The first 32 levels live on the stack, so the frequent position reads allocate nothing for
    // ordinary depths; deeper levels spill into the vector, where level 32 is more[0].
    static constexpr size_t kInline = 32;
    const Transform* inline_[kInline];
    std::vector<const Transform*> more;
    size_t n = 0;
    size_t top = 0;
    bool topIsCanvas = false;
    explicit Chain(const Transform* t) {
        for (const GameObject* g = t->gameObject(); g; g = g->parent()) {
            const Transform* gt = &g->transform();
            if (n < kInline)
                inline_[n] = gt;
            else
                more.push_back(gt);
            if (gt->canvas()) {
                // The walk goes upwards, so a higher canvas overwrites a lower one and the topmost
                // remains.
                top = n;
                topIsCanvas = true;
            }
            ++n;
        }
        if (!topIsCanvas) top = n - 1;
    }
    const Transform* operator[](size_t i) const { return i < kInline ? inline_[i] : more[i - kInline]; }
    // Index of the topmost object holding a canvas (it places everything below), or n - 1 (the root).
    size_t Top() const { return top; }
};

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

bool Transform::isRootCanvas() const {
    if (!canvas()) return false;
    for (const GameObject* g = owner_->parent(); g; g = g->parent())
        if (g->transform().canvas()) return false;
    return true;
}

// One step of the fold. A canvas places itself only while no canvas above has been met; a nested
// canvas finds rootCanvas set in the parent's frame and is laid out like an ordinary child.
TransformFrame Transform::ChildFrame(const TransformFrame* parentFrame) const {
    if (Canvas* c = canvas(); c && (!parentFrame || !parentFrame->rootCanvas)) return c->RootFrame();
    TransformFrame f;
    Vector3 lp = localPosition_;
    if (const RectTransform* r = rectTransform()) {
        // Under a parent without a rectangle the anchors resolve against an empty one.
        const Rect pr = parentFrame && parentFrame->hasRect ? parentFrame->rect : Rect{};
        const RectLayout layout = r->LayoutIn(pr);
        // The layout replaces x and y only; z still comes from the stored position.
        lp.x = layout.pivotPosition.x;
        lp.y = layout.pivotPosition.y;
        f.rect = layout.rect;
        f.hasRect = true;
    }
    const Affine local = Affine::TRS(lp, localEuler_, localScale_);
    if (parentFrame) {
        f.world = parentFrame->world * local;
        f.rootCanvas = parentFrame->rootCanvas;
    } else {
        f.world = local;
    }
    return f;
}

TransformFrame Transform::Frame() const {
    const Chain chain(this);
    const size_t top = chain.Top();
    TransformFrame f = chain[top]->ChildFrame(nullptr);
    // Starts one below the top, because the top's frame is already in f, and ends after index 0,
    // which is this object.
    for (size_t i = top; i-- > 0;) f = chain[i]->ChildFrame(&f);
    return f;
}

Rect Transform::ParentRect() const {
    const Transform* p = parent();
    if (!p) return {};
    // The rectangles of Frame()'s walk without its matrices: tweens set UI positions through here.
    const Chain chain(p);
    const size_t top = chain.Top();
    Rect r{};
    bool has = false;
    if (const Canvas* c = chain[top]->canvas()) {
        r = c->RootRect();
        has = true;
    } else if (const RectTransform* rt = chain[top]->rectTransform()) {
        r = rt->LayoutIn(Rect{}).rect;
        has = true;
    }
    for (size_t i = top; i-- > 0;) {
        if (const RectTransform* rt = chain[i]->rectTransform()) {
            r = rt->LayoutIn(has ? r : Rect{}).rect;
            has = true;
        } else {
            // An object without a rectangle breaks the chain: rectangles further down lay out
            // against an empty parent, just as ChildFrame does with hasRect false.
            r = {};
            has = false;
        }
    }
    return has ? r : Rect{};
}

Rect Transform::FrameRect() const {
    if (isRootCanvas()) return canvas()->RootRect();
    const RectTransform* r = rectTransform();
    return r ? r->LayoutIn(ParentRect()).rect : Rect{};
}

Vector3 Transform::localPosition() const {
    if (isRootCanvas()) return Frame().world.t;
    if (const RectTransform* r = rectTransform()) {
        const Vector2 p = r->LayoutIn(ParentRect()).pivotPosition;
        return {p.x, p.y, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vector3 p) {
    if (isRootCanvas()) return;
    if (RectTransform* r = rectTransform()) {
        // The inverse of the layout read in localPosition(): with the anchor reference at x = 100,
        // a wanted local x of 30 is stored as an anchored x of -70.
        r->anchoredPosition = Vector2{p.x, p.y} - r->AnchorReference(ParentRect());
        localPosition_.z = p.z;
        return;
    }
    localPosition_ = p;
}

Vector3 Transform::position() const {
    return Frame().world.t;
}

void Transform::SetPosition(Vector3 p) {
    const Transform* par = parent();
    if (!par) {
        SetLocalPosition(p);
        return;
    }
    Affine inv;
    // A parent whose matrix has no inverse, for example one scaled to zero, gives no local point
    // to aim for, so the position stays as it was.
    if (!par->Frame().world.Inverse(inv)) return;
    SetLocalPosition(inv.MultiplyPoint(p));
}

Vector3 Transform::eulerAngles() const {
    // One walk up: the sum below the topmost canvas (which places the tree and adds no angle of its own).
    Vector3 sum{}, belowCanvas{};
    bool underCanvas = false;
    for (const GameObject* g = owner_; g; g = g->parent()) {
        const Transform& t = g->transform();
        if (t.canvas()) {
            // Taken before the canvas object's own angle is added. A canvas higher up overwrites
            // it with a larger sum, so the angles of the topmost canvas and of what lies above it
            // never count.
            belowCanvas = sum;
            underCanvas = true;
        }
        sum += t.localEuler_;
    }
    return WrapEuler(underCanvas ? belowCanvas : sum);
}

Vector3 Transform::WrapEuler(Vector3 d) {
    auto wrap = [](float a) {
        if (a > 0 && a < 360.f) return a;  // already within one turn (what fmod would give)
        if (!std::isfinite(a)) return 0.f;
        // fmod keeps the sign of its input: -45 stays -45 and becomes 315 below, while 725 gives
        // 5.
        float w = std::fmod(a, 360.f);
        if (w < 0) w += 360.f;
        // -1e-6 + 360 rounds to 360 in float; and no negative zero.
        return w >= 360.f || w == 0 ? 0.f : w;
    };
    return {wrap(d.x), wrap(d.y), wrap(d.z)};
}

void Transform::SetEulerAngles(Vector3 degrees) {
    const Transform* par = parent();
    // Stored unwrapped: a world angle of 30 under a parent at 90 stores -60, which reads back
    // locally as 300.
    localEuler_ = par ? degrees - par->eulerAngles() : degrees;
}

Vector3 Transform::lossyScale() const {
    const Chain chain(this);
    const size_t top = chain.Top();
    Vector3 s{1, 1, 1};
    for (size_t i = 0; i <= top; ++i) {
        const Transform* t = chain[i];
        Vector3 ls = t->localScale_;
        // The canvas's frame replaces its own stored scale; the diagonal entries are taken as the
        // scale of each axis. Objects above the topmost canvas are not multiplied in.
        if (i == top && t->canvas()) {
            const Affine& w = t->canvas()->RootFrame().world;
            ls = {w.m[0][0], w.m[1][1], w.m[2][2]};
        }
        s = {s.x * ls.x, s.y * ls.y, s.z * ls.z};
    }
    return s;
}

Affine Transform::worldToLocalMatrix() const {
    Affine inv;
    return Frame().world.Inverse(inv) ? inv : Affine{};
}

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!worldPositionStays) {
        owner_->SetParent(newParent);
        return;
    }
    // The world values must be read before the move, since they are computed through the current
    // parents.
    const Vector3 pos = position(), euler = eulerAngles(), scale = lossyScale();
    owner_->SetParent(newParent);
    if (owner_->parent() != newParent) return;  // refused (a cycle)
    SetPosition(pos);
    SetEulerAngles(euler);
    const Vector3 ps = newParent ? newParent->transform().lossyScale() : Vector3{1, 1, 1};
    // An axis on which the new parent has zero scale cannot be divided out, so the world scale is
    // stored as it is. Otherwise a world scale of 2 under a parent of 0.5 stores 4.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
}

// Fills the slots that the getters read. A later component of the same kind takes over its slot,
// while handler entries accumulate, one for each component with at least one of the interfaces.
void Transform::OnComponentAttached(Component* c) {
    // The one dynamic_cast pass per component: later walks read these slots.
    if (auto* r = dynamic_cast<RectTransform*>(c)) rect_ = r;
    if (auto* cv = dynamic_cast<Canvas*>(c)) canvas_ = cv;
    if (auto* g = dynamic_cast<CanvasGroup*>(c)) group_ = g;
    if (auto* gr = dynamic_cast<Graphic*>(c)) graphic_ = gr;
    if (auto* m = dynamic_cast<RectMask2D*>(c)) mask_ = m;
    if (auto* sel = dynamic_cast<Selectable*>(c)) selectable_ = sel;
    UIHandlerEntry e;
    e.enter = dynamic_cast<IPointerEnterHandler*>(c);
    e.exit = dynamic_cast<IPointerExitHandler*>(c);
    e.down = dynamic_cast<IPointerDownHandler*>(c);
    e.up = dynamic_cast<IPointerUpHandler*>(c);
    e.click = dynamic_cast<IPointerClickHandler*>(c);
    e.initDrag = dynamic_cast<IInitializePotentialDragHandler*>(c);
    e.beginDrag = dynamic_cast<IBeginDragHandler*>(c);
    e.drag = dynamic_cast<IDragHandler*>(c);
    e.endDrag = dynamic_cast<IEndDragHandler*>(c);
    e.drop = dynamic_cast<IDropHandler*>(c);
    e.touchFilter = dynamic_cast<ITouchFilter*>(c);
    if (!(e.enter || e.exit || e.down || e.up || e.click || e.initDrag || e.beginDrag || e.drag ||
          e.endDrag || e.drop || e.touchFilter))
        return;
    // Entries of destroyed components are dropped here, which keeps the list from growing as
    // handlers come and go.
    std::erase_if(handlers_, [](const UIHandlerEntry& h) { return !h.component.Alive(); });
    e.component = c;
    handlers_.push_back(e);
}

}  // namespace engine
