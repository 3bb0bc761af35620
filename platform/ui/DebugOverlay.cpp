/*
 * Turns the pending debug screen lines into thin rotated bars, then adds a backdrop and a text
 * item for the frame rate if that counter is on and has text.
 */
#include "platform/ui/DebugOverlay.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/DebugDraw.h"

namespace Engine {

void CollectDebugOverlayItems(std::vector<UIDrawItem>& out, std::string_view fpsText, float screenHeight) {
    for (const DebugScreenLine& line : DebugDraw::TakeScreenLines()) {
        const float dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length < 0.001f) continue;
        // A plain bar along the line, turned about its centre.
        UIDrawItem bar;
        bar.drawWhenMissing = true;
        bar.color = line.color;
        const float cx = (line.from.x + line.to.x) / 2, cy = (line.from.y + line.to.y) / 2;
        // The bar is laid flat first: (0, 0) to (30, 40) with width 2 gives the rectangle {-10,
        // 19, 50, 2}, then turned by about 53 degrees.
        bar.rect = Rect{cx - length / 2, cy - line.width / 2, length, line.width};
        bar.rotation = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
        out.push_back(std::move(bar));
    }
    if (!DebugDraw::ShowFps() || fpsText.empty()) return;
    UIDrawItem backdrop;
    backdrop.drawWhenMissing = true;
    backdrop.color = Color{0, 0, 0, 0.55f};
    // y grows upwards here: 44 down with a height of 36 leaves a gap of 8 under the top edge.
    backdrop.rect = Rect{8, screenHeight - 44, 230, 36};
    out.push_back(backdrop);
    UIDrawItem text;
    text.kind = UIDrawItem::Kind::Text;
    text.text = std::string(fpsText);
    text.fontSize = 22;
    text.alignment = UITextAlignment::Left;
    text.color = Color{0.6f, 1.0f, 0.6f, 1.0f};
    text.rect = Rect{18, screenHeight - 44, 220, 36};
    out.push_back(std::move(text));
}

}  // namespace Engine
