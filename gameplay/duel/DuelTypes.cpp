/*
 * Fills the type registry for the duel in one call, first the engine's animation types, then data
 * assets, then components. Each type is paired with a string equal to its class name without the
 * namespace. The special field blocks are not among them.
 */
#include "gameplay/duel/DuelTypes.h"

#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/duel/BattleBackground.h"
#include "gameplay/duel/BattleHit.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/duel/BattleViewTarget.h"
#include "gameplay/duel/CharacterAttack.h"
#include "gameplay/duel/FightData.h"
#include "gameplay/fighters/CharacterAnimation.h"
#include "gameplay/fighters/CharacterAnimationEvents.h"
#include "gameplay/fighters/CharacterDie.h"
#include "gameplay/fighters/CharacterHealth.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/fighters/CharacterSkin.h"
#include "gameplay/fighters/CharacterUpgrade.h"
#include "gameplay/fighters/CharacterVictory.h"
#include "gameplay/fighters/SkinTint.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/progression/UpgradeData.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/content/TypeRegistry.h"
#include "utilities/camera/CameraTarget.h"

namespace Scorvale {

// The strings are written by hand, so renaming a class leaves its registered name as it was until
// the string is edited too.
void RegisterDuelTypes() {
    using Engine::TypeRegistry;
    Engine::RegisterAnimationTypes();
    // Assets and components go through separate calls: FightData, for one, derives from DataAsset,
    // while BattleHit derives from Component.
    TypeRegistry::RegisterAsset<CharacterData>("CharacterData");
    TypeRegistry::RegisterAsset<UpgradeData>("UpgradeData");
    TypeRegistry::RegisterAsset<FightData>("FightData");
    TypeRegistry::RegisterAsset<LevelEnemyStatsData>("LevelEnemyStatsData");
    TypeRegistry::RegisterComponent<CharacterMaster>("CharacterMaster");
    TypeRegistry::RegisterComponent<CharacterAnimation>("CharacterAnimation");
    TypeRegistry::RegisterComponent<CharacterAnimationEvents>("CharacterAnimationEvents");
    TypeRegistry::RegisterComponent<CharacterHealth>("CharacterHealth");
    TypeRegistry::RegisterComponent<CharacterDie>("CharacterDie");
    TypeRegistry::RegisterComponent<CharacterSkin>("CharacterSkin");
    TypeRegistry::RegisterComponent<CharacterUpgrade>("CharacterUpgrade");
    TypeRegistry::RegisterComponent<CharacterVictory>("CharacterVictory");
    TypeRegistry::RegisterComponent<SkinTint>("SkinTint");
    // BattleHit finds this hub with GetComponent on its own object, whereas CharacterAttack
    // receives it by injection and may sit on another object.
    TypeRegistry::RegisterComponent<BattleMaster>("BattleMaster");
    TypeRegistry::RegisterComponent<BattleHit>("BattleHit");
    TypeRegistry::RegisterComponent<CharacterAttack>("CharacterAttack");
    TypeRegistry::RegisterComponent<BattleBackground>("BattleBackground");
    TypeRegistry::RegisterComponent<BattleViewTarget>("BattleViewTarget");
    // Lives in the Utilities namespace, yet is registered under the bare name like the rest.
    TypeRegistry::RegisterComponent<Utilities::UpdateCameraTarget>("UpdateCameraTarget");
}

}  // namespace Scorvale
