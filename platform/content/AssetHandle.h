#pragma once
// The handle of one asynchronous asset load or instantiation (AssetLoader).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Handle.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Task.h"

namespace Engine {

class AssetLoader;

enum class AssetStatus { None, Loading, Succeeded, Failed };

namespace Detail {
// What a key resolves to: exactly one of the three is set once loaded.
struct LoadedAsset {
    std::unique_ptr<AudioClip> clip;
    std::shared_ptr<const ObjectTemplate> objectTemplate;
    std::shared_ptr<DataAsset> dataAsset;
};

struct AssetOperation {
    AssetLoader* loader = nullptr;  // null once the loader is gone
    std::string key;
    bool instantiate = false;
    bool hasParent = false;
    Handle<SceneObject> parent;
    AssetStatus status = AssetStatus::Loading;
    std::string error;
    std::uint64_t requestFrame = 0;
    const LoadedAsset* asset = nullptr;  // while the reference is held
    SceneObject* instanceRaw = nullptr;  // identity of the instance, also once destroyed
    Handle<SceneObject> instance;
    bool holdsReference = false;
    bool released = false;
    std::vector<std::function<void()>> callbacks;
};
}  // namespace Detail

// Copies share one operation. Each successful LoadAsync or InstantiateAsync holds one reference
// on its key until the handle is released; the asset is unloaded when the last one goes.
// Main thread only.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Detail::AssetOperation> op) : _op(std::move(op)) {}

    // An operation that has not been released.
    [[nodiscard]] bool IsValid() const { return _op && !_op->released; }
    [[nodiscard]] AssetStatus Status() const { return _op ? _op->status : AssetStatus::None; }
    [[nodiscard]] bool IsDone() const {
        return _op && (_op->status == AssetStatus::Succeeded || _op->status == AssetStatus::Failed);
    }
    [[nodiscard]] bool Succeeded() const { return _op && _op->status == AssetStatus::Succeeded; }
    [[nodiscard]] const std::string& Key() const;
    // Why it failed; empty otherwise.
    [[nodiscard]] const std::string& Error() const;

    // The loaded asset as a T: AudioClip for a sound file, ObjectTemplate for a template, a
    // DataAsset class for a data asset. nullptr before success, after release, or when the asset
    // is of another kind.
    template <class T>
    [[nodiscard]] T* Result() const {
        if (!IsValid() || !_op->asset) return nullptr;
        if constexpr (std::is_same_v<std::remove_const_t<T>, ObjectTemplate>) {
            return _op->asset->objectTemplate.get();
        } else if constexpr (std::is_base_of_v<AudioClip, T>) {
            return dynamic_cast<T*>(_op->asset->clip.get());
        } else {
            static_assert(std::is_base_of_v<DataAsset, T>, "assets are clips, templates or data assets");
            return dynamic_cast<T*>(_op->asset->dataAsset.get());
        }
    }
    // The new object of a successful instantiation (null once destroyed or released).
    [[nodiscard]] SceneObject* Instance() const { return IsValid() ? _op->instance.Get() : nullptr; }

    // Runs the callback on the main thread once the operation is done, in the frame phase where
    // loads complete; at once when it is already done. Never runs for a released operation.
    void Completed(std::function<void(const AssetHandle&)> callback) const;

    // The awaitable form of Completed: completes with this handle once the operation is done
    // (Succeeded or Failed: look at Status), at once when it is already done. Ends with
    // OperationCanceled when the operation is released first or the runtime shuts down.
    [[nodiscard]] Task<AssetHandle> ToTask() const;

    // Gives the reference back; for an instantiation the instance is destroyed too. Releasing a
    // pending operation cancels it (its callbacks never run). A handle that was already released
    // (through any copy), or that never held an operation, logs an error and returns false.
    bool Release() const;

    friend bool operator==(const AssetHandle& a, const AssetHandle& b) { return a._op == b._op; }

private:
    std::shared_ptr<Detail::AssetOperation> _op;
};

}  // namespace Engine
