/*
 * Turns a preset and a set of flags into calls on the effect pool, the sound manager, the haptics
 * and the camera shake. Both play forms handle the particle channel themselves and then hand the
 * rest to one shared helper, so those channels behave alike in either form. The services are
 * looked up once and kept in handles, which are tested at each use.
 */
#include "utilities/feedback/FeedbackController.h"

#include <stdexcept>

#include "framework/camera/HoxCameraShake.h"
#include "platform/text/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/SceneObject.h"
#include "utilities/settings/ServiceLookup.h"
#include "utilities/feedback/SimpleHaptic.h"

namespace Scorvale::Utilities {

namespace {
// Both sides must agree: the caller's flags select the channel and the preset has it switched on.
bool Plays(FeedbackTypes types, FeedbackTypes flag, bool enabled) { return enabled && HasFlag(types, flag); }
}  // namespace

void FeedbackController::Initialize() {
    if (_isInitialized) return;
    // Set before the lookups, so a service that was not found is not looked up again by a later
    // call.
    _isInitialized = true;
    _asyncPooler = ResolveOptional<AsyncPooler>();
    _soundManager = ResolveOptional<Ruvo::SoundManager>();
}

void FeedbackController::PlayAllFeedbacks(const Feedback& feedback, Engine::Vector3 spawnPosition) {
    PlayFeedbacks(feedback, FeedbackTypes::All, spawnPosition);
}

void FeedbackController::PlayFeedbacks(const Feedback& feedback, FeedbackTypes feedbackTypes,
                                       Engine::Vector3 spawnPosition) {
    if (Plays(feedbackTypes, FeedbackTypes::Particle, feedback.useParticle)) {
        if (_asyncPooler)
            _asyncPooler->Spawn(feedback.effectName, spawnPosition + feedback.offset);
        else
            Engine::Log::Warning("FeedbackController: no AsyncPooler; the effect " + feedback.effectName +
                                 " is not spawned");
    }
    PlayOtherChannels(feedback, feedbackTypes);
}

Engine::Task<FeedbackToken> FeedbackController::PlayAllFeedbacksAsync(Feedback feedback,
                                                                       Engine::Vector3 spawnPosition) {
    Engine::Task<FeedbackToken> playing = PlayFeedbacksAsync(std::move(feedback), FeedbackTypes::All, spawnPosition);
    co_return co_await std::move(playing);
}

// The preset is taken by value because the coroutine reads it again after the wait, when a
// caller's reference might no longer be valid.
Engine::Task<FeedbackToken> FeedbackController::PlayFeedbacksAsync(Feedback feedback, FeedbackTypes feedbackTypes,
                                                                    Engine::Vector3 spawnPosition) {
    // The component can be destroyed while the spawn is pending, so this handle must be tested
    // before any member is used after the wait.
    const Engine::Handle<FeedbackController> self(this);
    FeedbackToken token;
    if (Plays(feedbackTypes, FeedbackTypes::Particle, feedback.useParticle)) {
        if (_asyncPooler) {
            Engine::Task<IPoolObject*> spawning =
                _asyncPooler->SpawnAsync(feedback.effectName, spawnPosition + feedback.offset);
            IPoolObject* spawned = co_await std::move(spawning);
            // With the component gone, the play ends here: the token has no particle and audio id
            // 0, and sound, haptic and shake are not started.
            if (!self) co_return token;
            // A missing item (already reported by the pool) leaves the particle empty; only an
            // effect spawned without a particle system is an error of the preset's data.
            if (spawned) {
                Engine::SceneObject* object = spawned->SceneObject();
                auto* particle = object ? object->GetComponent<Engine::ParticleSystem>() : nullptr;
                // The throw comes before the helper call below, so a spawned effect without a
                // particle system also keeps the other channels from starting.
                if (!particle)
                    throw std::runtime_error("FeedbackController: the effect " + feedback.effectName +
                                             " has no ParticleSystem");
                token.particle = Engine::Handle<Engine::ParticleSystem>(particle);
            }
        } else {
            Engine::Log::Warning("FeedbackController: no AsyncPooler; the effect " + feedback.effectName +
                                 " is not spawned");
        }
    }
    // Also reached when the particle channel is off, the pooler is missing or the spawn gave
    // nothing.
    token.audioId = PlayOtherChannels(feedback, feedbackTypes);
    co_return token;
}

// The channels are independent: a missing service logs a warning and the next channel still runs.
// Only the sound leaves something to return.
int FeedbackController::PlayOtherChannels(const Feedback& feedback, FeedbackTypes feedbackTypes) {
    int audioId = 0;
    if (Plays(feedbackTypes, FeedbackTypes::Sound, feedback.useSound)) {
        if (_soundManager)
            audioId = _soundManager->PlayAudioClip(feedback.soundName, 1, false);
        else
            Engine::Log::Warning("FeedbackController: no SoundManager; the sound " + feedback.soundName +
                                 " is not played");
    }
    if (Plays(feedbackTypes, FeedbackTypes::Haptic, feedback.useHaptic)) SimpleHaptic::Vibrate(feedback.vibrateType);
    if (Plays(feedbackTypes, FeedbackTypes::Shake, feedback.shakeCamera)) {
        // The current shake is asked for on every play rather than kept, so a change of the active
        // one takes effect at once.
        if (Hoxmire::HoxCameraShake* shake = Hoxmire::HoxCameraShake::Current())
            shake->Shake(feedback.shakePresetName);
        else
            Engine::Log::Warning("FeedbackController: no camera shake; " + feedback.shakePresetName +
                                 " is not played");
    }
    return audioId;
}

}  // namespace Scorvale::Utilities
