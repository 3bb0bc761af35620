#pragma once
// Draws UI sprites from the sprite atlas (Engine::SpriteAtlas::Default), one texture to which
// each sprite is uploaded when first drawn: plain sprites stretched over their rectangle, sliced sprites with their borders kept
// (scaled with the screen, so corners keep their look from phone to tablet), filled sprites
// cropped to the filled part, all tinted by the item's colour and rotated about the centre.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIDrawItem.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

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
    // Lets go of the pictures not drawn since the previous call.
    void EndFrame();
    // The pixels the renderer draws into when it draws to the screen (SDL's software renderer
    // only), for fills done straight into them; null when there are none.
    void SetSurface(SDL_Surface* surface) { _surface = surface; }

private:
    // A sprite drawn at one size (and the same fraction of a pixel off the grid), kept while it
    // is drawn every frame.
    struct Picture {
        std::size_t sprite;
        Engine::UISpriteType type;
        float width, height, offsetX, offsetY, frameHeight;
        SDL_Texture* texture = nullptr;
        bool used = false;
        [[nodiscard]] bool SameAs(const Picture& o) const {
            return sprite == o.sprite && type == o.type && width == o.width && height == o.height &&
                   offsetX == o.offsetX && offsetY == o.offsetY && frameHeight == o.frameHeight;
        }
    };

    bool EnsureTexture();
    // Draws the item's triangles `v`, `idx` (target pixels) from a kept picture; false when
    // none can be made.
    bool DrawPicture(const Engine::UIDrawItem& item, std::size_t sprite, std::vector<SDL_Vertex>& v,
                     const std::vector<int>& idx, float height);
    // The sprite painted and uploaded (once), its rows looked at; its index, or -1.
    int Prepare(const Engine::SpriteInfo& info);
    // Draws an upright box of a sprite whose rows are each one colour as horizontal bands of
    // filled rectangles, which SDL's software renderer draws many times faster than a stretched
    // texture.
    // `box` is the part of the item's rectangle to draw (screen pixels, y up).
    void DrawBands(const Engine::UIDrawItem& item, const Engine::Rect& box, const std::vector<std::uint32_t>& rows,
                   float height);

    // Blends a band straight into the surface, as SDL would; false when it cannot (no surface,
    // drawing into a texture).
    bool BlendStraight(const SDL_Rect& band, std::uint32_t colour);

    SDL_Renderer* _renderer;
    SDL_Surface* _surface = nullptr;
    SDL_Texture* _texture = nullptr;
    bool _failed = false;
    std::vector<bool> _uploaded;  // by sprite index
    // By sprite index: the colour of each row (RGBA, top row first) when every row is one
    // colour, else empty.
    std::vector<std::vector<std::uint32_t>> _rows;
    // By sprite index: the colour of a sliced sprite's middle when it is all one colour.
    std::vector<std::optional<std::uint32_t>> _middle;
    std::vector<Picture> _pictures;
    // The sprites asked for as pictures that had none, this frame and the one before.
    std::vector<Picture> _wanted, _wantedBefore;
};

}  // namespace Scorvale::Window
