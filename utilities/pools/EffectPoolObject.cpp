/*
 * Times an effect's use by its particle systems and hands it back to the pooler. Awake gathers the
 * systems and derives the duration and whether the effect ends by itself; each enabling then
 * starts a timer that ends in OnObjectReset. A spawn places the instance before it restarts the
 * particles.
 */
#include "utilities/pools/EffectPoolObject.h"

#include <algorithm>

#include "platform/text/Log.h"
#include "platform/core/SceneObject.h"
#include "utilities/settings/ServiceLookup.h"

namespace Scorvale::Utilities {

void EffectPoolObject::Awake() {
    _asyncPooler = ResolveOptional<AsyncPooler>();
    _particles.clear();
    for (Engine::ParticleSystem* p : GetSceneObject().GetComponentsInChildren<Engine::ParticleSystem>(false))
        _particles.emplace_back(p);
    // The longest system sets the time, but the first alone decides on looping: durations 1.5 and
    // 3 with a first system that doesn't loop give a reset 3 seconds after enabling.
    _duration = 0;
    for (const auto& p : _particles) _duration = std::max(_duration, p->Duration());
    if (_particles.empty()) {
        // Nothing tells when such an effect is over: its user has to reset it.
        Engine::Log::Warning("EffectPoolObject: " + GetSceneObject().Name() +
                             " has no active particle system; it does not reset by itself");
        _autoDestroy = false;
        return;
    }
    _autoDestroy = !_particles.front()->Loop();
}

void EffectPoolObject::OnEnable() {
    if (_autoDestroy) StartRoutine(TimedReset());
}

Engine::Routine EffectPoolObject::TimedReset() {
    co_await Engine::WaitForSeconds{_duration};
    OnObjectReset();
}

void EffectPoolObject::OnObjectSpawn(const std::string& elementID,
                                     std::function<void(Engine::SceneObject*)> actionAfterInit) {
    BasePoolObject::OnObjectSpawn(elementID, std::move(actionAfterInit));
    for (const auto& p : _particles) {
        if (!p) continue;
        p->Clear();
        if (p->PlayOnAwake() && p->IsActiveAndEnabled()) p->Play();
    }
}

void EffectPoolObject::OnObjectReset() {
    for (const auto& p : _particles)
        if (p) p->Clear();
    // Deactivates before the return below, so the pooler receives an instance that is already
    // idle.
    BasePoolObject::OnObjectReset();
    if (_asyncPooler) _asyncPooler->ReturnToThePool(this);
}

}  // namespace Scorvale::Utilities
