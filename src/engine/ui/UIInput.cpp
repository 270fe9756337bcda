/*
 * Turns queued touch events into pointer callbacks on UI objects, once per frame from the engine's
 * input phase. Real and scripted input share one queue; Process drains it up to the first event
 * that still has to wait a frame and passes each event to the down, move or up handler. Those
 * raycast against a newly collected draw list, update the touch's PointerEventData and call the
 * handlers on the object hit or its nearest capable ancestor. Handlers may destroy objects, so
 * targets are kept as handles and read again between callbacks. Scripted presses check their
 * target when they are queued, not when they are dispatched.
 */
#include "engine/ui/UIInput.h"

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameCode.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Transform.h"

namespace engine {
namespace {

// Measured from press to press: a second press on the same object after 0.25 s raises the click
// count, one after 0.3 s starts again at 1.
constexpr double kMultiClickSeconds = 0.3;

// The callback name for interface I, chosen at compile time and handed to Guard with the
// component.
template <class I>
constexpr const char* PhaseOf() {
    if constexpr (std::is_same_v<I, IPointerEnterHandler>) return "OnPointerEnter";
    if constexpr (std::is_same_v<I, IPointerExitHandler>) return "OnPointerExit";
    if constexpr (std::is_same_v<I, IPointerDownHandler>) return "OnPointerDown";
    if constexpr (std::is_same_v<I, IPointerUpHandler>) return "OnPointerUp";
    if constexpr (std::is_same_v<I, IPointerClickHandler>) return "OnPointerClick";
    if constexpr (std::is_same_v<I, IInitializePotentialDragHandler>) return "OnInitializePotentialDrag";
    if constexpr (std::is_same_v<I, IBeginDragHandler>) return "OnBeginDrag";
    if constexpr (std::is_same_v<I, IDragHandler>) return "OnDrag";
    if constexpr (std::is_same_v<I, IEndDragHandler>) return "OnEndDrag";
    if constexpr (std::is_same_v<I, IDropHandler>) return "OnDrop";
    return "pointer event";
}

// Calls `call` on every active, enabled component of `go` that implements the slot's interface, over a
// snapshot of the object's handlers (a handler may attach components). True when there was one. A handler
// that throws is logged; the others still get the event.
template <class I, class F>
bool Execute(GameObject* go, I* UIHandlerEntry::*slot, F&& call) {
    if (!go) return false;
    // Watches the object itself: if a handler destroys it, the remaining entries are not called.
    Handle<GameObject> guard(go);
    std::vector<UIHandlerEntry> snapshot;
    for (const UIHandlerEntry& e : go->transform().handlers())
        if (e.*slot) snapshot.push_back(e);
    bool any = false;
    for (const UIHandlerEntry& e : snapshot) {
        Component* c = e.component.Get();
        // Tested just before each call, because an earlier handler in the snapshot may have
        // destroyed or disabled this component.
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        Guard(PhaseOf<I>(), c, [&] { call(*(e.*slot)); });
        if (!guard) break;
    }
    return any;
}

// The nearest object from `go` upwards, itself included, with an active and enabled component for
// the slot. Objects whose handlers are disabled are passed over, so the event can reach an
// ancestor. A null `go` gives null.
template <class I>
GameObject* FindHandler(GameObject* go, I* UIHandlerEntry::*slot) {
    for (GameObject* g = go; g; g = g->parent())
        for (const UIHandlerEntry& e : g->transform().handlers()) {
            if (!(e.*slot)) continue;
            const Component* c = e.component.Get();
            if (c && c->isActiveAndEnabled()) return g;
        }
    return nullptr;
}

// Only the nearest capable object gets the event; it does not bubble further. The object is
// returned so that the caller can remember it as the target.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* go, I* UIHandlerEntry::*slot, F&& call) {
    GameObject* target = FindHandler(go, slot);
    if (target) Execute(target, slot, std::forward<F>(call));
    return target;
}

std::string PointText(Vector2 p) {
    return "(" + std::to_string(int(std::lround(p.x))) + ", " + std::to_string(int(std::lround(p.y))) + ")";
}

}  // namespace

// ---------------------------------------------------------------- instance per engine

UIInput& UIInput::Get() {
    return Get(Engine::Current());
}

