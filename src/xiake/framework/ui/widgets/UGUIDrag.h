#pragma once
// A free drag of a UI element: the element follows the finger and keeps its grip point under it. Each drag
// event converts the pointer's screen position to a world point on the element's rectangle plane with the
// press camera; a point that cannot be converted (the plane edge-on) changes nothing.
//   isDrag  true from the first drag step on
//   offset  element position minus the grip point, taken when the drag begins (world units)
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"

class UGUIDrag : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    bool isDrag = false;
    engine::Vector3 offset{};

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    bool PointerWorld(const engine::PointerEventData& eventData, engine::Vector3& world) const;
    void Follow(const engine::PointerEventData& eventData);
};
