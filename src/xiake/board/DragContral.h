#pragma once
// The board's drag state, kept for the run: whether dragging is allowed (nothing clears it) and the cell
// whose fighter is being dragged (none while idle).
#include "engine/Handle.h"
#include "xiake/framework/core/CSingleton.h"

class OneRole;

class DragContral : public CSingleton<DragContral> {
  public:
    bool CanDrag = true;
    engine::Handle<OneRole> curRole;

    // Each cell takes the other's record, written into the saved board under its own key; ends the drag.
    // Used for swaps and for moves onto an empty cell. Does not save the play record.
    void SwapItem(OneRole* one, OneRole* two);
    // Ends a drag: no dragged cell, the ghost parked, the recruit bars in their normal look, hints off.
    void ResetDrag();
};
