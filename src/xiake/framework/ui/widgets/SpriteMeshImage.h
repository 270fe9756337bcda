#pragma once
// An image drawn with its sprite's own tight mesh (SpriteMesh) instead of a quad, stretched per axis to the
// size the plain image would draw. Without a sprite it draws the plain image.
#include "engine/ui/Image.h"

class SpriteMeshImage : public engine::Image {
  protected:
    void OnPopulateMesh(engine::UIMesh& mesh) const override;
};
