#pragma once
// The base of the asynchronous poolers: groups of pool items keyed by template (asset key), and
// asynchronous instantiation of templates through asset references.
//
// Groups and the items within a group keep their insertion order: every lookup walks the groups,
// and the items within each, in that order and takes the first match.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/AssetReference.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Task.h"
#include "platform/core/Transform.h"
#include "utilities/pools/PoolItem.h"
#include "utilities/pools/PoolWeightSettings.h"

namespace Scorvale::Utilities {

class PoolerBase : public Engine::Component {
public:
    // Distance in front of the main camera at which prewarm instances are placed.
    static constexpr float INIT_SPAWN_DISTANCE = 100;

    // Asset key → item, in insertion order; a key occurs at most once.
    using PoolGroup = std::vector<std::pair<std::string, std::shared_ptr<PoolItem>>>;
    // Group name → group, in insertion order.
    using PoolsDictionary = std::vector<std::pair<std::string, PoolGroup>>;

    virtual void Init() = 0;
    virtual void AddToPool(const std::string& groupName, const std::vector<PoolWeightSettings>& poolData) = 0;
    virtual void RemoveFromPool(const std::string& groupName) = 0;

    // For inspection.
    [[nodiscard]] const PoolsDictionary& Pools() const { return poolsDictionary; }
    [[nodiscard]] const PoolGroup* FindGroup(const std::string& groupName) const;
    [[nodiscard]] std::shared_ptr<PoolItem> GetPoolByGuid(const std::string& guid) const;
    // Ordinal, case-sensitive.
    [[nodiscard]] std::shared_ptr<PoolItem> GetPoolByName(const std::string& itemName) const;
    [[nodiscard]] Engine::Transform* PoolContainer() const {
        return _poolContainer ? &_poolContainer->GetTransform() : nullptr;
    }

protected:
    void SetPoolContainer(Engine::Transform* container) {
        _poolContainer = Engine::Handle<Engine::SceneObject>(container ? &container->GetSceneObject() : nullptr);
    }
    PoolGroup* FindGroupMutable(const std::string& groupName);

    // One new item per settings entry, in order; a repeated key is skipped (the first wins).
    static PoolGroup GetPoolDictionary(const std::vector<PoolWeightSettings>& poolData);

    // Instantiates the template under parent (keeping its local placement), tracked by the asset
    // system for release. Null when the instantiation failed (the asset system logged why), or
    // when the pooler was destroyed meanwhile (the instance is then released).
    Engine::Task<Engine::SceneObject*> CreateNewInstance(Engine::AssetReference reference, Engine::Transform* parent);
    // The first component of type T of a new instance, or null (also when it has none).
    template <class T>
    Engine::Task<T*> CreateNewInstance(Engine::AssetReference reference, Engine::Transform* parent) {
        Engine::Task<Engine::SceneObject*> creating = CreateNewInstance(std::move(reference), parent);
        Engine::SceneObject* instance = co_await std::move(creating);
        co_return instance ? instance->GetComponent<T>() : nullptr;
    }
    // Prewarms one instance: instantiates it under parent, spawns it far in front of the camera
    // and has it hide for the frame and reset itself, so that it returns to its pool.
    Engine::Task<void> SpawnInitAsync(Engine::AssetReference reference, Engine::Transform* parent);

    // The rotation an instance of the template has when it is made (the template's own), known
    // once one instance was made by this pooler.
    [[nodiscard]] std::optional<Engine::Quaternion> TemplateRotation(const std::string& guid) const;

    PoolsDictionary poolsDictionary;

private:
    Engine::Handle<Engine::SceneObject> _poolContainer;
    std::vector<std::pair<std::string, Engine::Quaternion>> _templateRotations;
};

}  // namespace Scorvale::Utilities
