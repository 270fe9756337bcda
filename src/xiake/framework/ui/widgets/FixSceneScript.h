#pragma once
// Moves a list of UI elements down by 100 canvas units, once, when it starts, on a screen at least twice as
// tall as wide. Objects without a UI rectangle are skipped.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class FixSceneScript : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> fixObj;

    void Start() override;
};
