#pragma once
// The pointer dispatcher of one engine: pointer down/move/up at screen points (pixels, origin bottom left, y
// up) for a touch index, dispatched to the topmost touch target under the point (see UIDrawList for the order
// and the tests), then to the nearest handler up the parent chain (see EventHandlers.h). One instance per
// engine, made on first use; it runs in SystemPhase::Input of every frame.
//
// Events are queued and handled in the next frame's input phase, in the order given:
//   press    hover (enter/exit), OnPointerDown (the pressed object is the down handler, else the click
//            handler), OnInitializePotentialDrag on the drag handler
//   move     hover; once the pointer is dragThreshold pixels from the press: OnBeginDrag, then OnDrag on
//   every
//            move; a drag handler other than the pressed object takes the touch: the pressed object gets
//            OnPointerUp at once and no click
//   release  OnPointerUp on the pressed object; OnPointerClick when the release finds the same click handler;
//            else, after a drag, OnDrop under the point; then OnEndDrag; then exit from everything
// With multi-touch off (Application) only touch 0 counts.
// Changes during dispatch: the handlers of one object are called over a snapshot of its components; the
// target of each later step (release, click, drop) is looked up again when it comes, so a handler that
// deactivates or destroys objects affects the steps after it; events a handler queues run after those queued
// before.
//
// Scripts press objects by name: Tap, Down, Up and Drag find the object's screen centre, check that it is
// active and that the topmost touch target there is the object or lies inside it, and queue the events; they
// return an error text ("" on success). Tap presses and releases in one frame; Drag presses, moves over
// `moveFrames` frames and releases in the frame after. Run framesToDrain() frames for the queue to empty.
#include <deque>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

class UIInput {
  public:
    static constexpr int kMaxTouches = 10;

    // The dispatcher of the current engine, or of `engine`.
    static UIInput& Get();
    static UIInput& Get(Engine& engine);

    float dragThreshold = 10;  // screen pixels

    // --- raw pointer events (the window, tests) ---
    void PointerDown(Vector2 screenPoint, int touch = 0);
    void PointerMove(Vector2 screenPoint, int touch = 0);
    void PointerUp(Vector2 screenPoint, int touch = 0);

    // --- scripted presses (touch 0) ---
    std::string Tap(GameObject* object);
    std::string Down(GameObject* object);
    std::string Up(GameObject* object);
    std::string Drag(GameObject* from, GameObject* to, int moveFrames = 5);
    // The centre of the object's rectangle on the screen; false when it is not on a canvas.
    static bool ScreenCentre(const GameObject* object, Vector2& out);
    size_t pendingEvents() const { return queue_.size(); }
    // Frames to step until every queued event has been handled.
    int framesToDrain() const;

    // --- queries ---
    // The topmost touch target under the point.
    bool Raycast(Vector2 screenPoint, RaycastResult& top);
    // Every touch target under the point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
    // The state of a touch while it is down (null otherwise).
    const PointerEventData* pointer(int touch) const;

    // Touches of this frame (ended ones are reported for the frame they end in); the mouse is touch 0.
    // An index outside 0 .. touchCount() - 1 gives a cancelled touch with fingerId -1.
    int touchCount() const { return int(touches_.size()); }
    Touch GetTouch(int index) const {
        if (index < 0 || size_t(index) >= touches_.size()) return {-1, {}, {}, TouchPhase::Canceled};
        return touches_[size_t(index)];
    }
    bool GetMouseButton(int button) const { return button == 0 && pointers_[0].down; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
    Vector2 mousePosition() const { return pointers_[0].data.position; }

    // The input phase: handles the events that are due. Runs by itself once per frame.
    void Process();

    struct Private {};
    UIInput(Private, Engine& engine) : engine_(engine) {}

  private:
    struct QueuedEvent {
        enum Kind { Down, Move, Up } kind;
        Vector2 point;
        int touch;
        int wait;  // frames to wait after the previous event was handled
    };
    struct PointerState {
        bool down = false;
        PointerEventData data;
        std::vector<Handle<GameObject>> hovered;
    };

    void Queue(QueuedEvent::Kind kind, Vector2 point, int touch, int wait);
    std::string CheckTarget(GameObject* object, Vector2& point);
    bool Touch0DownAfterQueue() const;
    void HandleDown(int touch, Vector2 point);
    void HandleMove(int touch, Vector2 point);
    void HandleUp(int touch, Vector2 point);
    void UpdateHover(PointerState& s, GameObject* newEnter);
    void NoteTouch(int touch, Vector2 point, TouchPhase phase);

    Engine& engine_;
    std::deque<QueuedEvent> queue_;
    PointerState pointers_[kMaxTouches];
    std::vector<Touch> touches_;
    bool mouseDown_ = false, mouseUp_ = false;
    std::vector<UIDrawItem> items_;
};

}  // namespace engine
