#pragma once
// A swing: when it starts, the element's local rotation about z goes to +10 degrees over 1 s, then to
// -10 degrees over 1 s (the shorter way), and so on without end, with the default ease, on game time.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class RectTransform;
}

class YaoBaiScript : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> t;  // own rectangle, taken when it starts

    void Start() override;

  private:
    void SwingTo(float degrees);
};
