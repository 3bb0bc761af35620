#pragma once
// The physics facade: the main world, automatic stepping, the layer matrix and ray casts on the
// main world. Every physics world belongs to the current Runtime.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/RaycastHit.h"

namespace Engine {

class Scene;

class Physics {
public:
    // The world shared by every scene without a physics world of its own.
    static PhysicsScene& MainScene();
    // The world of `scene`: its own for a scene created with LocalPhysicsMode::Physics3D (made on
    // first use, gone when the scene unloads), else the main world.
    static PhysicsScene& GetPhysicsScene(const Scene* scene);

    // On by default: the main world steps once per fixed step, after the components' FixedUpdate.
    // Worlds of their own never step by themselves.
    static bool AutoSimulation();
    static void SetAutoSimulation(bool on);

    static Vector3 Gravity() { return MainScene().Gravity(); }
    static void SetGravity(Vector3 gravity) { MainScene().SetGravity(gravity); }

    // The layer matrix is shared by every world. Changes apply to pairs from the next step on.
    // Layers outside 0..31 log an error and change nothing.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Ray casts on the main world (see PhysicsScene).
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = MaxRayDistance,
                        std::uint32_t layerMask = AllLayers) {
        return MainScene().Raycast(origin, direction, hit, maxDistance, layerMask);
    }
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> hits,
                               float maxDistance = MaxRayDistance, std::uint32_t layerMask = AllLayers) {
        return MainScene().RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask);
    }
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = MaxRayDistance,
                                              std::uint32_t layerMask = AllLayers) {
        return MainScene().RaycastAll(origin, direction, maxDistance, layerMask);
    }
};

}  // namespace Engine
