#pragma once
// One named clip of a fighter's clip table.
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/content/FieldTable.h"

template <>
struct Engine::EnumNames<Engine::FadeMode> {
    static std::vector<std::pair<Engine::FadeMode, std::string_view>> Table() {
        return {{Engine::FadeMode::StopSameLayer, "StopSameLayer"}, {Engine::FadeMode::StopAll, "StopAll"}};
    }
};

namespace Scorvale {

struct FighterClip {
    std::string clipName;  // the name the game asks for
    std::shared_ptr<Engine::AnimationClip> animationClip;
    float fadeDuration = 0.25f;  // s of cross-fade when the clip starts
    float defaultSpeed = 1;
    Engine::FadeMode fadeMode = Engine::FadeMode::StopSameLayer;

    static void DescribeFields(Engine::FieldTable<FighterClip>& t) {
        t.Field("clipName", &FighterClip::clipName)
            .Field("animationClip", &FighterClip::animationClip)
            .Field("fadeDuration", &FighterClip::fadeDuration)
            .Field("defaultSpeed", &FighterClip::defaultSpeed)
            .Field("fadeMode", &FighterClip::fadeMode);
    }
};

}  // namespace Scorvale
