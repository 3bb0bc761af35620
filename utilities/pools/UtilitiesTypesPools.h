#pragma once
// Registers the pool and feedback types (AsyncPooler, AsyncEffectsPooler, PoolObject,
// EffectPoolObject, UpdatePool, FeedbackController, PoolData) with the content type registry and
// fills the start-up object's "AsyncPooler" and "FeedbackController" service slots (the first of
// each in the loaded scenes). The app calls it once at start-up, before the start scene loads.
namespace Scorvale::Utilities {

void RegisterUtilitiesTypesPools();

}  // namespace Scorvale::Utilities
