#pragma once
// Layer-mask test of scene objects.
#include <cstdint>

#include "platform/core/SceneObject.h"

namespace Scorvale::Utilities {

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    // Whether the bit of the object's layer (0 to 31) is set in the mask.
    static bool IsInLayerMask(const Engine::SceneObject& object, std::int32_t layerMask) {
        const int layer = object.Layer();
        if (layer < 0 || layer > 31) return false;
        return (static_cast<std::uint32_t>(layerMask) >> static_cast<unsigned>(layer) & 1U) != 0;
    }
};

}  // namespace Scorvale::Utilities
