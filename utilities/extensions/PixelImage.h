#pragma once
// A plain picture in memory: width x height colours, row by row from the bottom-left pixel.
#include <cstddef>
#include <vector>

#include "platform/math/Color.h"

namespace Scorvale::Utilities {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<Engine::Color> pixels;  // width x height entries

    PixelImage() = default;
    PixelImage(int w, int h, Engine::Color fill = Engine::Color::Clear())
        : width(w), height(h), pixels(static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0), fill) {}

    [[nodiscard]] Engine::Color GetPixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    void SetPixel(int x, int y, Engine::Color c) { pixels[static_cast<std::size_t>(y * width + x)] = c; }
};

}  // namespace Scorvale::Utilities
