/*
 * Finds pool items by linear scans, builds a group's items from its settings and creates instances
 * asynchronously. A prewarm goes from SpawnInitAsync into CreateNewInstance, which suspends until
 * the load ends, and then into the instance's OnObjectSpawn, whose callback places it and starts
 * its hidden frame. Lookups share poolsDictionary; creation also fills _templateRotations, once
 * per key.
 */
#include "utilities/pools/PoolerBase.h"

#include "platform/content/AssetHandle.h"
#include "platform/render/Camera.h"
#include "platform/text/Log.h"
#include "utilities/pools/IPoolObject.h"

namespace Scorvale::Utilities {

// The result points into the vector itself, so adding or removing a group can invalidate it.
const PoolerBase::PoolGroup* PoolerBase::FindGroup(const std::string& groupName) const {
    for (const auto& [name, group] : poolsDictionary)
        if (name == groupName) return &group;
    return nullptr;
}

PoolerBase::PoolGroup* PoolerBase::FindGroupMutable(const std::string& groupName) {
    for (auto& [name, group] : poolsDictionary)
        if (name == groupName) return &group;
    return nullptr;
}

// Sharing ownership keeps the item alive for the caller even if its group is erased meanwhile.
std::shared_ptr<PoolItem> PoolerBase::GetPoolByGuid(const std::string& guid) const {
    for (const auto& [groupName, group] : poolsDictionary)
        for (const auto& [key, item] : group)
            if (key == guid) return item;
    return nullptr;
}

std::shared_ptr<PoolItem> PoolerBase::GetPoolByName(const std::string& itemName) const {
    for (const auto& [groupName, group] : poolsDictionary)
        for (const auto& [key, item] : group)
            if (item->name == itemName) return item;
    return nullptr;
}

PoolerBase::PoolGroup PoolerBase::GetPoolDictionary(const std::vector<PoolWeightSettings>& poolData) {
    PoolGroup group;
    for (const PoolWeightSettings& settings : poolData) {
        const std::string& guid = settings.poolObjectRef.AssetGuid();
        bool present = false;
        // Entries A with size 5, B with 2 and A with 9 give two items, A keeping 5.
        for (const auto& [key, item] : group) present = present || key == guid;
        if (present) continue;
        auto item = std::make_shared<PoolItem>();
        item->name = settings.name;
        item->assetReference = settings.poolObjectRef;
        item->initSize = settings.initialSize;
        group.emplace_back(guid, std::move(item));
    }
    return group;
}

Engine::Task<Engine::SceneObject*> PoolerBase::CreateNewInstance(Engine::AssetReference reference,
                                                                Engine::Transform* parent) {
    // Taken before the suspension, because the component can be destroyed while the load runs;
    // members may be touched afterwards only once this handle has been checked.
    const Engine::Handle<PoolerBase> self(this);
    Engine::AssetHandle handle = reference.InstantiateAsync(parent);
    Engine::Task<Engine::AssetHandle> loading = handle.ToTask();
    Engine::AssetHandle done = co_await std::move(loading);
    Engine::SceneObject* instance = done.Succeeded() ? done.Instance() : nullptr;
    if (instance && !self) {
        // Nobody is left to pool it.
        Engine::AssetReference::ReleaseInstance(instance);
        co_return nullptr;
    }
    // Read before the caller gets the instance, so no spawn has turned it yet; later instances of
    // the same key leave the stored rotation as it is.
    if (instance && !TemplateRotation(reference.AssetGuid()))
        _templateRotations.emplace_back(reference.AssetGuid(), instance->GetTransform().Rotation());
    co_return instance;
}

std::optional<Engine::Quaternion> PoolerBase::TemplateRotation(const std::string& guid) const {
    for (const auto& [key, rotation] : _templateRotations)
        if (key == guid) return rotation;
    return std::nullopt;
}

Engine::Task<void> PoolerBase::SpawnInitAsync(Engine::AssetReference reference, Engine::Transform* parent) {
    Engine::Task<Engine::SceneObject*> creating = CreateNewInstance(reference, parent);
    Engine::SceneObject* instance = co_await std::move(creating);
    // A template that failed to load has been reported by the asset system; the other prewarms
    // and the group's registration go on without it.
    if (!instance) co_return;
    auto* pooled = instance->GetComponent<IPoolObject>();
    if (!pooled) {
        Engine::Log::Warning("Can't find IPoolObject on spawned object " + instance->Name());
        co_return;
    }
    // The key goes in with the spawn, before the callback starts the prewarm, because the reset
    // that ends it needs the key to find the instance's pool.
    pooled->OnObjectSpawn(reference.AssetGuid(), [pooled](Engine::SceneObject* object) {
        Engine::Vector3 position{0, 0, -INIT_SPAWN_DISTANCE};
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            const Engine::Transform& t = camera->GetTransform();
            // A camera at (0, 5, 0) with forward (0, 0, 1) gives (0, 5, 100); without a main
            // camera the position stays (0, 0, -100).
            position = t.Position() + t.Forward() * INIT_SPAWN_DISTANCE;
        }
        if (object) object->GetTransform().SetPosition(position);
        pooled->OnPrewarmAndReset();
    });
}

}  // namespace Scorvale::Utilities
