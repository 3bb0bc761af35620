/*
 * Cuts sprites out of pictures, wraps pictures as sprites, tints pixels and switches the sprite of
 * a UI image. The picture functions leave their source untouched: they return either a new picture
 * or a shared pointer to the same read-only one.
 */
#include "utilities/extensions/TextureExtensions.h"

#include <cmath>

#include "platform/ui/canvas/UIImage.h"

namespace Scorvale::Utilities {

std::shared_ptr<const PixelImage> TextureExtensions::ConvertToTexture(const PixelSprite& sprite) {
    // Only the widths are compared, so a sprite as wide as its picture shares it whatever its
    // height. A null picture comes back as null.
    if (!sprite.texture || static_cast<float>(sprite.texture->width) == sprite.rect.width) return sprite.texture;
    const PixelImage& source = *sprite.texture;
    const int width = static_cast<int>(sprite.rect.width);
    const int height = static_cast<int>(sprite.rect.height);
    // The start and the checked extent round up while the copied size rounds down: x 10.2 and
    // width 20.5 start at column 11, need 21 columns inside the picture and copy 20.
    const int left = static_cast<int>(std::ceil(sprite.rect.x));
    const int bottom = static_cast<int>(std::ceil(sprite.rect.y));
    const int readWidth = static_cast<int>(std::ceil(sprite.rect.width));
    const int readHeight = static_cast<int>(std::ceil(sprite.rect.height));
    // Reading past the picture is the failure the fallback stands for.
    if (width <= 0 || height <= 0 || left < 0 || bottom < 0 || left + readWidth > source.width ||
        bottom + readHeight > source.height)
        return sprite.texture;
    auto result = std::make_shared<PixelImage>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) result->SetPixel(x, y, source.GetPixel(left + x, bottom + y));
    return result;
}

PixelImage TextureExtensions::ApplyTint(const PixelImage& texture, Engine::Color32 tint) {
    PixelImage result = texture;
    for (Engine::Color& pixel : result.pixels) {
        const Engine::Color32 c = pixel;
        const Engine::Color32 tinted{static_cast<std::uint8_t>(c.r * tint.r / 255),
                                     static_cast<std::uint8_t>(c.g * tint.g / 255),
                                     static_cast<std::uint8_t>(c.b * tint.b / 255), c.a};
        // The trip through 8 bits would coarsen alpha, so the float value is saved here and put
        // back after the tinted colour is stored.
        const float alpha = pixel.a;
        pixel = tinted;
        pixel.a = alpha;
    }
    return result;
}

PixelSprite TextureExtensions::ConvertToSprite(std::shared_ptr<const PixelImage> texture) {
    PixelSprite sprite;
    if (texture)
        sprite.rect = {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    // Moved last because the rectangle above still reads the picture's size. A null picture leaves
    // the rectangle at its default.
    sprite.texture = std::move(texture);
    return sprite;
}

void TextureExtensions::SetSprite(Engine::UIImage& image, const std::string& sprite) {
    if (image.Sprite() == sprite) return;
    image.SetSprite({});
    if (!sprite.empty()) image.SetSprite(sprite);
}

}  // namespace Scorvale::Utilities
