#pragma once
// Draws the UI draw list (platform/UIDrawItem.h) of both UI systems onto an SDL renderer.
#include <cstddef>
#include <optional>
#include <vector>

#include "app/window/AtlasPainter.h"
#include "app/window/TextPainter.h"
#include "platform/ui/UIDrawItem.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Scorvale::Window {

// Sprites are drawn from the sprite atlas (AtlasPainter); a name the atlas lacks is drawn as a
// shape of its final colour: the rectangle (rotated), the filled part of it for filled sprites
// (bars, radial timers); an unnamed one only when the item asks for it (drawWhenMissing). Texts
// are drawn in DejaVu Sans, one line per "\n", glyph by glyph when they carry glyph effects; text
// rotation is not drawn.
class UIPainter {
public:
    explicit UIPainter(SDL_Renderer* renderer);
    // Draws the items from `first` on, in order, onto a target of width x height pixels.
    void Paint(const std::vector<Engine::UIDrawItem>& items, std::size_t first, int width, int height);
    // The last item that paints the whole target opaque (a full-screen cover), if any: what is
    // drawn before it cannot be seen.
    [[nodiscard]] std::optional<std::size_t> LastCover(const std::vector<Engine::UIDrawItem>& items, int width,
                                                       int height);
    [[nodiscard]] bool HasFont() const { return _text.HasFont(); }
    void SetSurface(SDL_Surface* surface) { _atlas.SetSurface(surface); }

private:
    void Sprite(const Engine::UIDrawItem& item, float height);
    void Text(const Engine::UIDrawItem& item, float height);
    void Glyphs(const Engine::UIDrawItem& item, float height);
    void FillSquare(float left, float top, float size, Engine::Color color);

    SDL_Renderer* _renderer;
    // The frame being painted, in pixels.
    float _frameWidth = 0;
    TextPainter _text;
    AtlasPainter _atlas;
};

}  // namespace Scorvale::Window
