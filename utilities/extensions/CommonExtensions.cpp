/*
 * Draws random numbers, blends pictures and translates between swipe vectors and directions. The
 * integer draw also serves the header's element pick and shuffle, which rely on both ends being
 * included.
 */
#include "utilities/extensions/CommonExtensions.h"

#include <climits>
#include <stdexcept>
#include <utility>

namespace Scorvale::Utilities {

float CommonExtensions::GetRandom(float x, float y) { return Engine::Random::Global().Range(x, y); }

int CommonExtensions::GetRandom(int x, int y) {
    if (x > y) std::swap(x, y);
    if (x == y) return x;
    // Range(int, int) excludes its upper end.
    if (y < INT_MAX) return Engine::Random::Global().Range(x, y + 1);
    // Here y is INT_MAX, so y + 1 would overflow. The draw is made one lower and shifted back up:
    // x = INT_MAX - 1 yields x or INT_MAX.
    return Engine::Random::Global().Range(x - 1, y) + 1;
}

PixelImage CommonExtensions::AlphaBlend(const PixelImage& bottom, const PixelImage& top) {
    if (bottom.width != top.width || bottom.height != top.height)
        throw std::logic_error("AlphaBlend only works with two equal sized images");
    PixelImage result(top.width, top.height);
    for (std::size_t i = 0; i < result.pixels.size(); ++i) {
        const Engine::Color t = top.pixels[i];
        const Engine::Color b = bottom.pixels[i];
        const float alpha = t.a + b.a * (1 - t.a);
        if (alpha <= 0) {
            // Nothing covers the pixel: no colour to weigh, and no division by zero.
            result.pixels[i] = Engine::Color::Clear();
            continue;
        }
        // Dividing by the combined alpha keeps the stored colour unmultiplied: red 1 over red 0,
        // both at alpha 0.5, gives alpha 0.75 and red 0.667.
        auto channel = [&](float top, float bottom) { return (top * t.a + bottom * b.a * (1 - t.a)) / alpha; };
        result.pixels[i] = {channel(t.r, b.r), channel(t.g, b.g), channel(t.b, b.b), alpha};
    }
    return result;
}

SwipeDirection CommonExtensions::GetSwipeDirection(Engine::Vector2 swipe, float offset) {
    const Engine::Vector2 v = swipe.Normalized();
    // The vertical tests come first and win where the bands overlap. With offset 0.5 the swipe (3,
    // 4) becomes (0.6, 0.8) and fits neither band, so it gives None.
    if (-offset < v.x && v.x < offset && v.y > 0) return SwipeDirection::Up;
    if (-offset < v.x && v.x < offset && v.y < 0) return SwipeDirection::Down;
    if (-offset < v.y && v.y < offset && v.x < 0) return SwipeDirection::Left;
    if (-offset < v.y && v.y < offset && v.x > 0) return SwipeDirection::Right;
    return SwipeDirection::None;
}

Engine::Vector2 CommonExtensions::GetVector(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left: return {-1, 0};
        case SwipeDirection::Right: return {1, 0};
        case SwipeDirection::Up: return {0, 1};
        case SwipeDirection::Down: return {0, -1};
        default: return {0, 0};
    }
}

}  // namespace Scorvale::Utilities
