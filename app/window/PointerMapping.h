#pragma once
// Where a window-pixel pointer lands on the engine's screen and in the UI's design space.
#include "platform/math/Vector2.h"

namespace Scorvale::Window {

// The layout is designed for this size and scaled to the screen by its height.
inline constexpr float DesignWidth = 828.0f;
inline constexpr float DesignHeight = 1792.0f;

struct WindowGeometry {
    int windowWidth = 1, windowHeight = 1;  // window size in the window system's units (points)
    int pixelWidth = 1, pixelHeight = 1;    // drawable size in pixels (larger on high-density screens)
};

// A mouse position (window units, origin top-left, y down, integral cells) to an engine screen
// position (pixels, origin bottom-left, y up): the cell's bottom-left pixel, clamped to the screen.
Engine::Vector2 MouseToScreen(int x, int y, const WindowGeometry& g);
// A touch position (0..1 over the window, origin top-left) to an engine screen position.
Engine::Vector2 TouchToScreen(float x, float y, const WindowGeometry& g);
// Design units per screen pixel: the design height over the screen height.
float DesignUnitsPerPixel(int screenHeight);
// A screen position (pixels, origin bottom-left) to design units: origin at the screen centre, y
// up, as the widget toolkit's UI space at its default height. The height always spans
// DesignHeight; the width spans DesignWidth at the design's aspect ratio, more on wider screens.
Engine::Vector2 ScreenToDesign(Engine::Vector2 screen, int screenWidth, int screenHeight);

}  // namespace Scorvale::Window