UIInput& UIInput::Get(Engine& engine) {
    // The engine owns its dispatcher through the input system's closure, so the dispatcher goes with the
    // engine; the table only remembers it weakly (a later engine may reuse the address).
    static std::vector<std::pair<Engine*, std::weak_ptr<UIInput>>> table;
    std::erase_if(table, [](const auto& entry) { return entry.second.expired(); });
    for (auto& [e, weak] : table)
        if (e == &engine)
            if (auto sp = weak.lock()) return *sp;
    auto sp = std::make_shared<UIInput>(Private{}, engine);
    // The closure holds the strong reference. Without it the dispatcher would end with this
    // function and the returned reference would dangle.
    engine.AddSystem(SystemPhase::Input, [sp] { sp->Process(); });
    table.emplace_back(&engine, sp);
    return *sp;
}

// ---------------------------------------------------------------- queue

void UIInput::Queue(QueuedEvent::Kind kind, Vector2 point, int touch, int wait) {
    queue_.push_back({kind, point, touch, wait});
}

void UIInput::PointerDown(Vector2 p, int touch) {
    Queue(QueuedEvent::Down, p, touch, 0);
}
void UIInput::PointerMove(Vector2 p, int touch) {
    Queue(QueuedEvent::Move, p, touch, 0);
}
void UIInput::PointerUp(Vector2 p, int touch) {
    Queue(QueuedEvent::Up, p, touch, 0);
}

// The front event's wait and those behind it add up, plus the frame that handles the last one. A
// drag with 3 moves queued on an empty queue waits 0+1+1+1+1, so it takes 5 frames.
int UIInput::framesToDrain() const {
    if (queue_.empty()) return 0;
    int frames = 1;
    for (const QueuedEvent& e : queue_) frames += e.wait;
    return frames;
}

void UIInput::Process() {
    // A touch that ended stays listed until the next Process, giving game code one frame to see
    // it. The others start the frame stationary with no movement until an event says otherwise.
    // Going backwards keeps the indexes valid while erasing.
    for (size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + long(i));
            continue;
        }
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaPosition = {};
    }
    mouseDown_ = mouseUp_ = false;
    while (!queue_.empty()) {
        // Only the front event counts down, so a wait is relative to the event before it, and
        // later events cannot overtake.
        if (queue_.front().wait > 0) {
            --queue_.front().wait;
            break;
        }
        // Copied and removed before dispatch, because a handler may queue further events; with no
        // wait they are still handled in this frame.
        const QueuedEvent e = queue_.front();
        queue_.pop_front();
        // Guards the index into pointers_ used by the handlers below. Events of other touches are
        // discarded, not postponed, while multi-touch is off.
        if (e.touch < 0 || e.touch >= kMaxTouches) continue;
        if (e.touch != 0 && !Application::multiTouchEnabled()) continue;
        switch (e.kind) {
            case QueuedEvent::Down:
                HandleDown(e.touch, e.point);
                break;
            case QueuedEvent::Move:
                HandleMove(e.touch, e.point);
                break;
            case QueuedEvent::Up:
                HandleUp(e.touch, e.point);
                break;
        }
    }
}

// ---------------------------------------------------------------- raycast

namespace {
RaycastResult ResultOf(const UIDrawItem& item, Vector2 screenPoint, int depth) {
    RaycastResult r;
    r.gameObject = item.graphic->gameObject();
    r.graphic = item.graphic;
    r.eventCamera = const_cast<Camera*>(item.camera);
    r.screenPosition = screenPoint;
    Vector2 local;
    // Called only for items that passed Hits, which has already inverted this matrix, so the
    // result needs no check.
    item.toScreen.InverseXY(screenPoint, local);
    r.worldPosition = item.world.MultiplyPoint({local.x, local.y, 0});
    r.depth = depth;
    return r;
}
}  // namespace

// Lists what lies under the point, topmost first: the draw list is read from its end, and each
// result's depth is its index there, so a larger depth is nearer the top.
void UIInput::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    // The scratch list is taken out while in use: a touch filter may raycast again.
    std::vector<UIDrawItem> items;
    items.swap(items_);
    UIDrawList::Collect(engine_, items);
    for (size_t i = items.size(); i-- > 0;)
        if (UIDrawList::Hits(items[i], screenPoint)) out.push_back(ResultOf(items[i], screenPoint, int(i)));
    // Handed back so that the next raycast can reuse the allocated storage.
    items.swap(items_);
}

bool UIInput::Raycast(Vector2 screenPoint, RaycastResult& top) {
    std::vector<UIDrawItem> items;
    items.swap(items_);
    UIDrawList::Collect(engine_, items);
    bool hit = false;
    // On a miss the result keeps no object but still carries the screen position.
    top = {};
    top.screenPosition = screenPoint;
    for (size_t i = items.size(); i-- > 0;)
        if (UIDrawList::Hits(items[i], screenPoint)) {
            top = ResultOf(items[i], screenPoint, int(i));
            hit = true;
            break;
        }
    items.swap(items_);
    return hit;
}

