#pragma once
// Internal to the physics layer: the per-runtime physics state (owned by the Runtime) and the
// registration of components into worlds.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/core/Runtime.h"

namespace Engine {
class Collider;
class PhysicsScene;
class Rigidbody;
class Scene;
}  // namespace Engine

namespace Engine::Detail {

struct PhysicsBody;

// Creation order shared by colliders and rigidbodies: the order of contact callbacks.
std::uint64_t NextCreationOrder();

class PhysicsSystem final : public FrameSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The current runtime's physics, made on first use.
    static PhysicsSystem& Get();

    void OnFixedStep(float stepSeconds) override;

    PhysicsScene& Main() { return *_main; }
    PhysicsScene& For(const Scene* scene);

    bool autoSimulation = true;
    CollisionMatrix matrix;
    std::uint64_t matrixVersion = 0;

    // Moves bodies whose object changed scenes into the right world (nothing to look at while no
    // object moved scenes since the last call).
    void Migrate();

    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
    static void Register(Rigidbody& body);
    static void Unregister(Rigidbody& body);
    static PhysicsBody* BodyOf(const Collider& collider);
    // Whether any component on the collider's object or its rigidbody's object listens (enabled
    // or not); cached until listeners are made or freed.
    static bool HasListeners(Collider& collider);
    // Re-registers every collider that belongs with `body` (after it came or went).
    static void RefreshColliders(Rigidbody& body);

private:
    void DropScene(Scene* scene);
    Event<Scene*>* _unloaded = nullptr;
    SubscriptionId _unloadedId = 0;
    std::unique_ptr<PhysicsScene> _main;
    std::vector<std::pair<const Scene*, std::unique_ptr<PhysicsScene>>> _local;
    // Runtime::SceneMoveGeneration at the last Migrate. Bodies made since then took their
    // object's scene when made, so only moves can leave one in the wrong world.
    std::uint64_t _migratedGeneration = ~std::uint64_t{0};
};

}  // namespace Engine::Detail
