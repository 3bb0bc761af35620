#include "gameplay/duel/BattleBackground.h"

#include "gameplay/settings/BackgroundsLibrary.h"
#include "platform/content/AssetReference.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Log.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

void BattleBackground::Start() {
    Engine::Transform& t = GetTransform();
    if (t.ChildCount() > 0) Engine::Destroy(&t.GetChild(0)->GetSceneObject());
    auto library = Utilities::Settings::GetReference<BackgroundsLibrary>();
    if (!library) {
        Engine::Log::Warning("BattleBackground: the settings registry has no BackgroundsLibrary; no background");
        return;
    }
    const Engine::AssetReference* reference = library->GetBackground();
    // An empty reference would be handed to the loader as an asset of no name: skip it instead.
    if (!reference || !reference->RuntimeKeyIsValid()) return;
    reference->InstantiateAsync(&t);
}

}  // namespace Scorvale