// Null for a touch that is out of range or not pressed; a hovering pointer has data too, but it is
// not exposed here.
const PointerEventData* UIInput::pointer(int touch) const {
    if (touch < 0 || touch >= kMaxTouches || !pointers_[touch].down) return nullptr;
    return &pointers_[touch].data;
}

// ---------------------------------------------------------------- dispatch

void UIInput::NoteTouch(int touch, Vector2 point, TouchPhase phase) {
    Touch* t = nullptr;
    for (Touch& x : touches_)
        if (x.fingerId == touch) t = &x;
    if (!t) {
        touches_.push_back({touch, point, {}, phase});
        return;
    }
    // Adds up the moves of one frame: from x = 0 to 3 and then to 5 gives a delta of 5, not 2.
    t->deltaPosition += point - t->position;
    t->position = point;
    // A touch that began this frame stays "began" through its moves; an end always shows.
    if (!(phase == TouchPhase::Moved && t->phase == TouchPhase::Began)) t->phase = phase;
}

// Starts a press: raycast, hover, press handler, then the drag candidate. The down flag and the
// touch entry are set before any of the handlers run, so they already see the touch as pressed.
void UIInput::HandleDown(int touch, Vector2 point) {
    PointerState& s = pointers_[touch];
    if (s.down) HandleUp(touch, s.data.position);  // a press without a release: release it first
    PointerEventData& d = s.data;
    d.pointerId = touch;
    d.delta = {};
    d.position = point;
    d.pressPosition = point;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    Raycast(point, d.pointerCurrentRaycast);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    s.down = true;
    NoteTouch(touch, point, TouchPhase::Began);
    if (touch == 0) mouseDown_ = true;

    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    UpdateHover(s, over);
    over = d.pointerCurrentRaycast.gameObject.Get();  // an enter handler may have destroyed it
    GameObject* pressed =
        ExecuteHierarchy(over, &UIHandlerEntry::down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not presses still becomes the pressed object, otherwise
    // its click could not be matched on release.
    if (!pressed) pressed = FindHandler(over, &UIHandlerEntry::click);
    const double now = engine_.time().unscaledTime;
    // lastPress is set on release, so the count rises only when the previous press ended on record
    // with the same object.
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < kMultiClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // Chosen at the press and kept for the whole gesture, even when the pointer later leaves the
    // object. It may be an ancestor of the pressed one, such as a scroll view around a button.
    GameObject* dragTarget = FindHandler(over, &UIHandlerEntry::drag);
    d.pointerDrag = dragTarget;
    Execute(dragTarget, &UIHandlerEntry::initDrag,
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void UIInput::HandleMove(int touch, Vector2 point) {
    PointerState& s = pointers_[touch];
    PointerEventData& d = s.data;
    // Relative to the previous event of this touch, not to the previous frame; several moves in
    // one frame each carry their own step.
    d.delta = point - d.position;
    d.position = point;
    Raycast(point, d.pointerCurrentRaycast);
    if (!s.down) {  // a hovering mouse: only enter and exit
        UpdateHover(s, d.pointerCurrentRaycast.gameObject.Get());
        return;
    }
    NoteTouch(touch, point, TouchPhase::Moved);
    UpdateHover(s, d.pointerCurrentRaycast.gameObject.Get());

    GameObject* dragGo = d.pointerDrag.Get();
    if (!dragGo) return;
    if (!d.dragging) {
        const Vector2 moved = point - d.pressPosition;
        const float sq = moved.x * moved.x + moved.y * moved.y;
        // Squared lengths spare the root: with a threshold of 10, a move of (6, 7) gives 85 < 100
        // and does not start a drag, while (6, 8) gives 100 and does.
        if (d.useDragThreshold && sq < dragThreshold * dragThreshold) return;
        Execute(dragGo, &UIHandlerEntry::beginDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after the callback, so OnBeginDrag still reads dragging as false. The target is then
        // read again, since the callback may have destroyed or cleared it.
        d.dragging = true;
        dragGo = d.pointerDrag.Get();
        if (!dragGo) return;
    }
    // When one object is both pressed and dragged, it keeps the press and can still be clicked on
    // release.
    if (d.pointerPress.Get() != dragGo) {
        // The drag takes the touch from the pressed object (a button inside a scroll view): no click.
        if (GameObject* p = d.pointerPress.Get())
            Execute(p, &UIHandlerEntry::up, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Read from the handle once more, because the OnPointerUp above may have destroyed the drag
    // target.
    Execute(d.pointerDrag.Get(), &UIHandlerEntry::drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Ends a press in a fixed order: OnPointerUp, then click or drop, then OnEndDrag, then the hover
// exits. The press and drag fields are cleared only after the callbacks that need them.
void UIInput::HandleUp(int touch, Vector2 point) {
    PointerState& s = pointers_[touch];
    // A release without a press is ignored, which also covers a release that HandleDown has
    // already made for a repeated press.
    if (!s.down) return;
    PointerEventData& d = s.data;
    d.delta = point - d.position;
    d.position = point;
    Raycast(point, d.pointerCurrentRaycast);
    // Cleared before the callbacks, so pointer() already returns null for this touch while they
    // run.
    s.down = false;
    NoteTouch(touch, point, TouchPhase::Ended);
    if (touch == 0) mouseUp_ = true;

    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    GameObject* press = d.pointerPress.Get();
    Execute(press, &UIHandlerEntry::up, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // OnPointerUp may have destroyed either object, so both are taken from their handles again.
    press = d.pointerPress.Get();
    over = d.pointerCurrentRaycast.gameObject.Get();
    GameObject* clickTarget = FindHandler(over, &UIHandlerEntry::click);
    // A click needs the release to resolve to the object that was pressed; pressing one button and
    // releasing over another clicks neither. A drop is tried only when there is no click, and only
    // for a drag whose source still lives.
    if (press && press == clickTarget && d.eligibleForClick)
        Execute(press, &UIHandlerEntry::click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    else if (d.dragging && d.pointerDrag.Alive())
        ExecuteHierarchy(over, &UIHandlerEntry::drop, [&](IDropHandler& h) { h.OnDrop(d); });
    d.eligibleForClick = false;
    // Remembered for the click count of the next press.
    d.lastPress = press;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    if (d.dragging)
        Execute(d.pointerDrag.Get(), &UIHandlerEntry::endDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    UpdateHover(s, nullptr);  // a lifted finger leaves everything
}

// Moves the hover from the old object to the new one. For a panel holding A and B, going from A to
// B exits A and enters B, while the shared panel gets neither event.
void UIInput::UpdateHover(PointerState& s, GameObject* newEnter) {
    PointerEventData& d = s.data;
    GameObject* old = d.pointerEnter.Get();
    // Two nulls do not return here: the old object may have been destroyed while its ancestors are
    // still in the hovered list and are due an exit.
    if (old && old == newEnter) return;
    auto exit = [&](GameObject* g) {
        Execute(g, &UIHandlerEntry::exit, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        // Compares raw pointers and does not dereference the handle, as the exit handler may have
        // destroyed the object.
        std::erase_if(s.hovered, [g](const Handle<GameObject>& h) { return h.Raw() == g; });
    };
    // Exit from the old object up to the first ancestor the new one shares, child first.
    GameObject* common = nullptr;
    // Climbs from the new object to the first one that is the old object or its ancestor. With no
    // common object it stays null, and both walks run to the root.
    if (old && newEnter)
        for (GameObject* g = newEnter; g && !common; g = g->parent())
            if (g == old || old->IsDescendantOf(g)) common = g;
    Handle<GameObject> keepNew(newEnter);
    for (GameObject* g = old; g && g != common; g = g->parent()) exit(g);
    if (!old || !newEnter) {
        // Whatever is still hovered (objects moved or destroyed since) is left too.
        std::vector<Handle<GameObject>> rest;
        // The list is swapped out first because exit() erases from s.hovered, which would upset a
        // loop over it.
        rest.swap(s.hovered);
        for (auto& h : rest)
            if (GameObject* g = h.Get()) exit(g);
    }
    // The exit handlers may have destroyed the new object; then nothing is entered.
    if (!newEnter || !keepNew) {
        d.pointerEnter = nullptr;
        return;
    }
    d.pointerEnter = newEnter;
    // Enters from the new object upwards, stopping below the shared ancestor, and records each one
    // so that it can be exited later even if the tree changes.
    for (GameObject* g = newEnter; g && g != common; g = g->parent()) {
        Execute(g, &UIHandlerEntry::enter, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        s.hovered.emplace_back(g);
    }
}

// ---------------------------------------------------------------- scripted presses

bool UIInput::ScreenCentre(const GameObject* object, Vector2& out) {
    if (!object) return false;
    const TransformFrame f = object->transform().Frame();
    // Only a rectangle placed by a canvas has a screen point here; `out` is left untouched
    // otherwise.
    if (!f.hasRect || !f.rootCanvas) return false;
    const Vector3 world =
        f.world.MultiplyPoint({f.rect.x + f.rect.width * 0.5f, f.rect.y + f.rect.height * 0.5f, 0});
    const Camera* cam = f.rootCanvas->eventCamera();
    // Without an event camera the canvas's world units already are screen pixels.
    out = cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
    return true;
}

// Returns an empty string when a touch at the object's centre would reach it, else the reason it
// would not. `point` receives the centre for the caller to queue.
std::string UIInput::CheckTarget(GameObject* object, Vector2& point) {
    if (!object) return "no such object";
    const std::string path = object->Path();
    if (!object->activeInHierarchy()) return path + " is not active";
    if (!ScreenCentre(object, point)) return path + " is not a UI element on a canvas";
    RaycastResult top;
    if (!Raycast(point, top)) return path + " is not a touch target at " + PointText(point);
    GameObject* hit = top.gameObject.Get();
    // A hit on a descendant counts, since the event climbs from there: a label on top of a button
    // does not block the button.
    if (hit != object && !hit->IsDescendantOf(object))
        return path + " is not a touch target at " + PointText(point) + ": " + hit->Path() + " is on top";
    return {};
}

// The state touch 0 will have once the queue is drained. The newest queued event of that touch
// decides, so after a queued tap it reads as lifted although nothing has been dispatched yet; with
// none queued, the current state holds.
bool UIInput::Touch0DownAfterQueue() const {
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it)
        if (it->touch == 0) return it->kind != QueuedEvent::Up;
    return pointers_[0].down;
}

std::string UIInput::Tap(GameObject* object) {
    Vector2 p;
    std::string error = CheckTarget(object, p);
    if (!error.empty()) return error;
    if (Touch0DownAfterQueue()) return "cannot tap " + object->Path() + ": a touch is already down";
    // Behind other queued events the press waits for the next frame, which separates two taps
    // queued together. The release has no wait, so press and release fall in the same frame.
    Queue(QueuedEvent::Down, p, 0, queue_.empty() ? 0 : 1);
    Queue(QueuedEvent::Up, p, 0, 0);
    return {};
}

// Leaves the touch pressed; until Up is queued, further calls to Tap, Down or Drag are refused.
std::string UIInput::Down(GameObject* object) {
    Vector2 p;
    std::string error = CheckTarget(object, p);
    if (!error.empty()) return error;
    if (Touch0DownAfterQueue()) return "cannot press " + object->Path() + ": a touch is already down";
    Queue(QueuedEvent::Down, p, 0, queue_.empty() ? 0 : 1);
    return {};
}

// The release point is the centre of this object, which need not be the one that was pressed; only
// a release over the pressed one can click.
std::string UIInput::Up(GameObject* object) {
    Vector2 p;
    std::string error = CheckTarget(object, p);
    if (!error.empty()) return error;
    if (!Touch0DownAfterQueue()) return "cannot release over " + object->Path() + ": no touch is down";
    Queue(QueuedEvent::Up, p, 0, queue_.empty() ? 0 : 1);
    return {};
}

std::string UIInput::Drag(GameObject* from, GameObject* to, int moveFrames) {
    Vector2 p0, p1;
    std::string error = CheckTarget(from, p0);
    if (!error.empty()) return error;
    // The destination needs a place on screen but not a raycast hit, so a drag may end over
    // something that takes no touches.
    if (!to) return "no such object to drag to";
    if (!to->activeInHierarchy()) return to->Path() + " is not active";
    if (!ScreenCentre(to, p1)) return to->Path() + " is not a UI element on a canvas";
    if (Touch0DownAfterQueue()) return "cannot drag " + from->Path() + ": a touch is already down";
    const int n = std::max(1, moveFrames);
    Queue(QueuedEvent::Down, p0, 0, queue_.empty() ? 0 : 1);
    // One move per frame in equal steps, ending exactly on the destination: n = 4 gives 0.25, 0.5,
    // 0.75 and 1 of the way. At least one move is queued even when moveFrames is zero or negative.
    for (int k = 1; k <= n; ++k) Queue(QueuedEvent::Move, Vector2::Lerp(p0, p1, float(k) / float(n)), 0, 1);
    // The release comes a frame after the last move, so game code gets a frame with the pointer
    // resting at the destination.
    Queue(QueuedEvent::Up, p1, 0, 1);
    return {};
}

}  // namespace engine
