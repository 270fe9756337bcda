#pragma once
// An image that draws nothing (its mesh is emptied) while its rectangle still takes touches.
#include "engine/ui/Image.h"

class TransparencyImage : public engine::Image {
  protected:
    void OnPopulateMesh(engine::UIMesh& mesh) const override;
};
