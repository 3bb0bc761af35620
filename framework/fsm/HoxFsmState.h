#pragma once
// Base of every state of a HoxFsmAgent: a component on the state's own scene object, which is
// active exactly while the state is current.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Hoxmire {

class HoxFsmState : public Engine::Component {
public:
    // Once, when the agent made the state; `agent` is the agent's scene object.
    virtual void Create(Engine::SceneObject& agent) {}
    virtual void Enter() {}
    // Every frame while current.
    virtual void Execute() {}
    virtual void Exit() {}
};

}  // namespace Hoxmire
