#pragma once
// The game's pool of scene objects instantiated asynchronously from asset references.
//
// Items are grouped (UpdatePool adds a scene's lists as a group) and keyed within a group by the
// template's asset key. Spawns take the oldest idle instance of the item and complete before the
// call returns; an item without one instantiates a new instance, which completes in a later frame.
// A spawn of a reference that no group lists adds an item for it to the group "default". Instances
// come back through ReturnToThePool (their reset) and are released when their group is gone.
//
// Placement: the position core places the instance at a world position with the given rotation
// (Euler degrees). A rotation of (0, 0, 0) asks for none: a new instance keeps its template's
// rotation and a reused one gets the template's rotation back (never its last use's). The target
// core parents the instance to a target transform
// at a local offset.
//
// A group is visible to spawns once all its prewarm instances exist; instances that finish their
// prewarm before that go to their item all the same.
//
// Execution order -100: its creation step makes the container before ordinary components (the
// UpdatePool ones among them) run theirs. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/motion/Task.h"
#include "platform/math/Vector3.h"
#include "utilities/pools/IPoolObject.h"
#include "utilities/pools/PoolerBase.h"

namespace Scorvale::Utilities {

class AsyncPooler : public PoolerBase {
public:
    static constexpr const char* DEFAULT_POOL_GROUP_NAME = "default";
    static constexpr const char* CONTAINER_NAME = "Async Pool";

    [[nodiscard]] int ExecutionOrder() const override { return -100; }

    // Makes the container "Async Pool" at the root of the active scene.
    void Init() override;
    // Prewarms the group's items in the background and registers the group when all are there.
    void AddToPool(const std::string& groupName, const std::vector<PoolWeightSettings>& poolData) override;
    // Resets every pooled object under the container, releases the group's idle instances and
    // forgets the group.
    void RemoveFromPool(const std::string& groupName) override;
    // Queues the instance (once) under the container, or releases it when no item holds its key.
    void ReturnToThePool(IPoolObject* poolObject);

    // --- fire and forget ---
    void Spawn(const std::string& referenceName, Engine::Vector3 position);
    void Spawn(const Engine::AssetReference& objectReference, Engine::Vector3 position);
    void Spawn(const Engine::AssetReference& objectReference, Engine::Vector3 position, Engine::Vector3 direction);
    void Spawn(const std::string& referenceName, Engine::Transform& target, Engine::Vector3 offset);
    void Spawn(const Engine::AssetReference& objectReference, Engine::Transform& target, Engine::Vector3 offset);

    // --- awaitable: the spawned object, or null when nothing was spawned ---
    Engine::Task<IPoolObject*> SpawnAsync(const std::string& referenceName, Engine::Vector3 position);
    Engine::Task<IPoolObject*> SpawnAsync(const std::string& referenceName, Engine::Transform& target);
    Engine::Task<IPoolObject*> SpawnAsync(const Engine::AssetReference& objectReference, Engine::Vector3 position);
    Engine::Task<IPoolObject*> SpawnAsync(const Engine::AssetReference& objectReference, Engine::Transform& target);
    Engine::Task<IPoolObject*> SpawnAsync(const Engine::AssetReference& objectReference, Engine::Vector3 position,
                                          Engine::Quaternion rotation);
    Engine::Task<IPoolObject*> SpawnAsync(const Engine::AssetReference& objectReference, Engine::Vector3 position,
                                          Engine::Vector3 rotation);
    Engine::Task<IPoolObject*> SpawnAsync(const Engine::AssetReference& objectReference, Engine::Transform& target,
                                          Engine::Vector3 offset);
    // count position-core spawns started at once; the results in start order.
    Engine::Task<std::vector<IPoolObject*>> SpawnAsyncAll(const Engine::AssetReference& objectReference,
                                                          Engine::Vector3 position, int count);

protected:
    void Awake() override;

private:
    // The reference of the item of that name; an information line and none when there is none.
    std::optional<Engine::AssetReference> GetReference(const std::string& referenceName) const;
    // Adds an item for the reference to the group "default" when no group holds its key.
    void EnsureItem(const Engine::AssetReference& reference);
    Engine::Task<IPoolObject*> SpawnAtPosition(Engine::AssetReference reference, Engine::Vector3 position,
                                               Engine::Vector3 euler);
    Engine::Task<IPoolObject*> SpawnAtTarget(Engine::AssetReference reference,
                                             Engine::Handle<Engine::SceneObject> target, Engine::Vector3 offset);
    Engine::Task<void> RegisterGroup(std::string groupName, std::vector<PoolWeightSettings> poolData);
    std::shared_ptr<PoolItem> FindPendingItem(const std::string& guid) const;
    void DropPending(const std::shared_ptr<PoolGroup>& group);

    // Groups still prewarming: invisible to spawns, but their instances return into them.
    std::vector<std::shared_ptr<PoolGroup>> _pendingGroups;
};

}  // namespace Scorvale::Utilities
