#pragma once
// Draws UI sprites from the sprite atlas (Engine::SpriteAtlas::Default), one texture to which
// each sprite is uploaded when first drawn: plain sprites stretched over their rectangle, sliced sprites with their borders kept
// (scaled with the screen, so corners keep their look from phone to tablet), filled sprites
// cropped to the filled part, all tinted by the item's colour and rotated about the centre.
#include <cstdint>
#include <vector>

#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIDrawItem.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Scorvale::Window {

class AtlasPainter {
public:
    explicit AtlasPainter(SDL_Renderer* renderer);
    ~AtlasPainter();
    AtlasPainter(const AtlasPainter&) = delete;
    AtlasPainter& operator=(const AtlasPainter&) = delete;

    // False when the item's sprite is not in the atlas (the caller draws its shape instead).
    // `fill` is the filled part of the rectangle as a fan (screen pixels, y up), `height` the
    // target's height in pixels.
    bool Draw(const Engine::UIDrawItem& item, const std::vector<Engine::Vector2>& fill, float height);
    // Whether the item paints every pixel of its rectangle fully opaque: an atlas sprite whose
    // pixels are all opaque, tinted with a fully opaque colour.
    bool Opaque(const Engine::UIDrawItem& item);

private:
    bool EnsureTexture();
    // The sprite painted and uploaded (once), its rows looked at; its index, or -1.
    int Prepare(const Engine::SpriteInfo& info);
    // Draws an upright box of a sprite whose rows are each one colour as horizontal bands of
    // filled rectangles, which SDL's software renderer draws many times faster than a stretched
    // texture.
    // `box` is the part of the item's rectangle to draw (screen pixels, y up).
    void DrawBands(const Engine::UIDrawItem& item, const Engine::Rect& box, const std::vector<std::uint32_t>& rows,
                   float height);

    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    bool _failed = false;
    std::vector<bool> _uploaded;  // by sprite index
    // By sprite index: the colour of each row (RGBA, top row first) when every row is one
    // colour, else empty.
    std::vector<std::vector<std::uint32_t>> _rows;
};

}  // namespace Scorvale::Window
