#pragma once
// The board cell's pointer handlers (drag, pointer down, pointer up): picking a fighter up, the drag ghost
// and the highlight while dragging, and the drop: merge with a fighter of the same level, swap with one of
// another level, move onto an empty cell, recycle on a recruit bar after the confirm dialog, nothing
// elsewhere. While the first merge is not done (guide flag 0) only "box1" can be picked up and only a drop on
// "box2" merges.
//
// The handlers look for the cell view (and the recruit bar) on the very object the pointer's ray hits, so
// each cell and bar object catches the ray itself and their children do not.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/EventHandlers.h"

class OneRole;

class GameBotanyBase : public engine::Component,
                       public engine::IDragHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
  public:
    engine::Handle<OneRole> chooseRole;  // the cell highlighted during this drag, or none

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The first merge is done (guide flag 0).
    static bool FirstMergeDone();

  private:
    void ClearChoose();
    // Marks the first merge done and runs its guide steps and the first-merge envelope.
    static void GuidedFirstMerge();
};
