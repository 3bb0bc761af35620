/*
 * Forwards the static facade to the one PhysicsSystem, which holds the worlds, the stepping flag
 * and the layer matrix that all worlds share.
 */
#include "platform/physics/Physics.h"

#include <string>

#include "platform/text/Log.h"
#include "platform/physics/PhysicsSystem.h"

namespace Engine {

PhysicsScene& Physics::MainScene() { return Detail::PhysicsSystem::Get().Main(); }
PhysicsScene& Physics::GetPhysicsScene(const Scene* scene) { return Detail::PhysicsSystem::Get().For(scene); }

bool Physics::AutoSimulation() { return Detail::PhysicsSystem::Get().autoSimulation; }
void Physics::SetAutoSimulation(bool on) { Detail::PhysicsSystem::Get().autoSimulation = on; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    auto& system = Detail::PhysicsSystem::Get();
    if (!system.matrix.SetIgnore(layerA, layerB, ignore)) {
        Log::Error("Physics.IgnoreLayerCollision: layers must be 0 to 31 (got " + std::to_string(layerA) + " and " +
                   std::to_string(layerB) + ")");
        return;
    }
    // Each world compares this number at its next step and re-inserts all its bodies when it
    // differs, so pairs already found are filtered anew.
    ++system.matrixVersion;
}

// A layer outside 0..31 reads as ignored, with no error logged, because the matrix lets it collide
// with nothing.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !Detail::PhysicsSystem::Get().matrix.Collides(layerA, layerB);
}

}  // namespace Engine
