#pragma once
// A pooled particle effect: it resets and goes back to the pooler by itself when its particles
// have played, _duration seconds of scaled time after each activation (the longest duration of
// its active particle systems), unless its first particle system loops.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"
#include "utilities/pools/AsyncPooler.h"
#include "utilities/pools/BasePoolObject.h"

namespace Scorvale::Utilities {

//
// Its particles start from where it is placed: a new instance wakes (and bursts) where it was
// made before the spawn places it, and an idle one still holds the particles of its last use, so
// both are cleared and the burst replayed once the spawn has placed it.
class EffectPoolObject : public BasePoolObject {
public:
    void OnObjectSpawn(const std::string& elementID, std::function<void(Engine::SceneObject*)> actionAfterInit) override;
    void OnObjectReset() override;

    [[nodiscard]] const std::vector<Engine::Handle<Engine::ParticleSystem>>& Particles() const { return _particles; }
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] bool AutoDestroy() const { return _autoDestroy; }

protected:
    // Takes the pooler from the injection container and collects the particle systems.
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine TimedReset();

    Engine::Handle<AsyncPooler> _asyncPooler;
    std::vector<Engine::Handle<Engine::ParticleSystem>> _particles;
    float _duration = 0;
    bool _autoDestroy = false;
};

}  // namespace Scorvale::Utilities
