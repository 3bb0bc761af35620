#pragma once
// Content loaded by path from the assets folder: data assets, object-tree templates and scenes.
//
// A path names a file below the assets folder without its extension: "Kestrune/BuildVersion" is
// "<root>/Kestrune/BuildVersion.json". Paths come from data, so a path that is absolute, holds a
// ".." or "." component, an empty component or a backslash is refused with an error. Error texts
// name the file where it is ("<root>/<path>.json"), why it could not be read (missing, a folder,
// no permission, larger than MaxFileBytes) or the failing value by its path in the file.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/content/DataAsset.h"
#include "platform/text/Log.h"
#include "platform/content/ObjectTemplate.h"

namespace Engine {

class Resources {
public:
    // The largest content file read; a larger one is refused with that reason.
    static constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;

    // The assets folder; the app sets it at start-up. Clears the caches. Default: "assets"
    // relative to the working directory.
    static void SetRoot(std::filesystem::path root);
    [[nodiscard]] static std::filesystem::path Root();

    // Whether "<root>/<path>.json" exists (false for a refused path, without an error).
    [[nodiscard]] static bool Exists(std::string_view path);

    // The data asset at path as a T, shared and cached per path. nullptr with a logged error
    // for a refused path, a missing or malformed file, a file of another kind or type, or a bad
    // field. Fields the file does not name keep their C++ defaults.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<DataAsset> asset = LoadAsset(path);
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ReportWrongType(path, *asset, typeid(T));
        return typed;
    }
    static std::shared_ptr<DataAsset> LoadAsset(std::string_view path);
    // As LoadAsset, without logging: the error text comes back instead.
    static std::shared_ptr<DataAsset> LoadAssetOrError(std::string_view path, std::string& error);

    // The template at path, checked and cached; nullptr with a logged error.
    static std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path);

    // What an earlier load left in the caches, without touching the disk; nullptr when none.
    [[nodiscard]] static std::shared_ptr<const ObjectTemplate> CachedTemplate(std::string_view path);
    [[nodiscard]] static std::shared_ptr<DataAsset> CachedAsset(std::string_view path);

    // Builds from a file's text without touching the disk or the caches (tools and tests).
    // `file` names the source in error texts.
    static std::shared_ptr<DataAsset> AssetFromText(std::string_view text, const std::string& file, std::string& error);
    static std::shared_ptr<const ObjectTemplate> TemplateFromText(std::string_view text, const std::string& file,
                                                                  std::string& error);

    // Forgets every cached asset and template (their users keep what they hold).
    static void ClearCache();

    // Makes SceneManager build scenes from "assets/Scenes/<name>.json" and answer SceneExists
    // from those files. Call once per runtime, after SetRoot.
    static void InstallSceneBuilder();

    // Checks a path as above; false with an error text.
    static bool CheckPath(std::string_view path, std::string& error);

private:
    static void ReportWrongType(std::string_view path, const DataAsset& asset, const std::type_info& asked);
};

}  // namespace Engine
