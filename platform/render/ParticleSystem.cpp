/*
 * Simulates bursts of particles in world space. Play reseeds the random source and emits the first
 * burst; Update feeds scaled time to Simulate, which ages the particles and emits again at each
 * cycle end of a looping system.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Engine {

void ParticleSystem::OnEnable() {
    if (_playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
    _random.SetSeed(_seed);
    _playing = true;
    _cycleTime = 0;
    Emit(_emitCount);
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Emit(int count) {
    const Vector3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = _random.OnUnitSphere() * _startSpeed;
        p.lifetime = _startLifetime;
        p.size = _startSize;
        p.color = _startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : _particles) {
        p.position += p.velocity * seconds;
        p.age += seconds;
        // With a lifetime of 1, alpha is full up to age 0.5 and half at 0.75. It is recomputed
        // from the current _startColor, not from the colour at emission.
        const float fade = std::clamp(2.0f * (1.0f - p.age / p.lifetime), 0.0f, 1.0f);
        p.color.a = _startColor.a * fade;
    }
    // Runs before the bursts below, so new particles start the next step at age 0.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;
    _cycleTime += seconds;
    // A long frame may span several cycles; each one bursts (bounded by the frame clamp).
    while (_playing && _cycleTime >= _duration) {
        // Subtracting keeps the remainder: at 2.3 with a duration of 1, a looping system bursts
        // twice and carries 0.3 over. SetDuration's minimum of 0.01 lets the loop end.
        _cycleTime -= _duration;
        if (_loop)
            Emit(_emitCount);
        else
            _playing = false;
    }
}

}  // namespace Engine
