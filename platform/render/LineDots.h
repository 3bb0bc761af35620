#pragma once
// A styled line's look as plain marks: dots spaced along the polyline, each with its own opacity,
// so a line can fade along its length and end in a marker. Drawing stays the front end's.
#include <vector>

#include "platform/math/Vector3.h"

namespace Engine {

struct LineDot {
    Vector3 position;
    float alpha = 1;  // share of the line's own opacity
};

// Dots every `spacing` world units along `points`, the first at the first point. Their opacity
// falls linearly from 1 at the start to `endAlpha` at the line's full length. The last point
// always gets a dot of its own (the end marker's place) unless a dot already sits on it. Empty
// for fewer than two points or a spacing that is not positive; at most `maxDots` dots.
std::vector<LineDot> DotsAlong(const std::vector<Vector3>& points, float spacing, float endAlpha, int maxDots = 512);

}  // namespace Engine
