/*
 * Turns folder text into a slash-separated prefix that a file name can be appended to, and cuts
 * out the part behind a Resources segment.
 */
#include "utilities/extensions/AssetUtils.h"

#include <algorithm>

namespace Scorvale::Utilities {

std::string AssetUtils::CleanPath(std::string_view path) {
    std::string text(path);
    text += '\\';
    for (std::size_t at = text.find("\\\\"); at != std::string::npos; at = text.find("\\\\", at + 1))
        text.erase(at, 1);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string AssetUtils::BehindResources(std::string_view folder) {
    const std::string clean = CleanPath(folder);
    constexpr std::string_view segment = "Resources/";
    std::size_t at = std::string::npos;
    // The last whole segment wins. MyResources/ does not count, while
    // Assets/Game/Resources/Levels/ matches at index 12 and leaves Levels.
    for (std::size_t i = clean.find(segment); i != std::string::npos; i = clean.find(segment, i + 1))
        if (i == 0 || clean[i - 1] == '/') at = i;
    if (at == std::string::npos) return {};
    std::string rest = clean.substr(at + segment.size());
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    return rest;
}

}  // namespace Scorvale::Utilities
