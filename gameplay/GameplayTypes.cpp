/*
 * Ties ten asset classes to the names the type registry knows them by, one call per class. The
 * name is a separate string, not derived from the class, so renaming a class in C++ leaves its
 * registered name as it was.
 */
#include "gameplay/GameplayTypes.h"

#include "gameplay/settings/BackgroundsLibrary.h"
#include "gameplay/field/CakeJumpAnimation.h"
#include "gameplay/field/CakeShakeAnimation.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/progression/LeagueSettings.h"
#include "gameplay/progression/SkinsLibrary.h"
#include "gameplay/progression/UpgradeData.h"
#include "gameplay/settings/VisualSettings.h"
#include "gameplay/settings/VisualTheme.h"
#include "platform/content/TypeRegistry.h"

namespace Scorvale {

void RegisterGameplayTypes() {
    using Engine::TypeRegistry;
    // The template argument picks the class and the string its registered name; the two must be
    // kept matched by hand, as the compiler cannot notice a string put beside another class.
    TypeRegistry::RegisterAsset<GameSettings>("GameSettings");
    TypeRegistry::RegisterAsset<BackgroundsLibrary>("BackgroundsLibrary");
    TypeRegistry::RegisterAsset<VisualTheme>("VisualTheme");
    TypeRegistry::RegisterAsset<CakeJumpAnimation>("CakeJumpAnimation");
    TypeRegistry::RegisterAsset<CakeShakeAnimation>("CakeShakeAnimation");
    TypeRegistry::RegisterAsset<VisualSettings>("VisualSettings");
    TypeRegistry::RegisterAsset<UpgradeData>("UpgradeData");
    TypeRegistry::RegisterAsset<CharacterData>("CharacterData");
    TypeRegistry::RegisterAsset<LeagueSettings>("LeagueSettings");
    TypeRegistry::RegisterAsset<SkinsLibrary>("SkinsLibrary");
}

}  // namespace Scorvale
