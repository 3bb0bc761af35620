/*
 * Passes each colour conversion on to the framework class of the same name, so parsing, clamping,
 * rounding and exceptions are decided there.
 */
#include "utilities/extensions/ColorExtension.h"

#include "framework/extensions/ColorExtension.h"

namespace Scorvale::Utilities {

// The framework's colour text is the one shared form; this class keeps the application's names.
std::string ColorExtension::ToHex(Engine::Color32 color, bool includeAlpha) {
    // The Hoxmire qualifier matters: a bare ColorExtension would name this class and the function
    // would call itself without end.
    return Hoxmire::ColorExtension::ToHex(color, includeAlpha);
}

std::string ColorExtension::ToHex(Engine::Color color, bool includeAlpha) {
    return Hoxmire::ColorExtension::ToHex(color, includeAlpha);
}

Engine::Color32 ColorExtension::ToColor(std::string_view text) { return Hoxmire::ColorExtension::ToColor(text); }

Engine::Color ColorExtension::ChangeBrightness(Engine::Color color, float factor, std::optional<float> alpha) {
    return Hoxmire::ColorExtension::ChangeBrightness(color, factor, alpha);
}

Engine::Color ColorExtension::ChangeSaturation(Engine::Color color, float factor, std::optional<float> alpha) {
    return Hoxmire::ColorExtension::ChangeSaturation(color, factor, alpha);
}

}  // namespace Scorvale::Utilities
