/*
 * Measures the polyline, then walks it again placing dots at a running distance that carries over
 * from segment to segment, and finally settles the dot at the end.
 */
#include "platform/render/LineDots.h"

#include <algorithm>

namespace Engine {

std::vector<LineDot> DotsAlong(const std::vector<Vector3>& points, float spacing, float endAlpha, int maxDots) {
    std::vector<LineDot> dots;
    // Written as !(spacing > 0) so that NaN is rejected too.
    if (points.size() < 2 || !(spacing > 0) || maxDots < 1) return dots;
    float total = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) total += Vector3::Distance(points[i], points[i + 1]);
    // Points that all coincide give no length, and alphaAt divides by it.
    if (total <= 0) return dots;
    // A very long line keeps its dots within the cap by spacing them wider.
    spacing = std::max(spacing, total / static_cast<float>(maxDots));
    auto alphaAt = [&](float along) { return 1.0f + (endAlpha - 1.0f) * std::clamp(along / total, 0.0f, 1.0f); };
    float along = 0, next = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float length = Vector3::Distance(points[i], points[i + 1]);
        while (next <= along + length && static_cast<int>(dots.size()) < maxDots) {
            // With spacing 1 and two segments of 1.5, the dot at distance 2 lies (2 - 1.5) / 1.5 =
            // 1/3 along the second.
            const float t = length > 0 ? (next - along) / length : 0;
            dots.push_back({Vector3::LerpUnclamped(points[i], points[i + 1], t), alphaAt(next)});
            next += spacing;
        }
        along += length;
    }
    // Distance of the last dot placed. With spacing 1, a length of 3.5 leaves a gap of 0.5 and
    // gains an end dot; 3.2 leaves 0.2, so the dot at 3 moves to the end instead.
    const float lastAt = next - spacing;
    if (total - lastAt > spacing * 0.25f) {
        if (static_cast<int>(dots.size()) >= maxDots) dots.pop_back();
        dots.push_back({points.back(), endAlpha});
    } else {
        dots.back().position = points.back();
    }
    return dots;
}

}  // namespace Engine
