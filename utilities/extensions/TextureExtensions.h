#pragma once
// Conversions between pictures in memory and sprites, tints, and the engine-UI image's sprite.
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "utilities/extensions/PixelImage.h"
#include "utilities/extensions/PixelSprite.h"

namespace Engine {
class UIImage;
}

namespace Scorvale::Utilities {

class TextureExtensions {
public:
    TextureExtensions() = delete;

    // The sprite's pixels as a picture: the sprite's own picture when the sprite is as wide as
    // it; otherwise a new picture of the rectangle's size (truncated) filled from the rectangle
    // (position and size rounded up). A rectangle reaching outside the picture, or a sprite
    // without one, gives the sprite's picture.
    static std::shared_ptr<const PixelImage> ConvertToTexture(const PixelSprite& sprite);
    // Each pixel's red, green and blue multiplied by the tint's in 8-bit steps (c * t / 255,
    // rounded down), alpha kept.
    static PixelImage ApplyTint(const PixelImage& texture, Engine::Color32 tint);
    // A sprite over the whole picture, pivot in the middle, 100 pixels per unit.
    static PixelSprite ConvertToSprite(std::shared_ptr<const PixelImage> texture);
    // A readable copy. Pictures in memory are always readable, so this is a plain copy; it keeps
    // callers written for packed textures working.
    static PixelImage DeCompress(const PixelImage& texture) { return texture; }
    // (x, y, width * scale, height * scale) in pixels.
    static Engine::Rect GetRect(const PixelImage& texture, float x = 0.0f, float y = 0.0f, float scale = 1.0f) {
        return {x, y, static_cast<float>(texture.width) * scale, static_cast<float>(texture.height) * scale};
    }
    // Shows the named atlas sprite on the image; nothing when it already shows it. Empty clears.
    static void SetSprite(Engine::UIImage& image, const std::string& sprite);
};

}  // namespace Scorvale::Utilities
