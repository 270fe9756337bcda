#pragma once
// Stacks the active children of its object from the top of its rectangle downwards, in sibling order: each
// child is anchored and pivoted at its top centre, `paddingTop` below the top for the first and `spacing`
// below the previous one for the others, keeping its own height. Applied after every frame's game code
// (LateUpdate) and at once by Rebuild, so moving a child to another sibling index moves it on screen.
#include "engine/Component.h"

namespace engine {

class VerticalLayoutGroup : public Component {
  public:
    float spacing = 0;     // canvas units between two children
    float paddingTop = 0;  // canvas units above the first child

    void LateUpdate() override { Rebuild(); }
    void Rebuild();
};

}  // namespace engine
