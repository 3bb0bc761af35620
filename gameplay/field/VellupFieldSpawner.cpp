/*
 * Loads the current level's layout and passes it on in a set order. Awake gathers the library, the
 * shooter and the round hub; Start launches SpawnLevel, which clears the placeholder, waits for
 * the load over several frames, gives the layout to the hub and then updates the preview.
 * IsSpawned stays false if any step before the handover fails.
 */
#include "gameplay/field/VellupFieldSpawner.h"

#include <string>

#include "gameplay/field/BlockMaster.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/settings/LevelsLibrary.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/content/AssetReference.h"
#include "platform/text/Log.h"

namespace Scorvale {

void VellupFieldSpawner::DescribeInjections(Hoxmire::InjectTable<VellupFieldSpawner>& t) {
    t.Field<LevelManagerMaster>(&VellupFieldSpawner::_levelManagerMaster);
}

void VellupFieldSpawner::Awake() {
    _levelsLibrary = GameplayHooks::GetLevelsLibrary();
    _shootMaster = Engine::Handle<ShootMaster>(GetComponentInChildren<ShootMaster>(true));
    InjectLevel(this, "VellupFieldSpawner");
}

void VellupFieldSpawner::Start() { StartRoutine(SpawnLevel()); }

Engine::Routine VellupFieldSpawner::SpawnLevel() {
    _spawned = false;
    if (!levelContainer || !_levelsLibrary) {
        Engine::Log::Error("VellupFieldSpawner: no level container or levels library; no field spawned");
        co_return;
    }
    Engine::Transform& container = levelContainer->GetTransform();
    // Only the first child is treated as the placeholder; an empty container skips this.
    if (container.ChildCount() > 0) Engine::Destroy(&container.GetChild(0)->GetSceneObject());
    const Engine::AssetReference reference = _levelsLibrary->GetLevelReference();
    // A level without a usable key ends here, after the placeholder has already been removed.
    if (!reference.RuntimeKeyIsValid()) co_return;
    const Engine::AssetHandle handle = reference.InstantiateAsync(&container);
    // Polled rather than awaited with a condition that holds the handle: g++ 12 may destroy a
    // co_await operand's captures twice.
    while (!handle.IsDone()) co_await Engine::NextFrame{};
    Engine::SceneObject* layout = handle.Instance();
    if (!handle.Succeeded() || !layout) co_return;  // the loader has logged why
    if (_levelManagerMaster) {
        // Set before the copy event, because LevelManagerVellupField::CopyObstacles starts from
        // obstacles and returns when it is empty.
        _levelManagerMaster->obstacles = Engine::Handle<Engine::SceneObject>(layout);
        _levelManagerMaster->CallEventCopyField();
    }
    _spawned = true;
    Engine::Log::Info("VellupFieldSpawner: field '" + layout->Name() + "' spawned with " +
                      std::to_string(layout->GetComponentsInChildren<BlockMaster>().size()) + " blocks");
    if (_shootMaster) {
        _shootMaster->CallEventUpdatePredictScene();
        // The shooter's parent is switched off rather than the shooter itself, so whatever else
        // sits under that parent is hidden too. This comes after the preview call, while the
        // launcher has not yet been switched off here.
        if (Engine::Transform* launcherParent = _shootMaster->GetTransform().Parent())
            launcherParent->GetSceneObject().SetActive(false);
    }
}

}  // namespace Scorvale
