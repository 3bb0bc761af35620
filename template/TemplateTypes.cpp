/*
 * Makes the template's types known to content by name, then tells GameServices how to find the UI
 * roots and how to reach the configuration and the ad pacing. It has to run before the start scene
 * loads, since that scene's objects are made from these types.
 */
#include "template/TemplateTypes.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/content/TypeRegistry.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/widgets/UIRoot.h"
#include "template/BuildVersion.h"
#include "template/Game.h"
#include "template/ads/AdWrapper.h"
#include "template/config/RemoteConfig.h"
#include "template/stats/StatsWrapper.h"
#include "template/GameServices.h"
#include "template/NameData.h"

namespace Kestrune {

void RegisterTemplateTypes() {
    Engine::TypeRegistry::RegisterComponent<Game>("Game");
    // Data assets go through RegisterAsset and scene components through RegisterComponent; the
    // string is the name content uses for the type.
    Engine::TypeRegistry::RegisterAsset<BuildVersion>("BuildVersion");
    Engine::TypeRegistry::RegisterAsset<NameData>("NameData");
    // The start scene's two UI roots; the canvas is kept by Game but not registered.
    GameServices::FindInScenes<Engine::UIRoot>("UiRoot");
    GameServices::FindInScenesUnregistered<Engine::Canvas>("Canvas");
    GameServices::FindInScenes<Engine::UICamera>("UiCamera");
    // The services on their own objects of the start scene, each set up when it is created.
    Engine::TypeRegistry::RegisterComponent<RemoteConfig>("RemoteConfig");
    Engine::TypeRegistry::RegisterComponent<Decision>("Decision");
    Engine::TypeRegistry::RegisterComponent<DecisionA>("DecisionA");
    Engine::TypeRegistry::RegisterComponent<DecisionB>("DecisionB");
    Engine::TypeRegistry::RegisterComponent<StatsWrapper>("StatsWrapper");
    Engine::TypeRegistry::RegisterAsset<StatsSettings>("StatsSettings");
    Engine::TypeRegistry::RegisterComponent<AdWrapper>("AdWrapper");
    Engine::TypeRegistry::RegisterAsset<AdSettings>("AdSettings");
    // Hands over a function and not a pointer: Current() is asked at the time of the call, so the
    // config need not exist yet during registration.
    GameServices::SetConfigLocator([]() -> IGameConfig* { return RemoteConfig::Current(); });
    // Passes both pacing values on to the static setters of AdWrapper, so no instance is needed
    // here; the delay is in seconds.
    GameServices::SetInterstitialPacing([](bool useDelay, float delaySeconds) {
        AdWrapper::SetIsUseDelayBetweenInterstitials(useDelay);
        AdWrapper::SetDelayBetweenInterstitials(delaySeconds);
    });
}

}  // namespace Kestrune
