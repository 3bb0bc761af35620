#pragma once
// The UI's sprites: one RGBA image holding named rectangles, which both UI systems refer to by
// name. The default atlas is drawn procedurally (plain shapes in white for tinting, a few
// coloured icons and the country flags "lang_<code>"); a front end uploads it as a texture and
// draws each sprite from its rectangle.
//
// Painting takes a while, so places are given at once and each sprite is painted when it is
// first asked for (Paint, or Pixels for all): a front end paints and uploads just what its first
// frame shows, and may paint the rest on another thread meanwhile (each sprite is painted once,
// whichever thread asks first).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Engine {

struct SpriteInfo {
    std::string name;
    // The rectangle in the atlas image, pixels, origin at the image's top-left, y down.
    int x = 0, y = 0, width = 0, height = 0;
    // Slicing borders in pixels: these edges keep their size when a sliced sprite stretches.
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

class SpriteAtlas {
public:
    // Gives the colour (straight alpha) at a point of the sprite, u to the right and v upwards,
    // both 0..1 over the sprite.
    using Painter = std::function<Color(float u, float v)>;

    static constexpr int AtlasWidth = 512;

    // The procedural atlas, built once on first use.
    static const SpriteAtlas& Default();

    // Gives a sprite the next free place, to be painted (4 x 4 samples a pixel) when first asked
    // for. A name already present is replaced by the new entry. Sizes below 1 become 1; a sprite
    // wider than the atlas is narrowed to it.
    void Add(std::string name, int width, int height, const Painter& painter, int borderLeft = 0, int borderBottom = 0,
             int borderRight = 0, int borderTop = 0);

    // By name, or nullptr.
    [[nodiscard]] const SpriteInfo* Find(std::string_view name) const;
    [[nodiscard]] const std::vector<SpriteInfo>& Sprites() const { return _sprites; }

    [[nodiscard]] int Width() const { return AtlasWidth; }
    [[nodiscard]] int Height() const { return _height; }
    // RGBA, 4 bytes a pixel, rows from the top, straight (not premultiplied) alpha; every sprite
    // painted.
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const;
    // Paints one sprite of this atlas (one of Sprites()) into the image, unless done already.
    void Paint(const SpriteInfo& sprite) const;
    // The image as painted so far (Paint a sprite before reading its rectangle).
    [[nodiscard]] const std::uint8_t* Data() const { return _pixels.data(); }

private:
    struct Job {
        Painter painter;
        std::unique_ptr<std::once_flag> once = std::make_unique<std::once_flag>();
    };
    void PaintNow(const SpriteInfo& info, const Painter& painter) const;

    std::vector<SpriteInfo> _sprites;
    std::vector<Job> _jobs;  // one per sprite, same order
    mutable std::vector<std::uint8_t> _pixels;
    int _height = 0;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

}  // namespace Engine
