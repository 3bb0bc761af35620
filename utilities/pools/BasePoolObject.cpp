/*
 * Carries a pooled instance from spawn to reset: the spawn stores key and object and then runs the
 * caller's placement, and the reset deactivates the object. A prewarm is a routine that hides the
 * instance until the frame ends and then calls the virtual reset, with resetRoutine marking it as
 * running.
 */
#include "utilities/pools/BasePoolObject.h"

#include "platform/core/Transform.h"

namespace Scorvale::Utilities {

void BasePoolObject::OnObjectSpawn(const std::string& elementID,
                                   std::function<void(Engine::SceneObject*)> actionAfterInit) {
    _elementID = elementID;
    _sceneObject = Engine::Handle<Engine::SceneObject>(&GetSceneObject());
    if (actionAfterInit) actionAfterInit(&GetSceneObject());
}

void BasePoolObject::OnObjectDestroy() { OnObjectReset(); }

void BasePoolObject::OnObjectReset() {
    if (resetRoutine) {
        StopRoutine(resetRoutine);
        resetRoutine = {};
        // Stopped before the end of its frame: without this the instance would stay invisible
        // at its next spawn.
        GetTransform().SetLocalScale(_prewarmScale);
    }
    GetSceneObject().SetActive(false);
}

void BasePoolObject::OnPrewarmAndReset() { resetRoutine = StartRoutine(PrewarmReset()); }

Engine::Routine BasePoolObject::PrewarmReset() {
    _prewarmScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    co_await Engine::WaitForEndOfFrame{};
    GetTransform().SetLocalScale(_prewarmScale);
    // Cleared first, so that the reset doesn't take its branch for an interrupted prewarm and stop
    // this routine from within.
    resetRoutine = {};
    OnObjectReset();
}

}  // namespace Scorvale::Utilities
