/*
 * Forwards loads, instantiations and releases of a stored key to the asset loader of the current
 * runtime, and converts references to and from their content form.
 */
#include "platform/content/AssetReference.h"

#include "platform/content/AssetLoader.h"
#include "platform/content/Resources.h"

namespace Engine {

bool AssetReference::RuntimeKeyIsValid() const {
    std::string error;
    return !_key.empty() && Resources::CheckPath(_key, error);
}

AssetHandle AssetReference::LoadAssetAsync() const { return AssetLoader::Current().LoadAsync(_key); }

AssetHandle AssetReference::InstantiateAsync(Transform* parent) const {
    return AssetLoader::Current().InstantiateAsync(_key, parent);
}

bool AssetReference::ReleaseInstance(SceneObject* instance) {
    return AssetLoader::Current().ReleaseInstance(instance);
}

// An empty string is accepted like null and gives an empty reference, which Write then puts out as
// null. On failure out keeps its old value. Only the form of the key is checked, not whether a
// file exists.
bool FieldCodec<AssetReference>::Read(const DataValue& v, AssetReference& out, FieldReader& r) {
    if (v.IsNull()) {
        out = AssetReference();
        return true;
    }
    if (!v.IsString()) return r.Fail("expected an asset key string or null");
    std::string error;
    if (!v.AsString().empty() && !Resources::CheckPath(v.AsString(), error)) return r.Fail(error);
    out = AssetReference(v.AsString());
    return true;
}

DataValue FieldCodec<AssetReference>::Write(const AssetReference& ref, const FieldWriter&) {
    if (ref.AssetGuid().empty()) return DataValue(nullptr);
    return DataValue(ref.AssetGuid());
}

}  // namespace Engine
