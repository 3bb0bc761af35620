#pragma once
// Built-in content by folder and file name, for tools and callers that keep the two apart.
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/Resources.h"

namespace Scorvale::Utilities {

class AssetUtils {
public:
    AssetUtils() = delete;

    // The folder with a trailing separator, every separator a single "/": "a\\\\b" -> "a/b/".
    static std::string CleanPath(std::string_view path);

    // The data asset at CleanPath(folder) + fileName, or nullptr with the loader's logged error.
    template <class T>
    static std::shared_ptr<T> GetResource(std::string_view folder, std::string_view fileName) {
        return Engine::Resources::Load<T>(CleanPath(folder) + std::string(fileName));
    }

    // As GetResource; when nothing is there, tries again with the part of the folder behind its
    // last "Resources" segment, so an editor-style path ("Assets/Game/Resources/Levels") finds
    // the content folder ("Levels").
    template <class T>
    static std::shared_ptr<T> LoadDataAsset(std::string_view fileName, std::string_view folder) {
        const std::string first = CleanPath(folder) + std::string(fileName);
        if (Engine::Resources::Exists(first)) return Engine::Resources::Load<T>(first);
        const std::string fallback = BehindResources(folder);
        return Engine::Resources::Load<T>(fallback.empty() ? first : CleanPath(fallback) + std::string(fileName));
    }

    // The folder behind its last "Resources" segment; empty when it has none.
    static std::string BehindResources(std::string_view folder);
};

}  // namespace Scorvale::Utilities
