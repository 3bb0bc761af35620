/*
 * Keeps one cached generator and builds it from the text assets that the name data points to. A
 * list that fails to load becomes a null node, which NameGenerator treats as an empty list, so
 * callers get a usable generator either way.
 */
#include "template/NameGeneratorLoader.h"

#include <string>

#include "framework/debug/HoxDebug.h"
#include "framework/json/HoxJSON.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "template/NameData.h"

namespace Kestrune {

namespace {

constexpr const char* Tag = "[NameGeneratorLoader]";

// These two change together: _isFull says whether the cached generator came from GetFull.
std::shared_ptr<NameGenerator> _generator;
bool _isFull = false;

std::shared_ptr<NameData> LoadData() {
    auto data = Engine::Resources::Load<NameData>(NameGeneratorLoader::DataPath);
    if (!data) Hoxmire::HoxDebug::Error(std::string("Name data `") + NameGeneratorLoader::DataPath + "` could not be loaded.", Tag);
    return data;
}

// root["content"]["names"] as an array, read from the list's text asset.
Hoxmire::HoxJSONNode ReadList(const std::string& path) {
    // An empty path means an unset list, so it logs no error.
    if (path.empty()) return nullptr;
    std::string error;
    const auto asset = Engine::TextAsset::Load(path, error);
    if (!asset) {
        Hoxmire::HoxDebug::Error("Name list `" + path + "` could not be loaded: " + error, Tag);
        return nullptr;
    }
    // A parse failure costs only this list; the others are still read.
    try {
        Hoxmire::HoxJSONNode root = Hoxmire::HoxJSON::LoadFromAsStream(*asset);
        return root["content"]["names"].AsArray();
    } catch (const Hoxmire::HoxJSONError& failure) {
        Hoxmire::HoxDebug::Error("Name list `" + path + "` could not be read: " + failure.what(), Tag);
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<NameGenerator> NameGeneratorLoader::GetLite() {
    if (_generator) return _generator;
    const auto data = LoadData();
    // Cached even when loading failed, so the error is logged once and later calls do not try
    // again before Reset.
    _generator = std::make_shared<NameGenerator>(data ? ReadList(data->names) : nullptr, nullptr, nullptr, nullptr);
    return _generator;
}

std::shared_ptr<NameGenerator> NameGeneratorLoader::GetFull() {
    // A lite generator does not satisfy this test, so the names list is read a second time along
    // with the other three.
    if (_generator && _isFull) return _generator;
    const auto data = LoadData();
    if (data) {
        _generator = std::make_shared<NameGenerator>(ReadList(data->names), ReadList(data->firstNames),
                                                     ReadList(data->middleNames), ReadList(data->places));
    } else {
        _generator = std::make_shared<NameGenerator>(nullptr, nullptr, nullptr, nullptr);
    }
    // Also set when the data was missing, which keeps the empty generator in place until Reset.
    _isFull = true;
    return _generator;
}

bool NameGeneratorLoader::IsFull() { return _isFull; }

void NameGeneratorLoader::Reset() {
    _generator.reset();
    _isFull = false;
}

}  // namespace Kestrune
