#pragma once
// A jump of the item by a random offset in one arc.
#include "gameplay/field/ICakeAnimation.h"
#include "platform/content/DataAsset.h"
#include "platform/motion/Ease.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Vector2.h"

namespace Scorvale {

class CakeJumpAnimation : public Engine::DataAsset, public ICakeAnimation {
public:
    Engine::Vector2 offsetZ{1, 2};   // (min, max) of the z offset
    Engine::Vector2 offsetX{-2, 2};  // (min, max) of the x offset
    float power = 2;                 // jump height
    float duration = 0.8f;           // s
    Engine::Ease curve = Engine::Ease::Linear;

    // One relative jump by (x, 0, z), x and z drawn from their ranges.
    Engine::Sequence& Play(Engine::Transform& item, std::function<void()> callback) override;

    static void DescribeFields(Engine::FieldTable<CakeJumpAnimation>& t) {
        t.Field("offsetZ", &CakeJumpAnimation::offsetZ)
            .Field("offsetX", &CakeJumpAnimation::offsetX)
            .Field("power", &CakeJumpAnimation::power)
            .Field("duration", &CakeJumpAnimation::duration)
            .Field("curve", &CakeJumpAnimation::curve);
    }
};

}  // namespace Scorvale
