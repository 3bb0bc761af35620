#pragma once
// A sprite over a picture in memory: the part of the picture it shows (pixels, from the
// bottom-left), its pivot as a fraction of that part, and its pixels per world unit.
#include <memory>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "utilities/extensions/PixelImage.h"

namespace Scorvale::Utilities {

struct PixelSprite {
    std::shared_ptr<const PixelImage> texture;
    Engine::Rect rect;
    Engine::Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

}  // namespace Scorvale::Utilities
