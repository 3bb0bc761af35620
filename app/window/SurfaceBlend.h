#pragma once
// Blending straight into the pixels SDL's software renderer draws into, for the fills it is slow
// at; the results are SDL's own, bit for bit.
struct SDL_Surface;
struct SDL_Rect;

namespace Scorvale::Window {

// Blends `rect` (cut to the surface) with the colour r, g, b at opacity a, as SDL's software
// renderer fills a rectangle in SDL_BLENDMODE_BLEND. False, with nothing drawn, for surfaces of
// other than four bytes a pixel.
bool BlendFill(SDL_Surface* surface, const SDL_Rect& rect, unsigned char r, unsigned char g, unsigned char b,
               unsigned char a);

}  // namespace Scorvale::Window
