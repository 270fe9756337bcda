#pragma once
// Option types of the tween factories: loop kinds, rotation modes, and the definition structs of paths and
// shakes (default-constructed, change only what differs).
#include <variant>

#include "engine/Math.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every other loop plays backwards, back to the start value
    Incremental,  // every loop goes on from where the last one ended (value tweens; sequences restart)
};

enum class RotateMode {
    Fast,           // each euler angle goes the shorter way (at most 180 degrees) and ends on the given angle
    FastBeyond360,  // goes to the literal angles: 1935 degrees from 0 is five turns and a quarter
};

enum class PathType {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through every point
};

// A path from the current value through waypoints.
struct PathOptions {
    PathType type = PathType::CatmullRom;
    int resolution = 10;  // samples per segment that approximate the arc length (curves only; at least 1)
    bool lockZ = false;   // the value keeps its start z throughout (lengths are measured in the xy plane)
};

// A shake around the current value; it always ends on the start value.
struct ShakeOptions {
    Vector3 strength{1, 1, 1};  // largest offset per axis, in the value's units
    int vibrato = 10;           // direction changes per second
    float randomness = 90;  // degrees by which a direction may deviate from the reverse of the last (0..180)
    bool fadeOut = true;    // offsets shrink linearly to nothing over the duration
    bool ignoreZ = false;   // shake in the xy plane only
};

// A start value for From(value), of the tween's own type.
using TweenValue = std::variant<float, Vector2, Vector3, Vector4, Color>;

}  // namespace engine
