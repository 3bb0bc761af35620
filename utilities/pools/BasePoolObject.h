#pragma once
// The component side of a pooled instance: its identity, its deactivation on reset and the
// one-frame hidden prewarm. Subclasses decide where a reset instance goes (PoolObject,
// EffectPoolObject give it back to the pooler).
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "utilities/pools/IPoolObject.h"

namespace Scorvale::Utilities {

class BasePoolObject : public Engine::Component, public IPoolObject {
public:
    [[nodiscard]] Engine::SceneObject* SceneObject() const override { return _sceneObject.Get(); }
    [[nodiscard]] const std::string& ElementID() const override { return _elementID; }

    // Stores the key and its own scene object, then runs the placement on it.
    void OnObjectSpawn(const std::string& elementID, std::function<void(Engine::SceneObject*)> actionAfterInit) override;
    // The reset (the most derived one).
    void OnObjectDestroy() override;
    // Stops a running prewarm (giving the instance its scale back) and deactivates the object.
    void OnObjectReset() override;
    // Scale 0 at once; at the end of the frame the scale comes back and the instance resets.
    void OnPrewarmAndReset() override;

    [[nodiscard]] bool IsPrewarming() const { return static_cast<bool>(resetRoutine); }

protected:
    Engine::RoutineHandle resetRoutine;

private:
    Engine::Routine PrewarmReset();

    std::string _elementID;
    Engine::Handle<Engine::SceneObject> _sceneObject;
    Engine::Vector3 _prewarmScale{1, 1, 1};
};

}  // namespace Scorvale::Utilities
