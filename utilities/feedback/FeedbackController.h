#pragma once
// Plays feedback presets at a world position. A channel plays when its flag is in the chosen
// FeedbackTypes and its switch in the preset is on, in the order particle (pooled effect at
// position + offset), sound, haptic pulse, camera shake (HoxCameraShake::Current()).
//
// The fire-and-forget form starts all four in the same frame. The awaited form starts the other
// channels once the effect's spawn has completed (at once without the particle channel); an
// effect that could not be spawned (a missing pool item) leaves the token's particle empty and the
// other channels still play.
//
// The pooler and the sound manager come from the injection container when the component starts;
// a channel whose service is missing is skipped with a warning.
#include "audio/SoundManager.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/motion/Task.h"
#include "platform/math/Vector3.h"
#include "utilities/pools/AsyncPooler.h"
#include "utilities/feedback/Feedback.h"
#include "utilities/feedback/FeedbackTypes.h"

namespace Scorvale::Utilities {

class FeedbackController : public Engine::Component {
public:
    void PlayFeedbacks(const Feedback& feedback, FeedbackTypes feedbackTypes, Engine::Vector3 spawnPosition);
    void PlayAllFeedbacks(const Feedback& feedback, Engine::Vector3 spawnPosition);
    Engine::Task<FeedbackToken> PlayFeedbacksAsync(Feedback feedback, FeedbackTypes feedbackTypes,
                                                   Engine::Vector3 spawnPosition);
    Engine::Task<FeedbackToken> PlayAllFeedbacksAsync(Feedback feedback, Engine::Vector3 spawnPosition);

    // Runs once: takes the pooler and the sound manager from the injection container.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }

protected:
    void Start() override { Initialize(); }

private:
    // Sound, haptic and shake; the playback id, or 0 when no sound was played.
    int PlayOtherChannels(const Feedback& feedback, FeedbackTypes feedbackTypes);

    Engine::Handle<AsyncPooler> _asyncPooler;
    Engine::Handle<Ruvo::SoundManager> _soundManager;
    bool _isInitialized = false;
};

}  // namespace Scorvale::Utilities
