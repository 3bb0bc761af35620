/*
 * Connects the gameplay to the start-up object and fills the static GameplayHooks with lambdas
 * over pools, labels, feedback and sounds. Nothing is captured or cached: each lambda resolves its
 * service on every call, so a service that appears or goes away later is noticed.
 * RegisterGameplayServices is the single entry point and also installs the screens' hooks.
 */
#include "gameplay/GameplayServices.h"

#include <set>
#include <string>
#include <utility>

#include "audio/SoundManager.h"
#include "framework/core/HoxEngine.h"
#include "gameplay/field/BlockData.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/GameplayScreens.h"
#include "platform/text/Log.h"
#include "platform/motion/Task.h"
#include "platform/core/Transform.h"
#include "screens/flying_labels/FlyingLabelsController.h"
#include "template/GameServices.h"
#include "template/Menu.h"
#include "utilities/pools/AsyncPooler.h"
#include "utilities/feedback/FeedbackController.h"
#include "utilities/pools/IPoolObject.h"
#include "utilities/settings/ServiceLookup.h"

namespace Scorvale {

namespace {

constexpr const char* SCORE_LABEL_KIND = "Score";

// One warning per missing service for the run; the effect is skipped each time.
void WarnNoService(const std::string& what) {
    static std::set<std::string> warned;
    // The set is keyed by name, so both spawn hooks missing the AsyncPooler give one warning
    // between them.
    if (warned.insert(what).second) Engine::Log::Warning("GameplayServices: no " + what + " is running; skipped");
}

template <class T>
T* Service(const char* name) {
    T* service = Utilities::ResolveOptional<T>().Get();
    if (!service) WarnNoService(name);
    return service;
}

// Item and callback are taken by value because the coroutine can outlive the caller's arguments
// across the co_await. The pooler and target are references and must stay alive until the spawn
// has finished.
Engine::Task<void> SpawnAttached(Utilities::AsyncPooler& pooler, std::string item, Engine::Transform& target,
                                 std::function<void(Engine::SceneObject*)> spawned) {
    Utilities::IPoolObject* object = co_await pooler.SpawnAsync(item, target);
    if (spawned) spawned(object ? object->SceneObject() : nullptr);
}

void FillHooks() {
    GameplayHooks::spawnAt = [](const std::string& item, Engine::Vector3 position) {
        if (auto* pooler = Service<Utilities::AsyncPooler>("AsyncPooler")) pooler->Spawn(item, position);
    };
    GameplayHooks::spawnAttached = [](const std::string& item, Engine::Transform& target,
                                      std::function<void(Engine::SceneObject*)> spawned) {
        auto* pooler = Service<Utilities::AsyncPooler>("AsyncPooler");
        if (!pooler) {
            // The callback still runs, at once and with nullptr, so a caller waiting for it is
            // never left hanging.
            if (spawned) spawned(nullptr);
            return;
        }
        // Nobody awaits the task; the result reaches the caller through the callback alone.
        Engine::Forget(SpawnAttached(*pooler, item, target, std::move(spawned)));
    };
    GameplayHooks::scoreLabel = [](int value, Engine::Vector3 position) {
        auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
        auto* labels = menu ? menu->GetController<Screens::FlyingLabelsController>() : nullptr;
        if (!labels) {
            // A missing Menu and a Menu without the controller share this one warning.
            WarnNoService("FlyingLabelsController");
            return;
        }
        labels->SpawnLabel(value, position, SCORE_LABEL_KIND, Screens::FlyingLabelsController::ValueMode::Add);
    };
    GameplayHooks::blockFeedback = [](const BlockData& data, Engine::Vector3 position) {
        if (auto* feedback = Service<Utilities::FeedbackController>("FeedbackController"))
            feedback->PlayAllFeedbacks(data.feedback, position);
    };
    GameplayHooks::playSound = [](const std::string& sound, float volume) {
        if (auto* sounds = Service<Ruvo::SoundManager>("SoundManager")) sounds->PlayAudioClip(sound, volume);
    };
}

}  // namespace

void RegisterGameplayServices() {
    Kestrune::GameServices::FindInScenes<GameManager>("GameManager");
    // The cast is unchecked: it relies on the start-up object passing the GameManager found for
    // the slot above.
    Kestrune::GameServices::SetGameStart(
        [](Engine::Component& gameManager) { static_cast<GameManager&>(gameManager).CallEventGameStart(); });
    FillHooks();
    RegisterGameplayScreens();
}

}  // namespace Scorvale
