#pragma once
// A reduced pooler for effects on the same base. It has no container and cannot add or remove
// groups itself (both throw std::logic_error): a subclass fills poolsDictionary. The game places
// none.
#include <string>
#include <vector>

#include "platform/motion/Task.h"
#include "platform/math/Vector3.h"
#include "utilities/pools/IPoolObject.h"
#include "utilities/pools/PoolerBase.h"

namespace Scorvale::Utilities {

class AsyncEffectsPooler : public PoolerBase {
public:
    void Init() override {}
    void AddToPool(const std::string& groupName, const std::vector<PoolWeightSettings>& poolData) override;
    void RemoveFromPool(const std::string& groupName) override;

    // Fire and forget: nothing for a reference without key or without an item.
    void PlayEffect(const Engine::AssetReference& effectReference, Engine::Vector3 position,
                    Engine::Vector3 eulerAngles = {});
    void ReturnToThePool(IPoolObject* poolObject);

protected:
    void Awake() override { Init(); }

private:
    Engine::Task<void> PlayEffectAsync(Engine::AssetReference reference, Engine::Vector3 position,
                                       Engine::Vector3 eulerAngles);
};

}  // namespace Scorvale::Utilities
