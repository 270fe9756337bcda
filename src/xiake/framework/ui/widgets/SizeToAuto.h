#pragma once
// Scales one UI element down, once, when its object wakes, on a screen relatively taller than the design:
// auto_size = (design height / design width) / (screen height / screen width); below 1 the element's scale
// becomes (auto_size, auto_size, 1). It never scales up. A design or screen size of zero changes nothing.
//   screne_width, screne_height  the design screen size (set by the scene; default 720 x 1280)
//   camInitSize                  not used
//   auto_width, auto_height      the screen size; auto_size the factor (results)
#include "engine/Component.h"

class SizeToAuto : public engine::Component {
  public:
    float screne_width = 720;
    float screne_height = 1280;
    float camInitSize = 0;
    float auto_width = 0;
    float auto_height = 0;
    float auto_size = 1;

    void Awake() override;
};
