#pragma once
// Keeps an object at the rotation it had on its first frame.
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

class RotationLock : public Engine::Component {
public:
    Engine::Quaternion lockedRotation;

protected:
    void Start() override { lockedRotation = GetTransform().Rotation(); }
    void Update() override { GetTransform().SetRotation(lockedRotation); }
};

}  // namespace Scorvale
