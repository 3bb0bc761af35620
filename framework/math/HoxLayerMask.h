#pragma once
// Layer masks: 32-bit sets, bit n for layer n. Names resolve through the layer name table below
// (the engine has no layer names of its own); it starts with the built-in layers
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI" and the game names its own.
//
// A name that is no layer adds no bit and logs a warning (it must not turn into bit 31).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Hoxmire {

class HoxLayerMask {
public:
    HoxLayerMask() = delete;

    static constexpr int LayerCount = 32;

    // The layer table. An empty name means the layer has none. Layers outside 0..31 are ignored.
    static void SetLayerName(int layer, std::string name);
    static const std::string& LayerName(int layer);
    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    // Back to the built-in table.
    static void ResetLayerNames();

    static std::uint32_t NamesToMask(const std::vector<std::string>& layerNames);
    static std::uint32_t Create(const std::vector<std::string>& layerNames) { return NamesToMask(layerNames); }
    static std::uint32_t SetLayerMask(const std::vector<std::string>& layerNames) { return NamesToMask(layerNames); }
    // Shift counts are taken modulo 32.
    static std::uint32_t LayerNumbersToMask(const std::vector<int>& layerNumbers);
    static std::uint32_t Create(const std::vector<int>& layerNumbers) { return LayerNumbersToMask(layerNumbers); }
    // An empty list gives every bit.
    static std::uint32_t SetNotLayerMask(const std::vector<std::string>& layerNames) { return ~SetLayerMask(layerNames); }
    static std::uint32_t Inverse(std::uint32_t original) { return ~original; }
    static std::uint32_t AddToMask(std::uint32_t original, const std::vector<std::string>& layerNames) {
        return original | NamesToMask(layerNames);
    }
    static std::uint32_t RemoveFromMask(std::uint32_t original, const std::vector<std::string>& layerNames) {
        return original & ~NamesToMask(layerNames);
    }
    // The names of the set bits from layer 0 up, skipping layers without a name.
    static std::vector<std::string> MaskToNames(std::uint32_t original);
    static std::string MaskToString(std::uint32_t original, std::string_view delimiter = ", ");
    // (mask AND bit of the object's layer) > 0 as a signed 32-bit number, so an object on layer
    // 31 never counts as inside.
    static bool IsInLayerMask(const Engine::SceneObject& object, std::uint32_t layerMask);
};

}  // namespace Hoxmire
