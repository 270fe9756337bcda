#pragma once
// The joystick's touch area: passes its drags to the ScrollCircle (unless input is off, isTrace), calls
// DownAction on a press, and resets the joystick when the watched touch ends.
//   count  the touch index watched for the release (default 1, the second finger); while fewer touches are
//          down than that index needs, the joystick counts as held; with no touch down at all it is released
//   group  a canvas group added when it wakes; Open / Close switch its touch blocking on and off
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine
class ScrollCircle;

class ScrollPos : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
  public:
    engine::Handle<engine::Image> move;  // not used
    engine::Handle<ScrollCircle> scrollCircle;
    int count = 1;
    bool isPointer = false;
    bool isTrace = false;
    engine::Handle<engine::CanvasGroup> group;
    std::function<void()> DownAction;

    void Open();
    void Close();
    void SetIsTrace(bool value) { isTrace = value; }

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    bool WatchedTouchReleased() const;
};
