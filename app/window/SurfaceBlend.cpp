#include "app/window/SurfaceBlend.h"

#include <SDL.h>
#include <emmintrin.h>

#include <cstdint>

namespace Scorvale::Window {

bool BlendFill(SDL_Surface* surface, const SDL_Rect& rect, unsigned char r, unsigned char g, unsigned char b,
               unsigned char a) {
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&rect, &bounds, &area)) return true;
    // SDL's rule per channel: the colour premultiplied by a, plus what is there times 255 - a,
    // each product divided by 255 and cut to a whole number; the alpha channel takes a for the
    // colour, and a padding byte is left zero.
    const unsigned keep = 255u - a;
    std::uint8_t mul[4] = {0, 0, 0, 0}, add[4] = {0, 0, 0, 0};
    const SDL_PixelFormat* f = surface->format;
    const auto place = [&](std::uint32_t mask, int shift, unsigned value) {
        if (!mask) return;
        mul[shift / 8] = static_cast<std::uint8_t>(keep);
        add[shift / 8] = static_cast<std::uint8_t>(value);
    };
    place(f->Rmask, f->Rshift, r * unsigned{a} / 255u);
    place(f->Gmask, f->Gshift, g * unsigned{a} / 255u);
    place(f->Bmask, f->Bshift, b * unsigned{a} / 255u);
    place(f->Amask, f->Ashift, a);
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    if (SDL_MUSTLOCK(surface) && !locked) return false;
    // Four pixels at a time in 16-bit lanes: x / 255 == (x + 1 + (x >> 8)) >> 8 for every product
    // of two bytes.
    const __m128i m = _mm_setr_epi16(mul[0], mul[1], mul[2], mul[3], mul[0], mul[1], mul[2], mul[3]);
    const __m128i plus = _mm_set1_epi32(static_cast<int>(std::uint32_t{add[0]} | std::uint32_t{add[1]} << 8 |
                                                         std::uint32_t{add[2]} << 16 | std::uint32_t{add[3]} << 24));
    const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
    const auto divide = [one](__m128i x) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8); };
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* p = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch +
                  static_cast<std::ptrdiff_t>(area.x) * 4;
        int x = 0;
        for (; x + 4 <= area.w; x += 4, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i lo = divide(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), m));
            const __m128i hi = divide(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), m));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_add_epi8(_mm_packus_epi16(lo, hi), plus));
        }
        for (; x < area.w; ++x, p += 4)
            for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(p[k] * unsigned{mul[k]} / 255u + add[k]);
    }
    if (locked) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace Scorvale::Window
