#include "gameplay/GameplayTypes.h"

#include "gameplay/BackgroundsLibrary.h"
#include "gameplay/CakeJumpAnimation.h"
#include "gameplay/CakeShakeAnimation.h"
#include "gameplay/CharacterData.h"
#include "gameplay/GameSettings.h"
#include "gameplay/LeagueSettings.h"
#include "gameplay/SkinsLibrary.h"
#include "gameplay/UpgradeData.h"
#include "gameplay/VisualSettings.h"
#include "gameplay/VisualTheme.h"
#include "platform/content/TypeRegistry.h"

namespace Scorvale {

void RegisterGameplayTypes() {
    using Engine::TypeRegistry;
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
