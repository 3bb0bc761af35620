/*
 * Keeps idle scene objects in one queue per asset guid and reuses them, creating an instance when
 * a queue is empty. AddToPool prewarms a group while it is listed in _pendingGroups and moves it
 * to poolsDictionary when the prewarming ends. The Spawn and SpawnAsync forms all lead to
 * SpawnAtPosition or SpawnAtTarget, which finish by giving OnObjectSpawn a callback that places
 * the object. ReturnToThePool uses the ElementID to find the queue again. Coroutines here hold a
 * handle to the pooler, since it can be destroyed while they are suspended.
 */
#include "utilities/pools/AsyncPooler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/WhenAll.h"

namespace Scorvale::Utilities {

namespace {
// fmod keeps the sign of its input, so negative remainders need one more turn: -90 becomes 270,
// while 450 becomes 90.
Engine::Vector3 WrapDegrees(Engine::Vector3 e) {
    auto wrap = [](float a) {
        float w = std::fmod(a, 360.0f);
        if (w < 0) w += 360.0f;
        return w;
    };
    return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

// Compares by object identity. ReturnToThePool relies on it to ignore a repeated return, which
// would otherwise put one object in the queue twice and hand it to two spawns.
bool Queued(const PoolItem& item, const Engine::SceneObject* object) {
    return std::any_of(item.objectsQueue.begin(), item.objectsQueue.end(),
                       [object](const Engine::Handle<Engine::SceneObject>& h) { return h.Get() == object; });
}
}  // namespace

void AsyncPooler::Awake() { Init(); }

// Each call creates another container object, so it is meant to run once, from Awake.
void AsyncPooler::Init() {
    Engine::SceneObject* container = Engine::SceneObject::Create(CONTAINER_NAME);
    SetPoolContainer(&container->GetTransform());
}

// ------------------------------------------------------------ groups

void AsyncPooler::AddToPool(const std::string& groupName, const std::vector<PoolWeightSettings>& poolData) {
    // Returns before the group is usable: its items reach poolsDictionary only after every prewarm
    // has finished.
    Engine::Forget(RegisterGroup(groupName, poolData));
}

// Name and data are copies because the coroutine outlives the references given to AddToPool.
Engine::Task<void> AsyncPooler::RegisterGroup(std::string groupName, std::vector<PoolWeightSettings> poolData) {
    const Engine::Handle<AsyncPooler> self(this);
    auto pending = std::make_shared<PoolGroup>(GetPoolDictionary(poolData));
    // Listed before any prewarm starts, so that ReturnToThePool can find the queues of a group
    // that is not published yet.
    _pendingGroups.push_back(pending);

    std::vector<Engine::Task<void>> prewarms;
    // Starts one task per instance: items with initSize 3 and 0 give three tasks, all awaited
    // together.
    for (const auto& [guid, item] : *pending)
        for (int i = 0; i < item->initSize; ++i) prewarms.push_back(SpawnInitAsync(item->assetReference, PoolContainer()));
    Engine::Task<void> all = Engine::WhenAll(std::move(prewarms));
    try {
        co_await std::move(all);
    } catch (...) {
        // A failed prewarm leaves the group unpublished. The pending entry is removed if the
        // pooler still exists, and the exception goes on to whoever awaits the task.
        if (self) DropPending(pending);
        throw;
    }
    if (!self) co_return;
    // Taken off the pending list before its contents are moved, so the list never holds an emptied
    // group. Nothing suspends between here and the publishing below.
    DropPending(pending);

    PoolGroup* existing = FindGroupMutable(groupName);
    if (!existing) {
        // The items are shared pointers, so the queues filled during prewarming move along with
        // them.
        poolsDictionary.emplace_back(groupName, std::move(*pending));
        co_return;
    }
    // Merges item by item, and items added before a duplicate stay. If the group holds A and the
    // new data is B, A, C, then B is added, the idle instances of A and C are released, and the
    // exception names A.
    for (std::size_t i = 0; i < pending->size(); ++i) {
        const std::string& guid = (*pending)[i].first;
        const std::shared_ptr<PoolItem>& item = (*pending)[i].second;
        const bool duplicate = std::any_of(existing->begin(), existing->end(),
                                           [&guid](const auto& entry) { return entry.first == guid; });
        if (duplicate) {
            // The items not added cannot be spawned: their prewarmed instances go back to the
            // asset system instead of lying idle for ever.
            for (std::size_t j = i; j < pending->size(); ++j)
                for (auto& idle : (*pending)[j].second->objectsQueue)
                    if (idle) Engine::AssetReference::ReleaseInstance(idle.Get());
            throw std::runtime_error("An item with the same key has already been added. Key: " + guid);
        }
        existing->emplace_back(guid, item);
    }
}

// Compares pointers, not contents, so two pending groups with equal data remain separate entries.
void AsyncPooler::DropPending(const std::shared_ptr<PoolGroup>& group) {
    _pendingGroups.erase(std::remove(_pendingGroups.begin(), _pendingGroups.end(), group), _pendingGroups.end());
}

// The group registered first wins when several pending groups hold the guid.
std::shared_ptr<PoolItem> AsyncPooler::FindPendingItem(const std::string& guid) const {
    for (const auto& group : _pendingGroups)
        for (const auto& [key, item] : *group)
            if (key == guid) return item;
    return nullptr;
}

// Works in three steps: reset the container's children, release the group's idle objects, then
// erase the group. The reset is not filtered by groupName and runs even when no such group exists.
void AsyncPooler::RemoveFromPool(const std::string& groupName) {
    if (Engine::Transform* container = PoolContainer()) {
        // Collected first: resetting an object may move or release it.
        std::vector<Engine::Handle<Engine::SceneObject>> children;
        // Only direct children are collected; an object that SpawnAtTarget has parented to its
        // target is not reached here.
        for (int i = 0; i < container->ChildCount(); ++i)
            children.emplace_back(&container->GetChild(i)->GetSceneObject());
        for (const auto& child : children) {
            // An earlier reset may have destroyed this child, so each handle is tested just before
            // use.
            if (!child) continue;
            if (auto* pooled = child->GetComponent<IPoolObject>())
                pooled->OnObjectReset();
            else
                Engine::Log::Info("Cant find IPoolObject on " + child->Name());
        }
    }
    auto it = std::find_if(poolsDictionary.begin(), poolsDictionary.end(),
                           [&groupName](const auto& entry) { return entry.first == groupName; });
    if (it == poolsDictionary.end()) return;
    for (auto& [guid, item] : it->second) {
        while (!item->objectsQueue.empty()) {
            Engine::Handle<Engine::SceneObject> idle = item->objectsQueue.front();
            // Taken out before the release, so callbacks run by the release do not find the dying
            // object in the queue.
            item->objectsQueue.pop_front();
            if (idle) Engine::AssetReference::ReleaseInstance(idle.Get());
        }
    }
    // Looked up again: releasing ran destroy callbacks, which may have touched the groups.
    it = std::find_if(poolsDictionary.begin(), poolsDictionary.end(),
                      [&groupName](const auto& entry) { return entry.first == groupName; });
    // Objects still in use outlive the item. When one comes back and its guid is in no other
    // group, published or pending, ReturnToThePool releases it.
    if (it != poolsDictionary.end()) poolsDictionary.erase(it);
}

// Accepts any object and sorts it out: null, a missing guid or a dead scene object is ignored, an
// object without an item is released, and the rest are queued once.
void AsyncPooler::ReturnToThePool(IPoolObject* poolObject) {
    if (!poolObject) return;
    const std::string& guid = poolObject->ElementID();
    if (guid.empty()) return;
    Engine::SceneObject* object = poolObject->SceneObject();
    if (!object || !object->IsAlive()) return;
    std::shared_ptr<PoolItem> item = GetPoolByGuid(guid);
    // Published items take precedence; the pending groups are searched only when the guid is not
    // in the dictionary.
    if (!item) item = FindPendingItem(guid);
    if (!item) {
        Engine::AssetReference::ReleaseInstance(object);
        return;
    }
    if (Queued(*item, object)) return;
    item->objectsQueue.emplace_back(object);
    // Brings the object back under the container, which also detaches it from a target that
    // SpawnAtTarget gave it.
    if (Engine::Transform* container = PoolContainer()) object->GetTransform().SetParent(container);
}

// ------------------------------------------------------------ lookups

std::optional<Engine::AssetReference> AsyncPooler::GetReference(const std::string& referenceName) const {
    if (auto item = GetPoolByName(referenceName)) return item->assetReference;
    Engine::Log::Info("Reference " + referenceName + " not found in pool");
    return std::nullopt;
}

// Gives a reference that was never registered an item in the default group, so that its objects
// have a queue to return to. Both spawn cores call this first and then use the result of
// GetPoolByGuid without a null test. The reference must have a guid, which they check beforehand.
void AsyncPooler::EnsureItem(const Engine::AssetReference& reference) {
    const std::string& guid = reference.AssetGuid();
    if (GetPoolByGuid(guid)) return;
    PoolGroup* group = FindGroupMutable(DEFAULT_POOL_GROUP_NAME);
    if (!group) {
        poolsDictionary.emplace_back(DEFAULT_POOL_GROUP_NAME, PoolGroup{});
        group = &poolsDictionary.back().second;
    }
    // Nothing is prewarmed here: the queue starts empty, so the first spawn creates an instance.
    auto item = std::make_shared<PoolItem>();
    item->assetReference = reference;
    group->emplace_back(guid, std::move(item));
}

// ------------------------------------------------------------ the two cores

Engine::Task<IPoolObject*> AsyncPooler::SpawnAtPosition(Engine::AssetReference reference, Engine::Vector3 position,
                                                        Engine::Vector3 euler) {
    const std::string guid = reference.AssetGuid();
    if (guid.empty()) co_return nullptr;
    EnsureItem(reference);
    // The shared pointer keeps the item, and with it the queue reference below, alive even if its
    // group is removed.
    std::shared_ptr<PoolItem> item = GetPoolByGuid(guid);
    auto& queue = item->objectsQueue;
    // Dead handles are purged first, so the front entry taken below can be dereferenced without a
    // test.
    queue.erase(std::remove_if(queue.begin(), queue.end(), [](const auto& h) { return !h; }), queue.end());

    // (0, 0, 0) asks for no turn: a new instance keeps its template's rotation, and a reused one is
    // given that rotation back rather than keeping whatever its last use left.
    const bool keepTemplate = euler.SqrMagnitude() < 1e-10f;
    // Empty means that the rotation is left alone. The threshold on the squared length equals
    // 0.00001 degrees, so (0, 0.001, 0) is a turn, and so is (0, 360, 0), which is applied as
    // given.
    std::optional<Engine::Quaternion> rotation;
    if (!keepTemplate) rotation = Engine::Quaternion::Euler(euler);
    IPoolObject* pooled = nullptr;
    if (!queue.empty()) {
        Engine::SceneObject* object = queue.front().Get();
        queue.pop_front();
        pooled = object->GetComponent<IPoolObject>();
        if (!pooled) {
            Engine::Log::Warning("Can't find IPoolObject on spawned object " + object->Name());
            co_return nullptr;
        }
        // Only the reused object needs this; a new instance already has its template's rotation,
        // so rotation stays empty for it.
        if (keepTemplate) rotation = TemplateRotation(guid);
        Engine::Transform& t = object->GetTransform();
        if (Engine::Transform* container = PoolContainer()) t.SetParent(container);
        // Placed before SetActive, so whatever runs on activation sees the new position and not
        // that of the last use.
        t.SetPosition(position);
        if (rotation) t.SetRotation(*rotation);
        object->SetActive(true);
    } else {
        const Engine::Handle<AsyncPooler> self(this);
        Engine::Task<Engine::SceneObject*> creating = CreateNewInstance(reference, PoolContainer());
        Engine::SceneObject* object = co_await std::move(creating);
        // After the await the pooler may be gone or the creation may have given nothing; both end
        // in null for the caller.
        if (!self || !object) co_return nullptr;
        pooled = object->GetComponent<IPoolObject>();
        if (!pooled) {
            Engine::Log::Warning("Can't find IPoolObject on spawned object");
            co_return nullptr;
        }
    }
    // A new instance gets its position only through this callback, while a reused one is given the
    // same values again. Position and rotation are captured by value, so the callback does not
    // depend on this coroutine's frame.
    pooled->OnObjectSpawn(guid, [position, rotation](Engine::SceneObject* object) {
        if (!object) return;
        object->GetTransform().SetPosition(position);
        if (rotation) object->GetTransform().SetRotation(*rotation);
    });
    co_return pooled;
}

// The target comes as a handle because it can be destroyed while an instance is being created or
// before the callback runs.
Engine::Task<IPoolObject*> AsyncPooler::SpawnAtTarget(Engine::AssetReference reference,
                                                      Engine::Handle<Engine::SceneObject> target,
                                                      Engine::Vector3 offset) {
    const std::string guid = reference.AssetGuid();
    if (guid.empty()) co_return nullptr;
    EnsureItem(reference);
    std::shared_ptr<PoolItem> item = GetPoolByGuid(guid);
    auto& queue = item->objectsQueue;

    Engine::SceneObject* object = nullptr;
    if (!queue.empty()) {
        Engine::Handle<Engine::SceneObject> idle = queue.front();
        queue.pop_front();
        // Unlike SpawnAtPosition, which purges the queue, this uses up one dead entry and ends
        // with null; the next call looks at the entry after it.
        if (!idle) {
            Engine::Log::Warning("Object from pull is null objectGuid = " + guid);
            co_return nullptr;
        }
        object = idle.Get();
        // The container is only a temporary parent; the callback below moves the object to its
        // target.
        if (Engine::Transform* container = PoolContainer()) object->GetTransform().SetParent(container);
        object->SetActive(true);
    } else {
        const Engine::Handle<AsyncPooler> self(this);
        Engine::Task<Engine::SceneObject*> creating = CreateNewInstance(reference, PoolContainer());
        object = co_await std::move(creating);
        if (!self || !object) co_return nullptr;
    }
    IPoolObject* pooled = object->GetComponent<IPoolObject>();
    if (!pooled) {
        Engine::Log::Warning("Can't find IPoolObject on spawned object " + object->Name());
        co_return nullptr;
    }
    pooled->OnObjectSpawn(guid, [target, offset](Engine::SceneObject* spawned) {
        // If the target has died, the object stays where it is and the caller still receives it.
        if (!spawned || !target) return;
        spawned->GetTransform().SetParent(&target->GetTransform());
        // Set after the parent, because the offset is local to the target; before that it would be
        // relative to the old parent.
        spawned->GetTransform().SetLocalPosition(offset);
    });
    co_return pooled;
}

// ------------------------------------------------------------ spawn forms

void AsyncPooler::Spawn(const std::string& referenceName, Engine::Vector3 position) {
    Engine::Forget(SpawnAsync(referenceName, position));
}
void AsyncPooler::Spawn(const Engine::AssetReference& objectReference, Engine::Vector3 position) {
    Engine::Forget(SpawnAtPosition(objectReference, position, Engine::Vector3::Zero()));
}
void AsyncPooler::Spawn(const Engine::AssetReference& objectReference, Engine::Vector3 position,
                        Engine::Vector3 direction) {
    // The direction is used as Euler angles in degrees, not as a vector to look along.
    Engine::Forget(SpawnAtPosition(objectReference, position, direction));
}
void AsyncPooler::Spawn(const std::string& referenceName, Engine::Transform& target, Engine::Vector3 offset) {
    const auto reference = GetReference(referenceName);
    if (!reference) return;
    // The reference to the target is turned into a handle before anything can suspend, so the
    // coroutine never holds a bare reference to it.
    Engine::Forget(SpawnAtTarget(*reference, Engine::Handle<Engine::SceneObject>(&target.GetSceneObject()), offset));
}
void AsyncPooler::Spawn(const Engine::AssetReference& objectReference, Engine::Transform& target,
                        Engine::Vector3 offset) {
    Engine::Forget(SpawnAtTarget(objectReference, Engine::Handle<Engine::SceneObject>(&target.GetSceneObject()), offset));
}

Engine::Task<IPoolObject*> AsyncPooler::SpawnAsync(const std::string& referenceName, Engine::Vector3 position) {
    const auto reference = GetReference(referenceName);
    // An unknown name gives a finished task holding null, so callers can await either way. This
    // form is no coroutine itself, so referenceName need not outlive the call.
    if (!reference) return Engine::FromResult<IPoolObject*>(nullptr);
    return SpawnAtPosition(*reference, position, Engine::Vector3::Zero());
}
Engine::Task<IPoolObject*> AsyncPooler::SpawnAsync(const std::string& referenceName, Engine::Transform& target) {
    const auto reference = GetReference(referenceName);
    if (!reference) return Engine::FromResult<IPoolObject*>(nullptr);
    return SpawnAtTarget(*reference, Engine::Handle<Engine::SceneObject>(&target.GetSceneObject()),
                         Engine::Vector3::Zero());
}
Engine::Task<IPoolObject*> AsyncPooler::SpawnAsync(const Engine::AssetReference& objectReference,
                                                   Engine::Vector3 position) {
    return SpawnAtPosition(objectReference, position, Engine::Vector3::Zero());
}
Engine::Task<IPoolObject*> AsyncPooler::SpawnAsync(const Engine::AssetReference& objectReference,
                                                   Engine::Transform& target) {
    return SpawnAtTarget(objectReference, Engine::Handle<Engine::SceneObject>(&target.GetSceneObject()),
                         Engine::Vector3::Zero());
}
Engine::Task<IPoolObject*> AsyncPooler::SpawnAsync(const Engine::AssetReference& objectReference,
                                                   Engine::Vector3 position, Engine::Quaternion rotation) {
    // An identity rotation arrives as (0, 0, 0) and so keeps the template's rotation instead of
    // turning the object to identity. Wrapping has the same effect on an angle of exactly 360.
    return SpawnAtPosition(objectReference, position, WrapDegrees(rotation.EulerAngles()));
}
Engine::Task<IPoolObject*> AsyncPooler::SpawnAsync(const Engine::AssetReference& objectReference,
                                                   Engine::Vector3 position, Engine::Vector3 rotation) {
    // Passed on unwrapped, so (0, 360, 0) counts as a turn here, while (0, 0, 0) keeps the
    // template's rotation.
    return SpawnAtPosition(objectReference, position, rotation);
}
Engine::Task<IPoolObject*> AsyncPooler::SpawnAsync(const Engine::AssetReference& objectReference,
                                                   Engine::Transform& target, Engine::Vector3 offset) {
    return SpawnAtTarget(objectReference, Engine::Handle<Engine::SceneObject>(&target.GetSceneObject()), offset);
}

Engine::Task<std::vector<IPoolObject*>> AsyncPooler::SpawnAsyncAll(const Engine::AssetReference& objectReference,
                                                                   Engine::Vector3 position, int count) {
    std::vector<Engine::Task<IPoolObject*>> spawns;
    // Each spawn takes its own queue entry: with count 5 and two live idle objects, two are reused
    // and three created. A count of 0 or less starts none. Entries of the result can be null, as
    // with a single spawn.
    for (int i = 0; i < count; ++i) spawns.push_back(SpawnAtPosition(objectReference, position, Engine::Vector3::Zero()));
    return Engine::WhenAll(std::move(spawns));
}

}  // namespace Scorvale::Utilities
