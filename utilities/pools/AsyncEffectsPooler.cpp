/*
 * Plays pooled effects by asset guid. A play takes an idle object from the item's queue, or
 * creates an instance when none is left alive, and then passes it a callback that places it.
 * ReturnToThePool uses the object's ElementID to find the same queue again.
 */
#include "utilities/pools/AsyncEffectsPooler.h"

#include <stdexcept>

#include "platform/text/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextFormat.h"

namespace Scorvale::Utilities {

void AsyncEffectsPooler::AddToPool(const std::string&, const std::vector<PoolWeightSettings>&) {
    throw std::logic_error("AsyncEffectsPooler::AddToPool is not implemented");
}

void AsyncEffectsPooler::RemoveFromPool(const std::string&) {
    throw std::logic_error("AsyncEffectsPooler::RemoveFromPool is not implemented");
}

void AsyncEffectsPooler::PlayEffect(const Engine::AssetReference& effectReference, Engine::Vector3 position,
                                    Engine::Vector3 eulerAngles) {
    Engine::Forget(PlayEffectAsync(effectReference, position, eulerAngles));
}

// The arguments are taken by value because the coroutine can outlive the references given to
// PlayEffect.
Engine::Task<void> AsyncEffectsPooler::PlayEffectAsync(Engine::AssetReference reference, Engine::Vector3 position,
                                                       Engine::Vector3 eulerAngles) {
    const std::string guid = reference.AssetGuid();
    if (guid.empty()) co_return;
    std::shared_ptr<PoolItem> item = GetPoolByGuid(guid);
    if (!item) co_return;
    Engine::SceneObject* object = nullptr;
    // Discards handles whose object has died until a live one turns up or the queue is empty.
    while (!item->objectsQueue.empty() && !object) {
        object = item->objectsQueue.front().Get();
        item->objectsQueue.pop_front();
    }
    if (object) {
        object->SetActive(true);
    } else {
        // The pooler may be destroyed while the creation is awaited, so members must not be
        // touched afterwards unless this handle still holds.
        const Engine::Handle<AsyncEffectsPooler> self(this);
        Engine::Task<Engine::SceneObject*> creating = CreateNewInstance(reference, PoolContainer());
        object = co_await std::move(creating);
        if (!self || !object) co_return;
    }
    auto* pooled = object->GetComponent<IPoolObject>();
    if (!pooled) co_return;
    const Engine::Quaternion rotation = Engine::Quaternion::Euler(eulerAngles);
    pooled->OnObjectSpawn(guid, [position, rotation](Engine::SceneObject* spawned) {
        if (!spawned) return;
        spawned->GetTransform().SetPosition(position);
        spawned->GetTransform().SetRotation(rotation);
    });
}

void AsyncEffectsPooler::ReturnToThePool(IPoolObject* poolObject) {
    if (!poolObject) return;
    Engine::SceneObject* object = poolObject->SceneObject();
    if (poolObject->ElementID().empty()) {
        Engine::Log::Warning(Engine::Format("Element {0} not in pool", object ? object->Name() : std::string("null")));
        return;
    }
    if (std::shared_ptr<PoolItem> item = GetPoolByGuid(poolObject->ElementID())) {
        if (object) item->objectsQueue.emplace_back(object);
        return;
    }
    // The guid no longer has an item, so no queue could hold the object and the instance is
    // released.
    if (object) Engine::AssetReference::ReleaseInstance(object);
}

}  // namespace Scorvale::Utilities
