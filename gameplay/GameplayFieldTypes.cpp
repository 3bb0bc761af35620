/*
 * Binds the gameplay assets and components to the text names by which content can refer to them.
 * One function runs the engine's physics and render registrations, then adds the asset types, then
 * the components. It has to run before content that uses these names is read, since nothing here
 * registers itself at start-up.
 */
#include "gameplay/GameplayFieldTypes.h"

#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/BlockBouncer.h"
#include "gameplay/BlockCollisions.h"
#include "gameplay/BlockData.h"
#include "gameplay/BlockDestroyDuplicate.h"
#include "gameplay/BlockDuplicator.h"
#include "gameplay/BlockGiantBall.h"
#include "gameplay/BlockHealth.h"
#include "gameplay/BlockLaser.h"
#include "gameplay/BlockMaster.h"
#include "gameplay/BlockReplaceMesh.h"
#include "gameplay/BlockResetField.h"
#include "gameplay/BlockTeleport.h"
#include "gameplay/CollisionSound.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameManagerGameStart.h"
#include "gameplay/GameManagerLevel.h"
#include "gameplay/GameManagerLeveling.h"
#include "gameplay/LevelManagerBalls.h"
#include "gameplay/LevelManagerMaster.h"
#include "gameplay/LevelManagerRounds.h"
#include "gameplay/LevelManagerVellupField.h"
#include "gameplay/LevelsLibrary.h"
#include "gameplay/RotationLock.h"
#include "gameplay/SceneInjector.h"
#include "gameplay/ShootAI.h"
#include "gameplay/ShootAim.h"
#include "gameplay/ShootMaster.h"
#include "gameplay/ShootPredict.h"
#include "gameplay/ShootTimeScale.h"
#include "gameplay/VellupFieldSpawner.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/content/TypeRegistry.h"

namespace Scorvale {

// Keeps no record of having run, so each call repeats the whole list. A new type needs its header
// included above, because the templates take the type itself, and a line of its own here.
void RegisterGameplayFieldTypes() {
    using Engine::TypeRegistry;
    // The engine's types go in ahead of the gameplay types that build on them; BlockReplaceMesh,
    // for one, has a field of the render type PrimitiveMesh.
    Engine::RegisterPhysicsTypes();
    Engine::RegisterRenderTypes();
    // Data assets go through a registration call separate from the one for components;
    // LevelsLibrary, for one, is loaded by path as a resource.
    TypeRegistry::RegisterAsset<BlockData>("BlockData");
    TypeRegistry::RegisterAsset<LevelsLibrary>("LevelsLibrary");
    // The string is a key of its own, and the compiler does not check it against the class. If a
    // class is renamed, the string has to stay as existing content spells it.
    TypeRegistry::RegisterComponent<BlockMaster>("BlockMaster");
    TypeRegistry::RegisterComponent<BlockCollisions>("BlockCollisions");
    TypeRegistry::RegisterComponent<BlockHealth>("BlockHealth");
    TypeRegistry::RegisterComponent<BlockBouncer>("BlockBouncer");
    TypeRegistry::RegisterComponent<BlockDuplicator>("BlockDuplicator");
    TypeRegistry::RegisterComponent<BlockResetField>("BlockResetField");
    TypeRegistry::RegisterComponent<BlockTeleport>("BlockTeleport");
    TypeRegistry::RegisterComponent<BlockLaser>("BlockLaser");
    TypeRegistry::RegisterComponent<BlockGiantBall>("BlockGiantBall");
    // Its field table exposes only mesh, which starts as Box; Awake then hands the value to the
    // renderer.
    TypeRegistry::RegisterComponent<BlockReplaceMesh>("BlockReplaceMesh");
    TypeRegistry::RegisterComponent<BlockDestroyDuplicate>("BlockDestroyDuplicate");
    TypeRegistry::RegisterComponent<Ball>("Ball");
    TypeRegistry::RegisterComponent<ShootMaster>("ShootMaster");
    TypeRegistry::RegisterComponent<ShootAim>("ShootAim");
    TypeRegistry::RegisterComponent<ShootAI>("ShootAI");
    TypeRegistry::RegisterComponent<ShootTimeScale>("ShootTimeScale");
    TypeRegistry::RegisterComponent<ShootPredict>("ShootPredict");
    TypeRegistry::RegisterComponent<CollisionSound>("CollisionSound");
    TypeRegistry::RegisterComponent<RotationLock>("RotationLock");
    TypeRegistry::RegisterComponent<Basket>("Basket");
    TypeRegistry::RegisterComponent<LevelManagerMaster>("LevelManagerMaster");
    TypeRegistry::RegisterComponent<LevelManagerBalls>("LevelManagerBalls");
    TypeRegistry::RegisterComponent<LevelManagerRounds>("LevelManagerRounds");
    TypeRegistry::RegisterComponent<LevelManagerVellupField>("LevelManagerVellupField");
    TypeRegistry::RegisterComponent<VellupFieldSpawner>("VellupFieldSpawner");
    TypeRegistry::RegisterComponent<SceneInjector>("SceneInjector");
    TypeRegistry::RegisterComponent<GameManager>("GameManager");
    TypeRegistry::RegisterComponent<GameManagerGameStart>("GameManagerGameStart");
    TypeRegistry::RegisterComponent<GameManagerLevel>("GameManagerLevel");
    TypeRegistry::RegisterComponent<GameManagerLeveling>("GameManagerLeveling");
}

}  // namespace Scorvale
