#pragma once
// A simple particle effect: bursts of particles that fly straight out from the object.
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"

namespace Engine {

template <class T>
class FieldTable;

// Each cycle of Duration() seconds (scaled time) starts with a burst of EmitCount() particles at
// the object's world position, each moving at StartSpeed() world units per second along a
// direction drawn from the system's own random source (seeded by Seed(), restarted by Play from
// the beginning), so an effect repeats exactly. Particles live StartLifetime() seconds; their
// colour fades to transparent over the last half of their life. A looping system starts a new
// cycle when one ends; a one-shot system stops playing after one cycle, and its particles live on
// until their time is up. Particles stay where they were emitted (world space).
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;       // seconds since emission
        float lifetime = 1;  // seconds
        float size = 0.1f;   // world units across
        Color color;
    };

    // Content fields: duration, loop, emitCount, startColor, startSize, startSpeed, startLifetime.
    static void DescribeFields(FieldTable<ParticleSystem>& t);

    // Starts (or restarts) at the beginning of a cycle with a burst. Existing particles stay.
    void Play();
    // Stops emitting; living particles go on until their lifetime ends.
    void Stop();
    // Removes every particle.
    void Clear() { _particles.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    // Playing, or still showing particles.
    [[nodiscard]] bool IsAlive() const { return _playing || !_particles.empty(); }

    [[nodiscard]] float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds > 0.01f ? seconds : 0.01f; }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // Particles per burst (>= 0).
    [[nodiscard]] int EmitCount() const { return _emitCount; }
    void SetEmitCount(int count) { _emitCount = count > 0 ? count : 0; }
    [[nodiscard]] Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    [[nodiscard]] float StartSize() const { return _startSize; }
    void SetStartSize(float size) { _startSize = size > 0 ? size : 0; }
    [[nodiscard]] float StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    [[nodiscard]] float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds > 0.01f ? seconds : 0.01f; }
    [[nodiscard]] std::uint64_t Seed() const { return _seed; }
    void SetSeed(std::uint64_t seed) { _seed = seed; }

    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    // Moves the simulation on by `seconds`: what Update does with the frame's scaled delta.
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<Particle> _particles;
    Random _random{0};
    float _cycleTime = 0;
    bool _playing = false;
    float _duration = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    int _emitCount = 12;
    Color _startColor = Color::White();
    float _startSize = 0.2f;
    float _startSpeed = 2.0f;
    float _startLifetime = 1.0f;
    std::uint64_t _seed = 1;
};

}  // namespace Engine
