/*
 * Turns pointer positions into engine pixels and those into design units, flipping y on the way
 * because input counts from the top and the engine from the bottom. Sizes below 1 count as 1, so
 * an empty window never causes a division by zero.
 */
#include "app/window/PointerMapping.h"

#include <algorithm>
#include <cmath>

namespace Scorvale::Window {

namespace {
float Ratio(int pixels, int units) {
    return static_cast<float>(std::max(pixels, 1)) / static_cast<float>(std::max(units, 1));
}
}  // namespace

Engine::Vector2 MouseToScreen(int x, int y, const WindowGeometry& g) {
    const float sx = Ratio(g.pixelWidth, g.windowWidth), sy = Ratio(g.pixelHeight, g.windowHeight);
    const int maxX = std::max(g.pixelWidth, 1) - 1, maxY = std::max(g.pixelHeight, 1) - 1;
    const int px = std::clamp(static_cast<int>(std::floor(static_cast<float>(x) * sx)), 0, maxX);
    // The bottom pixel row of the cell: one cell may cover several pixel rows when sy > 1.
    const int rowFromTop = static_cast<int>(std::floor(static_cast<float>(y + 1) * sy)) - 1;
    // Rows count from the top until here. With 100 units over 200 pixels, y = 0 covers rows 0 and
    // 1 and gives py = 199 - 1 = 198.
    const int py = std::clamp(maxY - rowFromTop, 0, maxY);
    return {static_cast<float>(px), static_cast<float>(py)};
}

Engine::Vector2 TouchToScreen(float x, float y, const WindowGeometry& g) {
    const float w = static_cast<float>(std::max(g.pixelWidth, 1)), h = static_cast<float>(std::max(g.pixelHeight, 1));
    // A touch is a point, not a cell, so 1.0 maps to the full width rather than to the last pixel.
    return {std::clamp(x, 0.0f, 1.0f) * w, (1.0f - std::clamp(y, 0.0f, 1.0f)) * h};
}

float DesignUnitsPerPixel(int screenHeight) { return DesignHeight / static_cast<float>(std::max(screenHeight, 1)); }

Engine::Vector2 ScreenToDesign(Engine::Vector2 screen, int screenWidth, int screenHeight) {
    const Engine::Vector2 centre{static_cast<float>(std::max(screenWidth, 1)) / 2,
                                 static_cast<float>(std::max(screenHeight, 1)) / 2};
    return (screen - centre) * DesignUnitsPerPixel(screenHeight);
}

}  // namespace Scorvale::Window
