#pragma once
// Assets resolved at run time by key: loaded asynchronously, shared and reference-counted per
// key, instantiated asynchronously, released.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/AssetHandle.h"
#include "platform/core/Runtime.h"

namespace Engine {

// Keys are paths below the assets folder (Resources::Root()) without extension, checked like
// Resources paths (no absolute path, "..", "." or empty component, no backslash). A key names:
//   "<key>.wav"   a sound clip (our 16-bit PCM WAV files), or else
//   "<key>.json"  a content file: an object template or a data asset (Resources).
//
// Timing: a request never completes during the call. Its key is loaded (once, however many
// requests wait for it) and the request completes in the update phase (FrameSystem::OnUpdate)
// of the first frame after the one it was made in; callbacks run there, in request order.
// Failures (bad key, missing or malformed file, an instantiation of something that is not a
// template or under a parent destroyed meanwhile) complete as Failed with one logged error per
// failed load; a failed load is not kept, so the next request tries again.
//
// Owned by its runtime (one per runtime, made on first use); when the runtime shuts down, pending
// requests are dropped without callbacks and every asset is unloaded. Main thread only.
class AssetLoader final : public FrameSystem {
public:
    explicit AssetLoader(Runtime& runtime) : _runtime(runtime) {}
    ~AssetLoader() override;

    static AssetLoader& Of(Runtime& runtime);
    // The loader of Runtime::Current() (which must exist).
    static AssetLoader& Current();

    AssetHandle LoadAsync(const std::string& key);
    // Loads the template of key and instantiates it under parent (a root of the active scene for
    // nullptr), keeping the template's local placement. The instance holds its reference until
    // ReleaseInstance (or the handle's Release); an instance destroyed some other way gives its
    // reference back by itself at the next update.
    AssetHandle InstantiateAsync(const std::string& key, Transform* parent = nullptr);
    // Destroys an instance made by InstantiateAsync and releases its reference. An object this
    // loader did not make, or one released already, logs an error and returns false.
    bool ReleaseInstance(SceneObject* instance);

    // References held on key now (pending requests included).
    [[nodiscard]] int ReferenceCount(std::string_view key) const;
    [[nodiscard]] bool IsLoaded(std::string_view key) const;
    // How many times a key has been read from disk: for tests of sharing.
    [[nodiscard]] int LoadsPerformed() const { return _loadsPerformed; }

    void OnUpdate() override;
    void OnRuntimeShutdown() override;

private:
    friend class AssetHandle;
    struct Entry {
        int references = 0;
        bool loaded = false;
        Detail::LoadedAsset asset;
    };
    AssetHandle Request(const std::string& key, bool instantiate, Transform* parent);
    bool Release(Detail::AssetOperation& op);
    void DropReference(Detail::AssetOperation& op);
    void Load(const std::string& key, Entry& entry, std::string& error);
    void Complete(Detail::AssetOperation& op);
    static void Finish(Detail::AssetOperation& op, AssetStatus status, std::string error);

    Runtime& _runtime;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<std::shared_ptr<Detail::AssetOperation>> _pending;
    // Completed instantiations that still hold their reference.
    std::vector<std::shared_ptr<Detail::AssetOperation>> _instances;
    // Every operation handed out and not yet released, to detach them at shutdown.
    std::vector<std::weak_ptr<Detail::AssetOperation>> _live;
    int _loadsPerformed = 0;
};

}  // namespace Engine
