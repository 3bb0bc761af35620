#pragma once
// Loading an asset reference with one completion callback.
#include <functional>

#include "platform/content/AssetHandle.h"
#include "platform/content/AssetReference.h"

namespace Scorvale::Utilities {

class AssetRefHelper {
public:
    AssetRefHelper() = delete;

    // Loads the reference and calls back once with the asset as a T (nullptr when the load failed
    // or the asset is of another kind), at once when the asset is already loaded. A reference is
    // a plain key, so each call is its own load: the loader shares one loaded asset among the
    // loads of a key and counts each as one hold, and a callback is never subscribed twice. The
    // caller keeps the returned handle and releases it.
    template <class T>
    static Engine::AssetHandle LoadAssetAsyncIfValid(const Engine::AssetReference& reference,
                                                     std::function<void(T*, const Engine::AssetHandle&)> callback) {
        Engine::AssetHandle handle = reference.LoadAssetAsync();
        if (callback)
            handle.Completed([cb = std::move(callback)](const Engine::AssetHandle& done) { cb(done.Result<T>(), done); });
        return handle;
    }
};

}  // namespace Scorvale::Utilities
