#pragma once
// Pointer-event interfaces. A component that implements one receives that event from UIInput: a component
// class derives from Component and from the interfaces it handles, for example
//   class Cell : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler
// Events go to the nearest object, from the touched one up its parents, that has an active and enabled
// component implementing the interface; every such component on that object receives it, in component order.
// The interfaces are grouped in one header because each is a single method.
#include "engine/Math.h"

namespace engine {

class Camera;
class PointerEventData;

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Sent on release when the press and the release found the same click handler and no drag intervened
// (a drag of the pressed object itself still clicks).
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Sent on press to the drag handler that a drag would move, before the threshold is passed.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Sent on release after a drag, to the handler under the release point.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

// A touch filter on a graphic's object: refusing a point lets the touch pass to what lies below.
class ITouchFilter {
  public:
    virtual ~ITouchFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
