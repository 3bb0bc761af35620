/*
 * Registers the pooling and feedback types by name: the poolers, pool objects and controller as
 * components, the pool data as an asset. The pooler and the feedback controller are then also made
 * available as services.
 */
#include "utilities/UtilitiesTypesPools.h"

#include "platform/content/TypeRegistry.h"
#include "template/GameServices.h"
#include "utilities/AsyncEffectsPooler.h"
#include "utilities/AsyncPooler.h"
#include "utilities/EffectPoolObject.h"
#include "utilities/FeedbackController.h"
#include "utilities/PoolData.h"
#include "utilities/PoolObject.h"
#include "utilities/UpdatePool.h"

namespace Scorvale::Utilities {

void RegisterUtilitiesTypesPools() {
    Engine::TypeRegistry::RegisterComponent<AsyncPooler>("AsyncPooler");
    Engine::TypeRegistry::RegisterComponent<AsyncEffectsPooler>("AsyncEffectsPooler");
    Engine::TypeRegistry::RegisterComponent<PoolObject>("PoolObject");
    Engine::TypeRegistry::RegisterComponent<EffectPoolObject>("EffectPoolObject");
    Engine::TypeRegistry::RegisterComponent<UpdatePool>("UpdatePool");
    Engine::TypeRegistry::RegisterComponent<FeedbackController>("FeedbackController");
    Engine::TypeRegistry::RegisterAsset<PoolData>("PoolData");
    // These two are looked up in the scenes, not constructed here, so an object carrying the
    // component has to exist by the time the service is found.
    Kestrune::GameServices::FindInScenes<AsyncPooler>("AsyncPooler");
    Kestrune::GameServices::FindInScenes<FeedbackController>("FeedbackController");
}

}  // namespace Scorvale::Utilities
