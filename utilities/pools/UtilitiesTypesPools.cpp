/*
 * Ties the type names used in content to their C++ classes, then looks up the two shared services
 * by type. Each name is matched as text, so changing one here means changing the content that uses
 * it.
 */
#include "utilities/pools/UtilitiesTypesPools.h"

#include "platform/content/TypeRegistry.h"
#include "template/GameServices.h"
#include "utilities/drop/DropItem.h"
#include "utilities/pools/AsyncEffectsPooler.h"
#include "utilities/pools/AsyncPooler.h"
#include "utilities/pools/EffectPoolObject.h"
#include "utilities/feedback/FeedbackController.h"
#include "utilities/pools/PoolData.h"
#include "utilities/pools/PoolObject.h"
#include "utilities/pools/UpdatePool.h"

namespace Scorvale::Utilities {

void RegisterUtilitiesTypesPools() {
    Engine::TypeRegistry::RegisterComponent<AsyncPooler>("AsyncPooler");
    Engine::TypeRegistry::RegisterComponent<AsyncEffectsPooler>("AsyncEffectsPooler");
    Engine::TypeRegistry::RegisterComponent<PoolObject>("PoolObject");
    Engine::TypeRegistry::RegisterComponent<EffectPoolObject>("EffectPoolObject");
    Engine::TypeRegistry::RegisterComponent<UpdatePool>("UpdatePool");
    // The motion of pooled pickups (the field's coins).
    Engine::TypeRegistry::RegisterComponent<DropItem>("DropItem");
    Engine::TypeRegistry::RegisterComponent<FeedbackController>("FeedbackController");
    // PoolData is registered as an asset, unlike the component types above: UpdatePool refers to
    // it through shared pointers in a list and not as a part of a scene object.
    Engine::TypeRegistry::RegisterAsset<PoolData>("PoolData");
    Kestrune::GameServices::FindInScenes<AsyncPooler>("AsyncPooler");
    Kestrune::GameServices::FindInScenes<FeedbackController>("FeedbackController");
}

}  // namespace Scorvale::Utilities
