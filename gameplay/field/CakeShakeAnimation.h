/*
 * Holds the settings of a scale pulse as a data asset, so one set of values can serve many items;
 * Play only reads them and builds a new sequence at each call.
 */
#pragma once
// A pulse of the item's scale: up to shakeScale and back to 1.
#include "gameplay/field/ICakeAnimation.h"
#include "platform/content/DataAsset.h"
#include "platform/motion/Ease.h"
#include "platform/content/FieldTable.h"

namespace Scorvale {

class CakeShakeAnimation : public Engine::DataAsset, public ICakeAnimation {
public:
    Engine::Ease easeIn = Engine::Ease::InSine;
    Engine::Ease easeOut = Engine::Ease::OutSine;
    // At 0.2 the swell and the return take 0.1 s each.
    float shakeDuration = 0.2f;  // s, both halves
    // A scale to reach, not a factor on the item's present scale.
    float shakeScale = 1.2f;

    Engine::Sequence& Play(Engine::Transform& item, std::function<void()> callback) override;

    static void DescribeFields(Engine::FieldTable<CakeShakeAnimation>& t) {
        t.Field("easeIn", &CakeShakeAnimation::easeIn)
            .Field("easeOut", &CakeShakeAnimation::easeOut)
            .Field("shakeDuration", &CakeShakeAnimation::shakeDuration)
            .Field("shakeScale", &CakeShakeAnimation::shakeScale);
    }
};

}  // namespace Scorvale
