#pragma once
// An image drawn as a filled circle sector: a fan from the rectangle's centre, counter-clockwise from the
// positive x axis, of radius half the rectangle's width (on both axes), with the sprite's texture mapped
// around its centre.
//   segements    segments of a full circle (default 100)
//   showPercent  drawn fraction of the circle (default 0.5: a half disc of 50 segments); 1 is a full disc
// A rectangle without width or height, or no segments, draws nothing.
#include "engine/ui/Image.h"

class CircleImage : public engine::Image {
  public:
    int segements = 100;
    float showPercent = 0.5f;

  protected:
    void OnPopulateMesh(engine::UIMesh& mesh) const override;
};
