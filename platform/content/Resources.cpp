/*
 * Turns JSON text below a root folder into shared data assets, object templates and live scene
 * objects. A load checks the path, looks in the cache, reads the file, lets ParseDocument vet the
 * outer object and hands the rest to a builder; only a successful asset or template is cached, so
 * a failed load reads the file again next time. Root, caches and the set of running builds sit in
 * one process-wide State behind one mutex. Scenes take similar steps without the cache, through
 * hooks that InstallSceneBuilder gives to SceneManager.
 */
#include "platform/content/Resources.h"

#include <map>
#include <mutex>
#include <set>

#include "platform/content/FileText.h"
#include "platform/content/ObjectTreeBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/content/TypeRegistry.h"

namespace Engine {

namespace {

struct State {
    // Recursive because a load keeps it locked while calling FileLabel, which locks again through
    // Root(); a plain mutex would be locked twice by one thread.
    std::recursive_mutex mutex;
    std::filesystem::path root = "assets";
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> assets;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> templates;
    // Assets being built right now: an asset whose fields lead back to itself is refused.
    std::set<std::string, std::less<>> loading;
};
State& S() {
    static State s;
    return s;
}

// Error texts name the file where it really is, under whatever folder --assets gave.
std::string FileLabel(std::string_view path) { return (Resources::Root() / (std::string(path) + ".json")).string(); }

std::string StemOf(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// False with the reason (missing, a folder, no permission, too large) when it cannot be read.
bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    return ReadFileText(file, Resources::MaxFileBytes, text, error);
}

// Parses the text and checks that it is a document of the kind and holds only the keys.
std::optional<DataValue> ParseDocument(std::string_view text, const std::string& file, const char* kind,
                                       std::initializer_list<const char*> keys, std::string& error) {
    std::string parseError;
    auto doc = DataValue::Parse(text, parseError);
    if (!doc) {
        error = file + ": " + parseError;
        return std::nullopt;
    }
    if (!doc->IsObject()) {
        error = file + ": expected an object";
        return std::nullopt;
    }
    // Kind is tested before the other keys so that a scene opened as an asset is reported as the
    // wrong kind, not as having an unknown key "objects".
    const DataValue* k = doc->Find("kind");
    if (!k || !k->IsString()) {
        error = file + ": kind: expected \"" + kind + "\"";
        return std::nullopt;
    }
    if (k->AsString() != kind) {
        error = file + ": kind: the file is a \"" + k->AsString() + "\", not a \"" + kind + "\"";
        return std::nullopt;
    }
    // An unlisted key is an error because callers treat some keys as optional: a misspelt "feilds"
    // would otherwise pass and leave the asset with its defaults.
    for (const auto& [key, value] : doc->Members()) {
        bool known = key == "kind";
        for (const char* allowed : keys) known = known || key == allowed;
        if (!known) {
            error = file + ": " + key + ": unknown key";
            return std::nullopt;
        }
    }
    return doc;
}

std::shared_ptr<DataAsset> BuildAsset(std::string_view text, const std::string& file, const std::string& path,
                                      std::string& error) {
    auto doc = ParseDocument(text, file, "asset", {"type", "fields"}, error);
    if (!doc) return nullptr;
    const DataValue* type = doc->Find("type");
    if (!type || !type->IsString()) {
        error = file + ": type: expected an asset type name";
        return nullptr;
    }
    const TypeRegistry::Entry* entry = TypeRegistry::Find(type->AsString());
    // The kind test also guards the cast below: create() returns an EngineObject pointer, and
    // RegisterAsset admits only classes derived from DataAsset, so the static_cast is valid for
    // Kind::Asset but not for a component.
    if (!entry || entry->kind != TypeRegistry::Kind::Asset) {
        error = file + ": type: unknown asset type '" + type->AsString() + "'";
        return nullptr;
    }
    std::shared_ptr<DataAsset> asset(static_cast<DataAsset*>(entry->create().release()));
    if (const DataValue* fields = doc->Find("fields")) {
        FieldReader r(nullptr, "fields");
        if (!entry->read(*asset, *fields, r)) {
            error = file + ": " + r.Error();
            return nullptr;
        }
    }
    // With no path, as from AssetFromText, the name comes from the source label: "Names/List.json"
    // loses its extension, then its folder, and gives "List".
    asset->SetName(StemOf(path.empty() ? std::string_view(file).substr(0, file.rfind('.')) : std::string_view(path)));
    return asset;
}

std::shared_ptr<const ObjectTemplate> BuildTemplate(std::string_view text, const std::string& file,
                                                    const std::string& path, std::string& error) {
    auto doc = ParseDocument(text, file, "template", {"root"}, error);
    if (!doc) return nullptr;
    const DataValue* root = doc->Find("root");
    if (!root) {
        error = file + ": root: missing";
        return nullptr;
    }
    {
        // The check builds the tree once in a private runtime: the game's scenes, creation
        // order and callbacks are untouched, and what passes is exactly what Instantiate builds.
        Runtime scratch;
        // Declared after scratch and so destroyed before it: the builder never outlives the
        // runtime it works in.
        ObjectTreeBuilder builder(file);
        if (!builder.AddRoot(*root, "root") || !builder.Finish()) {
            error = builder.Error();
            return nullptr;
        }
        builder.DestroyBuilt();
    }
    return std::make_shared<const ObjectTemplate>(path, file, *root);
}

bool BuildSceneFromFile(const std::string& name, Scene& scene, std::string& error) {
    const std::string path = "Scenes/" + name;
    if (!Resources::CheckPath(path, error)) return false;
    const std::string file = FileLabel(path);
    std::string text, why;
    if (!ReadFile(Resources::Root() / (path + ".json"), text, why)) {
        error = file + ": " + why;
        return false;
    }
    auto doc = ParseDocument(text, file, "scene", {"name", "objects"}, error);
    if (!doc) return false;
    if (const DataValue* n = doc->Find("name"); n && (!n->IsString() || n->AsString() != name)) {
        error = file + ": name: expected \"" + name + "\" (the file's name)";
        return false;
    }
    const DataValue* objects = doc->Find("objects");
    if (objects && !objects->IsArray()) {
        error = file + ": objects: expected an array";
        return false;
    }
    ObjectTreeBuilder builder(file);
    // No "objects" key means a scene without objects. A failed AddRoot only ends the loop; Finish
    // is called either way and its result decides what is returned. Positions count from zero, so
    // the third object is labelled objects[2].
    if (objects)
        for (std::size_t i = 0; i < objects->Size(); ++i)
            if (!builder.AddRoot((*objects)[i], "objects[" + std::to_string(i) + "]", &scene)) break;
    if (!builder.Finish()) {
        error = builder.Error();
        return false;
    }
    return true;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(S().mutex);
    S().root = std::move(root);
    // Cache keys do not include the root, so entries kept from the old folder would answer for
    // files in the new one.
    S().assets.clear();
    S().templates.clear();
}

std::filesystem::path Resources::Root() {
    std::lock_guard lock(S().mutex);
    return S().root;
}

bool Resources::CheckPath(std::string_view path, std::string& error) {
    auto refuse = [&](const char* why) {
        error = "Resources: path '" + std::string(path) + "' " + why;
        return false;
    };
    if (path.empty()) return refuse("is empty");
    // Joining an absolute path to the root with operator/ drops the root, hence the test for a
    // leading slash. Backslash and colon have path meaning on Windows, and the loop below splits
    // at '/' only.
    if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return refuse("is not a relative path inside the assets folder");
    if (path.find('\0') != std::string_view::npos) return refuse("holds a NUL character");
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" (size 2) the first part is "a",
    // start becomes 2, and the second part is empty and refused. For "a/b" start ends at 4, past
    // size 3.
    while (start <= path.size()) {
        // The clamp matters: an unclamped npos plus 1 would wrap start back to 0 and the loop
        // would not end.
        const auto end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty()) return refuse("has an empty component");
        if (part == "." || part == "..") return refuse("leaves the assets folder or names a folder step");
        start = end + 1;
    }
    return true;
}

bool Resources::Exists(std::string_view path) {
    std::string error;
    if (!CheckPath(path, error)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(Root() / (std::string(path) + ".json"), ec);
}

std::shared_ptr<DataAsset> Resources::LoadAssetOrError(std::string_view path, std::string& error) {
    if (!CheckPath(path, error)) return nullptr;
    std::lock_guard lock(S().mutex);
    if (auto it = S().assets.find(path); it != S().assets.end()) return it->second;
    const std::string file = FileLabel(path);
    // An asset is cached only once it is built, so a path met again during its own build is found
    // here and not in the cache. The mutex is held for the whole build, so only the building
    // thread can see its path in this set.
    if (S().loading.count(path)) {
        error = file + ": the asset refers back to itself through its fields";
        return nullptr;
    }
    std::string text, why;
    if (!ReadFile(S().root / (std::string(path) + ".json"), text, why)) {
        error = file + ": " + why;
        return nullptr;
    }
    const std::string key(path);
    S().loading.insert(key);
    auto asset = BuildAsset(text, file, key, error);
    // Removed before the result is checked; a path left behind by a failed build would make later
    // loads report a self-reference.
    S().loading.erase(key);
    if (!asset) return nullptr;
    asset->_path = key;
    S().assets[key] = asset;
    return asset;
}

std::shared_ptr<DataAsset> Resources::LoadAsset(std::string_view path) {
    std::string error;
    auto asset = LoadAssetOrError(path, error);
    if (!asset) Log::Error(error);
    return asset;
}

void Resources::ReportWrongType(std::string_view path, const DataAsset& asset, const std::type_info& asked) {
    // Null when the asked class was never registered, for instance an unregistered base class; the
    // text then falls back to a general wording.
    const TypeRegistry::Entry* want = TypeRegistry::FindByType(asked);
    Log::Error(FileLabel(path) + ": the asset is a " + TypeRegistry::TypeNameOf(asset) + ", not a " +
               (want ? want->name : std::string("type of the asked kind")));
}

std::shared_ptr<const ObjectTemplate> Resources::CachedTemplate(std::string_view path) {
    std::lock_guard lock(S().mutex);
    const auto it = S().templates.find(path);
    return it != S().templates.end() ? it->second : nullptr;
}

std::shared_ptr<DataAsset> Resources::CachedAsset(std::string_view path) {
    std::lock_guard lock(S().mutex);
    const auto it = S().assets.find(path);
    return it != S().assets.end() ? it->second : nullptr;
}

std::shared_ptr<const ObjectTemplate> Resources::LoadTemplate(std::string_view path) {
    std::string error;
    if (!CheckPath(path, error)) {
        Log::Error(error);
        return nullptr;
    }
    std::lock_guard lock(S().mutex);
    if (auto it = S().templates.find(path); it != S().templates.end()) return it->second;
    const std::string file = FileLabel(path);
    std::string text, why;
    if (!ReadFile(S().root / (std::string(path) + ".json"), text, why)) {
        Log::Error(file + ": " + why);
        return nullptr;
    }
    auto made = BuildTemplate(text, file, std::string(path), error);
    if (!made) {
        Log::Error(error);
        return nullptr;
    }
    S().templates[std::string(path)] = made;
    return made;
}

std::shared_ptr<DataAsset> Resources::AssetFromText(std::string_view text, const std::string& file, std::string& error) {
    std::lock_guard lock(S().mutex);
    return BuildAsset(text, file, {}, error);
}

std::shared_ptr<const ObjectTemplate> Resources::TemplateFromText(std::string_view text, const std::string& file,
                                                                  std::string& error) {
    std::lock_guard lock(S().mutex);
    return BuildTemplate(text, file, {}, error);
}

void Resources::ClearCache() {
    std::lock_guard lock(S().mutex);
    // The loading set is left alone: a clear made from inside a running build must not remove the
    // mark that stops a self-reference.
    S().assets.clear();
    S().templates.clear();
}

void Resources::InstallSceneBuilder() {
    SceneManager::SetSceneBuilder(BuildSceneFromFile);
    // Only tells that the file is there, not that it parses, so a scene can exist by this test and
    // still fail to build.
    SceneManager::SetSceneExists([](const std::string& name) { return Exists("Scenes/" + name); });
}

}  // namespace Engine
