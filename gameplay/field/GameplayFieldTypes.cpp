/*
 * Fills the engine's type registry with the field's classes, each under a text key, so that
 * content can refer to them by name. One function does it in a fixed order: platform physics and
 * render types, duel types, two data assets, then the components of the blocks, shooter, round hub
 * and game flow. The pairs are written out by hand, so a new component needs both its header above
 * and its own call here.
 */
#include "gameplay/field/GameplayFieldTypes.h"

#include "gameplay/shooter/Ball.h"
#include "gameplay/rounds/Basket.h"
#include "gameplay/field/BlockBouncer.h"
#include "gameplay/field/BlockCollisions.h"
#include "gameplay/field/BlockData.h"
#include "gameplay/field/BlockDestroyDuplicate.h"
#include "gameplay/field/BlockDuplicator.h"
#include "gameplay/field/BlockGiantBall.h"
#include "gameplay/field/BlockHealth.h"
#include "gameplay/field/BlockLaser.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/field/BlockReplaceMesh.h"
#include "gameplay/field/BlockResetField.h"
#include "gameplay/field/BlockTeleport.h"
#include "gameplay/shooter/CollisionSound.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameManagerGameStart.h"
#include "gameplay/flow/GameManagerLevel.h"
#include "gameplay/flow/GameManagerLeveling.h"
#include "gameplay/flow/GameManagerDebriefing.h"
#include "gameplay/flow/GameManagerGameOver.h"
#include "gameplay/flow/GameManagerMoney.h"
#include "gameplay/flow/Money.h"
#include "gameplay/rounds/LevelManagerBalls.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/rounds/LevelManagerRounds.h"
#include "gameplay/field/LevelManagerVellupField.h"
#include "gameplay/settings/LevelsLibrary.h"
#include "gameplay/shooter/RotationLock.h"
#include "gameplay/SceneInjector.h"
#include "gameplay/shooter/ShootAI.h"
#include "gameplay/shooter/ShootAim.h"
#include "gameplay/shooter/ShootMaster.h"
#include "gameplay/shooter/ShootPredict.h"
#include "gameplay/shooter/ShootTimeScale.h"
#include "gameplay/field/VellupCamera.h"
#include "gameplay/field/VellupFieldSpawner.h"
#include "gameplay/duel/DuelTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/content/TypeRegistry.h"

namespace Scorvale {

void RegisterGameplayFieldTypes() {
    using Engine::TypeRegistry;
    // This call and the two after it cover classes the list below does not name, so a caller whose
    // content mixes blocks, physics, drawing and fighters needs only this one function.
    Engine::RegisterPhysicsTypes();
    Engine::RegisterRenderTypes();
    RegisterDuelTypes();  // the level scene's fighters and battle hub
    // BlockData and LevelsLibrary are data rather than parts of a scene object, hence
    // RegisterAsset. VellupFieldSpawner shows the difference: it holds the library in a
    // shared_ptr, but its components in Handles.
    TypeRegistry::RegisterAsset<BlockData>("BlockData");
    TypeRegistry::RegisterAsset<LevelsLibrary>("LevelsLibrary");
    // The key is a string literal that the compiler does not compare with the class. Renaming a
    // class leaves its key as it was; changing the key too would cut off content that still uses
    // the old one.
    TypeRegistry::RegisterComponent<BlockMaster>("BlockMaster");
    TypeRegistry::RegisterComponent<VellupCamera>("VellupCamera");
    TypeRegistry::RegisterComponent<BlockCollisions>("BlockCollisions");
    TypeRegistry::RegisterComponent<BlockHealth>("BlockHealth");
    TypeRegistry::RegisterComponent<BlockBouncer>("BlockBouncer");
    TypeRegistry::RegisterComponent<BlockDuplicator>("BlockDuplicator");
    TypeRegistry::RegisterComponent<BlockResetField>("BlockResetField");
    TypeRegistry::RegisterComponent<BlockTeleport>("BlockTeleport");
    TypeRegistry::RegisterComponent<BlockLaser>("BlockLaser");
    TypeRegistry::RegisterComponent<BlockGiantBall>("BlockGiantBall");
    TypeRegistry::RegisterComponent<BlockReplaceMesh>("BlockReplaceMesh");
    TypeRegistry::RegisterComponent<BlockDestroyDuplicate>("BlockDestroyDuplicate");
    TypeRegistry::RegisterComponent<Ball>("Ball");
    // VellupFieldSpawner finds this component among its children, while LevelManagerVellupField
    // gets it by injection. Both call it to refresh the preview once the blocks have changed.
    TypeRegistry::RegisterComponent<ShootMaster>("ShootMaster");
    TypeRegistry::RegisterComponent<ShootAim>("ShootAim");
    TypeRegistry::RegisterComponent<ShootAI>("ShootAI");
    TypeRegistry::RegisterComponent<ShootTimeScale>("ShootTimeScale");
    TypeRegistry::RegisterComponent<ShootPredict>("ShootPredict");
    TypeRegistry::RegisterComponent<CollisionSound>("CollisionSound");
    TypeRegistry::RegisterComponent<RotationLock>("RotationLock");
    TypeRegistry::RegisterComponent<Basket>("Basket");
    // LevelManagerVellupField looks this hub up with GetComponent, so the two belong on the same
    // object. Without the hub it subscribes to nothing.
    TypeRegistry::RegisterComponent<LevelManagerMaster>("LevelManagerMaster");
    TypeRegistry::RegisterComponent<LevelManagerBalls>("LevelManagerBalls");
    TypeRegistry::RegisterComponent<LevelManagerRounds>("LevelManagerRounds");
    TypeRegistry::RegisterComponent<LevelManagerVellupField>("LevelManagerVellupField");
    TypeRegistry::RegisterComponent<VellupFieldSpawner>("VellupFieldSpawner");
    TypeRegistry::RegisterComponent<SceneInjector>("SceneInjector");
    // CharacterDie and CharacterHealth ask injection for this class first and fall back on
    // GameManager::Instance(); VellupCamera uses Instance() directly.
    TypeRegistry::RegisterComponent<GameManager>("GameManager");
    TypeRegistry::RegisterComponent<GameManagerGameStart>("GameManagerGameStart");
    TypeRegistry::RegisterComponent<GameManagerLevel>("GameManagerLevel");
    TypeRegistry::RegisterComponent<GameManagerLeveling>("GameManagerLeveling");
    TypeRegistry::RegisterComponent<GameManagerDebriefing>("GameManagerDebriefing");
    TypeRegistry::RegisterComponent<GameManagerGameOver>("GameManagerGameOver");
    TypeRegistry::RegisterComponent<GameManagerMoney>("GameManagerMoney");
    TypeRegistry::RegisterComponent<Money>("Money");
}

}  // namespace Scorvale
