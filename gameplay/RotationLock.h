#pragma once
// Keeps an object at the rotation it had on its first frame.
#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"

namespace Scorvale {

class RotationLock : public Engine::Component {
public:
    Engine::Quaternion lockedRotation;

protected:
    void Start() override { lockedRotation = GetTransform().Rotation(); }
    void Update() override { GetTransform().SetRotation(lockedRotation); }
};

}  // namespace Scorvale
