#pragma once
// Development drawing: lines in the world (seen through the main camera) and thick lines in
// screen pixels, each shown for one frame or for a duration of scaled time, plus the switch for
// the frame-rate counter. Off by default: while off, nothing is recorded and nothing is drawn.
// The console turns it on ("Debug/Lines on", "Debug/Fps on").
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {

struct DebugLine {
    Vector3 from, to;
    Color color;
    double until = 0;                // scaled time after which it goes; its first frame always shows
    std::uint64_t frame = 0;  // the frame it was added in
};

struct DebugScreenLine {
    Vector2 from, to;  // screen pixels, origin bottom-left, y up
    Color color;
    float width = 2;
    bool antialias = true;
};

class DebugDraw {
public:
    DebugDraw() = delete;

    [[nodiscard]] static bool Enabled() { return _enabled; }
    // Turning it off drops what was recorded.
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool ShowFps() { return _showFps; }
    static void SetShowFps(bool show) { _showFps = show; }

    // duration 0: this frame only.
    static void Line(Vector3 from, Vector3 to, Color color, float duration = 0);
    // The twelve edges of an axis-aligned box.
    static void Box(Vector3 center, Vector3 size, Color color, float duration = 0);
    // Three great circles of `segments` lines each.
    static void Sphere(Vector3 center, float radius, Color color, float duration = 0, int segments = 16);
    // This frame only.
    static void ScreenLine(Vector2 from, Vector2 to, Color color, float width = 2, bool antialias = true);

    // The world lines to show now (expired ones are dropped first).
    [[nodiscard]] static const std::vector<DebugLine>& Lines();
    // The screen lines of this frame; the front end takes them once it has drawn.
    [[nodiscard]] static std::vector<DebugScreenLine> TakeScreenLines();

private:
    static inline bool _enabled = false;
    static inline bool _showFps = false;
    static std::vector<DebugLine>& WorldLines();
    static std::vector<DebugScreenLine>& ScreenLines();
};

}  // namespace Engine
