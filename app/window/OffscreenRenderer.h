#pragma once
// Draws frames into memory with SDL's software renderer: needs no display, so tests and
// display-less runs can look at what the window would show.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/RenderScene.h"
#include "platform/ui/UIDrawItem.h"

namespace Scorvale::Window {

class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False (with Error() set) when SDL could not make the surface or the renderer.
    [[nodiscard]] bool Ok() const;
    [[nodiscard]] const std::string& Error() const;
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }

    void Paint(const Engine::RenderList& scene, const std::vector<Engine::UIDrawItem>& ui = {});
    [[nodiscard]] bool HasFont() const;
    // RGBA bytes, top row first.
    [[nodiscard]] std::vector<std::uint8_t> Pixels() const;
    // One pixel in screen convention: origin bottom-left, y up. Out of range reads transparent.
    [[nodiscard]] Engine::Color32 PixelAt(int x, int y) const;

private:
    struct Impl;
    int _width, _height;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Scorvale::Window
