#pragma once
// An invisible touch area: a graphic whose mesh is empty, so nothing is drawn while it still catches touches
// (transparent hit areas over art that is drawn elsewhere).
#include "engine/ui/Graphic.h"

class UIButtonEx_transparent : public engine::Graphic {
  protected:
    void OnPopulateMesh(engine::UIMesh& mesh) const override;
};
