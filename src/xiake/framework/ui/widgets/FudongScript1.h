#pragma once
// Floating by anchored position: when it starts, the element goes to (its anchored x at that moment, `num`)
// over 1 s, then to (its anchored x, `curY`) over 1 s, without end, with the default ease, on game time.
//   num   the upper anchored height (canvas units; set by the scene)
//   curY  the anchored height when it starts
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class RectTransform;
}

class FudongScript1 : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> t;  // own rectangle, taken when it starts
    float num = 0;
    float curY = 0;

    void Start() override;

  private:
    void MoveTo(float y, bool up);
};
