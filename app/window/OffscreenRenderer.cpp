/*
 * Builds an SDL surface, a software renderer that draws into it and a painter on that renderer, in
 * that order. A failed step stores an error and leaves the painter null, which later calls check
 * before drawing or reading. Pixels reads back through the renderer, PixelAt straight from the
 * surface's memory.
 */
#include "app/window/OffscreenRenderer.h"

#include <SDL.h>

#include "app/window/FramePainter.h"

namespace Scorvale::Window {

struct OffscreenRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FramePainter> painter;
    std::string error;
    ~Impl() {
        // Members are destroyed only after this body, so the painter is reset by hand while its
        // renderer still exists; the surface goes last because the renderer draws into it.
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// A width or height of zero or less becomes 1.
OffscreenRenderer::OffscreenRenderer(int width, int height)
    : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1), _impl(std::make_unique<Impl>()) {
    _impl->surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!_impl->surface) {
        _impl->error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        return;
    }
    _impl->renderer = SDL_CreateSoftwareRenderer(_impl->surface);
    if (!_impl->renderer) {
        _impl->error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    _impl->painter = std::make_unique<FramePainter>(_impl->renderer);
    _impl->painter->SetSurface(_impl->surface);
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::Ok() const { return _impl->painter != nullptr; }
const std::string& OffscreenRenderer::Error() const { return _impl->error; }

bool OffscreenRenderer::HasFont() const { return Ok() && _impl->painter->HasFont(); }

void OffscreenRenderer::Paint(const Engine::RenderList& scene, const std::vector<Engine::UIDrawItem>& ui) {
    if (!Ok()) return;
    _impl->painter->Paint(scene, ui, _width, _height);
    // Runs any draw commands SDL still has queued, so PixelAt finds them in the surface.
    SDL_RenderPresent(_impl->renderer);
}

std::vector<std::uint8_t> OffscreenRenderer::Pixels() const {
    if (!Ok()) return {};
    return ReadRgba(_impl->renderer, _width, _height);
}

Engine::Color32 OffscreenRenderer::PixelAt(int x, int y) const {
    if (!Ok() || x < 0 || y < 0 || x >= _width || y >= _height) return {};
    // Rows are stored top first, so y is flipped: with height 100, y = 0 reads row 99.
    const auto* row = static_cast<const std::uint8_t*>(_impl->surface->pixels) +
                      static_cast<std::ptrdiff_t>(_height - 1 - y) * _impl->surface->pitch;
    const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace Scorvale::Window
