#pragma once
// Draws UI sprites from the sprite atlas (Engine::SpriteAtlas::Default), one texture to which
// each sprite is uploaded when first drawn: plain sprites stretched over their rectangle, sliced sprites with their borders kept
// (scaled with the screen, so corners keep their look from phone to tablet), filled sprites
// cropped to the filled part, all tinted by the item's colour and rotated about the centre.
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

private:
    bool EnsureTexture();

    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    bool _failed = false;
    std::vector<bool> _uploaded;  // by sprite index
    std::vector<bool> _solid;     // by sprite index: every pixel opaque white
};

}  // namespace Scorvale::Window
