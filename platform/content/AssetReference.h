#pragma once
// A reference to an asset resolved at run time: the key of a file below the assets folder.
#include <string>

#include "platform/content/AssetHandle.h"
#include "platform/content/FieldTable.h"

namespace Engine {

// A plain value: copying it copies the key, not a load. Loads go through the AssetLoader of the
// current runtime (see AssetLoader.h for keys, timing and reference counting); whoever loads
// keeps the handle and releases it.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    // The key ("Audio/hit"); it is the asset's identity wherever assets are matched or pooled.
    [[nodiscard]] const std::string& AssetGuid() const { return _key; }
    // A non-empty key of the accepted form (it may still name no file).
    [[nodiscard]] bool RuntimeKeyIsValid() const;
    // The name of one part of the asset; empty for the whole asset.
    [[nodiscard]] const std::string& SubObjectName() const { return _subObjectName; }
    void SetSubObjectName(std::string name) { _subObjectName = std::move(name); }

    AssetHandle LoadAssetAsync() const;
    AssetHandle InstantiateAsync(Transform* parent = nullptr) const;
    // AssetLoader::ReleaseInstance of the current runtime.
    static bool ReleaseInstance(SceneObject* instance);

    friend bool operator==(const AssetReference& a, const AssetReference& b) {
        return a._key == b._key && a._subObjectName == b._subObjectName;
    }

private:
    std::string _key;
    std::string _subObjectName;
};

// Content fields of this type are written as the key string ("Audio/hit"), or null for none.
template <>
struct FieldCodec<AssetReference> {
    static bool Read(const DataValue& v, AssetReference& out, FieldReader& r);
    static DataValue Write(const AssetReference& ref, const FieldWriter&);
    static void Copy(const AssetReference& s, AssetReference& d, const CloneMap&) { d = s; }
};

}  // namespace Engine
