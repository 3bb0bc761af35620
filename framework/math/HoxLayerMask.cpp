/*
 * Translates between layer names, layer numbers and 32-bit masks. The name conversions share one
 * process-wide table, so a mask built from names depends on what SetLayerName stored before the
 * call. Masks already built are plain numbers and do not follow later renames.
 */
#include "framework/math/HoxLayerMask.h"

#include "framework/debug/HoxDebug.h"
#include "platform/core/SceneObject.h"

namespace Hoxmire {

namespace {

std::array<std::string, HoxLayerMask::LayerCount> BuiltInNames() {
    std::array<std::string, HoxLayerMask::LayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, HoxLayerMask::LayerCount>& Names() {
    // Built on the first call, so code that runs during static initialisation elsewhere can
    // already use the table.
    static std::array<std::string, HoxLayerMask::LayerCount> names = BuiltInNames();
    return names;
}

}  // namespace

void HoxLayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

// The reference points into the shared table, so a later SetLayerName or ResetLayerNames changes
// the text the caller sees. Copy it to keep it.
const std::string& HoxLayerMask::LayerName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= LayerCount) return none;
    return Names()[static_cast<std::size_t>(layer)];
}

int HoxLayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first of them, layer 3 in the built-in table.
    if (name.empty()) return -1;
    // Names need not be unique; the lowest layer with the name wins.
    for (int i = 0; i < LayerCount; ++i)
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

void HoxLayerMask::ResetLayerNames() { Names() = BuiltInNames(); }

std::uint32_t HoxLayerMask::NamesToMask(const std::vector<std::string>& layerNames) {
    std::uint32_t mask = 0;
    for (const std::string& name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            HoxDebug::Warning("\"" + name + "\" is not a layer; it adds nothing to the mask", "HoxLayerMask");
            continue;
        }
        mask |= 1u << static_cast<unsigned>(layer);
    }
    return mask;
}

std::uint32_t HoxLayerMask::LayerNumbersToMask(const std::vector<int>& layerNumbers) {
    std::uint32_t mask = 0;
    // The & 31 keeps the shift count in the range where shifting is defined: 33 sets bit 1 and -1
    // sets bit 31.
    for (int number : layerNumbers) mask |= 1u << (static_cast<unsigned>(number) & 31u);
    return mask;
}

std::vector<std::string> HoxLayerMask::MaskToNames(std::uint32_t original) {
    std::vector<std::string> names;
    for (int i = 0; i < LayerCount; ++i) {
        if ((original & (1u << static_cast<unsigned>(i))) == 0) continue;
        const std::string& name = LayerName(i);
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

std::string HoxLayerMask::MaskToString(std::uint32_t original, std::string_view delimiter) {
    std::string text;
    bool first = true;
    for (const std::string& name : MaskToNames(original)) {
        if (!first) text += delimiter;
        text += name;
        first = false;
    }
    return text;
}

bool HoxLayerMask::IsInLayerMask(const Engine::SceneObject& object, std::uint32_t layerMask) {
    const std::uint32_t bit = 1u << (static_cast<unsigned>(object.Layer()) & 31u);
    // Layer 31's bit is 0x80000000, which becomes -2147483648 once signed and so fails the > 0
    // test.
    return static_cast<std::int32_t>(layerMask & bit) > 0;
}

}  // namespace Hoxmire
