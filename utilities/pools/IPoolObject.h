#pragma once
// The contract between a pooled instance and the pooler: the pooler tells the instance its pool
// key and placement at every spawn; the instance resets itself and goes back when its use ends.
// Implemented by components (BasePoolObject and its subclasses), found with GetComponent.
#include <functional>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Scorvale::Utilities {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    // The instance's scene object (set at each spawn; null before the first).
    [[nodiscard]] virtual Engine::SceneObject* SceneObject() const = 0;
    // The pool key (the template's asset key) of the last spawn; empty before the first.
    [[nodiscard]] virtual const std::string& ElementID() const = 0;
    // Called by the pooler at every spawn; the instance runs actionAfterInit (the placement) on
    // its scene object.
    virtual void OnObjectSpawn(const std::string& elementID, std::function<void(Engine::SceneObject*)> actionAfterInit) = 0;
    virtual void OnObjectDestroy() = 0;
    // Ends the instance's use: deactivated and given back to the pooler.
    virtual void OnObjectReset() = 0;
    // Hidden (scale 0) for the rest of the frame, then reset.
    virtual void OnPrewarmAndReset() = 0;
};

}  // namespace Scorvale::Utilities
