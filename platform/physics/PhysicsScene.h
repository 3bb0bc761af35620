#pragma once
// One physics world: the main one shared by ordinary scenes, or the own world of a scene created
// with LocalPhysicsMode::Physics3D.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"
#include "platform/math/Vector3.h"

namespace Engine {

namespace Detail {
class PhysicsSystem;
struct PhysicsWorld;
}  // namespace Detail

// The settings of a world. CopySettingsFrom copies these and every solver value behind them.
struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};  // m/s^2
    int solverIterations = 6;       // fixed; contacts are solved this many times per step
    // Contacts closing slower than this (m/s) do not bounce, so resting bodies settle.
    float bounceThreshold = 2;
};

// Ray casts longer than this (including infinite ones) are cut to it, in world units.
inline constexpr float MaxRayDistance = 10000.0f;

// Handles read null once the world is gone (its scene unloaded). Simulate is the only way a world
// advances besides the automatic step of the main world.
class PhysicsScene final : public EngineObject {
public:
    explicit PhysicsScene(std::string name);
    ~PhysicsScene() override;

    [[nodiscard]] const std::string& Name() const { return _name; }

    // Steps the world once by `seconds` (no sub-steps): transforms of moved static and kinematic
    // objects are pushed first, dynamic poses are written back after, then contact callbacks run.
    // Objects moved into or out of this world's scene change worlds first. Ignored (with an error
    // logged) for a negative step or when called from this world's own contact callbacks.
    void Simulate(float seconds);

    [[nodiscard]] const PhysicsSettings& Settings() const { return _settings; }
    void SetSettings(const PhysicsSettings& settings);
    [[nodiscard]] Vector3 Gravity() const { return _settings.gravity; }
    void SetGravity(Vector3 gravity);
    // Makes this world behave exactly as `other` does: gravity, iterations and every other solver
    // value.
    void CopySettingsFrom(const PhysicsScene& other);

    // Ray casts against colliders whose layer is in layerMask, triggers included. A ray starting
    // inside a shape does not hit that shape. `direction` need not be unit; a zero direction hits
    // nothing.
    // The nearest hit.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = MaxRayDistance,
                 std::uint32_t layerMask = AllLayers) const;
    // The nearest hits, one per collider, sorted by distance (equal distances by creation order),
    // written into `hits`; returns how many were written (at most hits.size()).
    int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> hits,
                        float maxDistance = MaxRayDistance, std::uint32_t layerMask = AllLayers) const;
    // Every hit, sorted as above.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                                     float maxDistance = MaxRayDistance,
                                                     std::uint32_t layerMask = AllLayers) const;

    // Bodies and static colliders in this world (for tests and tools).
    [[nodiscard]] int BodyCount() const;

    Detail::PhysicsWorld& World() { return *_world; }

private:
    void ApplySettings();
    std::string _name;
    PhysicsSettings _settings;
    std::unique_ptr<Detail::PhysicsWorld> _world;
};

}  // namespace Engine
