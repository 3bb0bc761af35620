#pragma once
// Data assets: shared records of content fields, loaded by path from the assets folder.
#include <string>

#include "platform/core/Handle.h"

namespace Engine {

// A class derived from DataAsset declares its content fields with a member table and is
// registered by type name (TypeRegistry::RegisterAsset); Resources::Load<T> then builds it from
// "assets/<path>.json". Loaded assets are shared by everyone who loads the same path.
class DataAsset : public EngineObject {
public:
    DataAsset() = default;
    ~DataAsset() override = default;

    // The file stem ("BuildVersion" for "Kestrune/BuildVersion"); saved keys use it.
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The path it was loaded from, without ".json"; empty for an asset made in code. A field that
    // refers to this asset is written as this path.
    [[nodiscard]] const std::string& Path() const { return _path; }

private:
    friend class Resources;
    std::string _name;
    std::string _path;
};

}  // namespace Engine
