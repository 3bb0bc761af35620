#pragma once
// What a game event feels like: a pooled particle effect, a sound, a haptic pulse and a camera
// shake, each switched on by its own flag. Embedded in data assets (block, fighter and theme data).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"
#include "platform/math/Vector3.h"
#include "utilities/feedback/FeedbackTypes.h"

namespace Scorvale::Utilities {

struct Feedback {
    bool useParticle = false;
    // The pool item of the effect.
    std::string effectName;
    // Added to the play position for the effect.
    Engine::Vector3 offset{};
    bool useSound = false;
    // A clip name of the sound manager.
    std::string soundName;
    bool useHaptic = false;
    VibrateType vibrateType = VibrateType::Soft;
    bool shakeCamera = false;
    // A camera-shake preset name.
    std::string shakePresetName = "MiddleShakePreset";

    static void DescribeFields(Engine::FieldTable<Feedback>& t) {
        t.Field("useParticle", &Feedback::useParticle)
            .Field("effectName", &Feedback::effectName)
            .Field("offset", &Feedback::offset)
            .Field("useSound", &Feedback::useSound)
            .Field("soundName", &Feedback::soundName)
            .Field("useHaptic", &Feedback::useHaptic)
            .Field("vibrateType", &Feedback::vibrateType)
            .Field("shakeCamera", &Feedback::shakeCamera)
            .Field("shakePresetName", &Feedback::shakePresetName);
    }
};

// The outcome of an awaited play.
struct FeedbackToken {
    // The particle system of the spawned effect; empty when none was spawned.
    Engine::Handle<Engine::ParticleSystem> particle;
    // The sound manager's playback id; 0 when no sound was played.
    int audioId = 0;
};

}  // namespace Scorvale::Utilities

template <>
struct Engine::EnumNames<Scorvale::Utilities::VibrateType> {
    static std::vector<std::pair<Scorvale::Utilities::VibrateType, std::string_view>> Table() {
        using V = Scorvale::Utilities::VibrateType;
        return {{V::None, "None"}, {V::Soft, "Soft"}, {V::Medium, "Medium"}, {V::Heavy, "Heavy"}, {V::Strong, "Strong"}};
    }
};
