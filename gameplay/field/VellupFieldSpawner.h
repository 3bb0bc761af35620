#pragma once
// Spawns the block field of the current level under its container on its first frame, hands it
// to the round hub and the preview, and hides the launcher until the level starts.
#include <memory>

#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

class LevelManagerMaster;
class LevelsLibrary;
class ShootMaster;

class VellupFieldSpawner : public Engine::Component {
public:
    // The layout is instantiated under it; a child it already has is a placeholder and goes.
    Engine::Handle<Engine::SceneObject> levelContainer;

    // Whether the layout has been spawned and handed over (false again while it is loading).
    [[nodiscard]] bool IsSpawned() const { return _spawned; }

    Engine::Routine SpawnLevel();

    static void DescribeFields(Engine::FieldTable<VellupFieldSpawner>& t) {
        t.Field("levelContainer", &VellupFieldSpawner::levelContainer);
    }
    static void DescribeInjections(Hoxmire::InjectTable<VellupFieldSpawner>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<LevelsLibrary> _levelsLibrary;
    Engine::Handle<ShootMaster> _shootMaster;
    Engine::Handle<LevelManagerMaster> _levelManagerMaster;
    bool _spawned = false;
};

}  // namespace Scorvale
