#pragma once
// A point of a coin or figure fly-in path, ordered by x: CompareTo answers -1 when this point's x is smaller,
// otherwise 1 (never 0, also for equal x).
#include "engine/Math.h"

class PosCreate {
  public:
    engine::Vector3 pos{};

    int CompareTo(const PosCreate& other) const { return pos.x < other.pos.x ? -1 : 1; }
};
