#pragma once
// A pressable control: a click (press and release on it, see UIInput) while active and interactable calls
// the onClick listeners in the order they were added. onClick follows CallbackList's rules for changes made
// by a listener during the click: additions run from the next click on, removals take effect at once.
#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    CallbackList<> onClick;

    // A click from code: the same as a tap (nothing when inactive or not interactable).
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
