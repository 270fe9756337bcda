#pragma once
// Clips the graphics below its object to its rectangle: they are drawn only inside it and take touches only
// there (a scroll view's viewport). Rotated masks clip to their screen bounding box. A disabled mask clips
// nothing.
#include "engine/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
