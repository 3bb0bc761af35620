/*
 * Records debug lines in two process-wide lists until the drawing side collects them. Box and
 * Sphere break down into Line calls, so the enabled check, the cap and the time stamps of Line
 * cover them too. World lines stay listed across frames and are pruned when Lines is read, while
 * screen lines leave the list as soon as they are taken.
 */
#include "platform/render/DebugDraw.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/Runtime.h"

namespace Engine {

namespace {
// Kept bounded: a caller drawing long-lived lines every frame must not grow memory for ever.
constexpr std::size_t MaxLines = 20000;
}  // namespace

std::vector<DebugLine>& DebugDraw::WorldLines() {
    static std::vector<DebugLine> lines;
    return lines;
}

std::vector<DebugScreenLine>& DebugDraw::ScreenLines() {
    static std::vector<DebugScreenLine> lines;
    return lines;
}

void DebugDraw::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        WorldLines().clear();
        ScreenLines().clear();
    }
}

void DebugDraw::Line(Vector3 from, Vector3 to, Color color, float duration) {
    // A world line is stamped with the runtime's time and frame, so without a current runtime it
    // is dropped.
    if (!_enabled || !Runtime::HasCurrent()) return;
    auto& lines = WorldLines();
    // At the cap new lines are dropped and the recorded ones kept. Expired lines count towards it
    // until Lines erases them.
    if (lines.size() >= MaxLines) return;
    const TimeState& t = Runtime::Current().GetTime();
    lines.push_back({from, to, color, t.time + std::max(0.0f, duration), t.frameCount});
}

void DebugDraw::Box(Vector3 c, Vector3 size, Color color, float duration) {
    const Vector3 h{size.x / 2, size.y / 2, size.z / 2};
    // Bits 0, 1 and 2 of i choose the positive x, y and z side: corner 5 is +x, -y, +z. Each edge
    // is drawn from the end whose bit is clear, which gives 8 * 3 / 2 = 12 lines.
    auto corner = [&](int i) {
        return Vector3{c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + ((i & 4) ? h.z : -h.z)};
    };
    // Corners differing in one bit share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) Line(corner(i), corner(i | bit), color, duration);
}

void DebugDraw::Sphere(Vector3 c, float r, Color color, float duration, int segments) {
    if (segments < 3) return;
    for (int plane = 0; plane < 3; ++plane) {
        auto point = [&](int i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            const float u = r * std::cos(a), v = r * std::sin(a);
            if (plane == 0) return Vector3{c.x + u, c.y + v, c.z};
            if (plane == 1) return Vector3{c.x + u, c.y, c.z + v};
            return Vector3{c.x, c.y + u, c.z + v};
        };
        // point(segments) lies at the full turn, so the last line closes the circle. With 16
        // segments the three planes add 48 lines.
        for (int i = 0; i < segments; ++i) Line(point(i), point(i + 1), color, duration);
    }
}

void DebugDraw::ScreenLine(Vector2 from, Vector2 to, Color color, float width, bool antialias) {
    if (!_enabled) return;
    auto& lines = ScreenLines();
    if (lines.size() >= MaxLines) return;
    lines.push_back({from, to, color, width, antialias});
}

const std::vector<DebugLine>& DebugDraw::Lines() {
    auto& lines = WorldLines();
    if (Runtime::HasCurrent()) {
        const TimeState& t = Runtime::Current().GetTime();
        // Both tests must hold. A line of duration 0 added in frame 10 at time 5 survives every
        // read in frame 10 and goes in frame 11 once the time has passed 5.
        std::erase_if(lines, [&](const DebugLine& l) { return l.frame < t.frameCount && l.until < t.time; });
    }
    return lines;
}

// Leaves an empty list behind, so a second call returns only what was added since the first.
std::vector<DebugScreenLine> DebugDraw::TakeScreenLines() { return std::exchange(ScreenLines(), {}); }

}  // namespace Engine
