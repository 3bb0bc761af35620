#pragma once
// Keeps an inactive copy of the spawned field's block container and restores the whole field
// from it: on a reset-field block's request, or when Space is pressed (a debug rebuild that is
// on in every build).
#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

class LevelManagerMaster;
class ShootMaster;

class LevelManagerVellupField : public Engine::Component {
public:
    // Stores the copy of the block container (the parent of the layout's first active block).
    void CopyObstacles();
    // The live container goes now; a fresh one from the copy takes its place at the end of the
    // frame. A restore asked for while one is pending is the same restore.
    void RestoreField();

    [[nodiscard]] Engine::SceneObject* ObstacleContainer() const { return _obstacleContainer.Get(); }
    [[nodiscard]] Engine::SceneObject* ObstaclesCopy() const { return _obstaclesCopy.Get(); }

    static void DescribeInjections(Hoxmire::InjectTable<LevelManagerVellupField>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine RestoreAtEndOfFrame();

    Engine::Handle<ShootMaster> _shootMaster;
    Engine::Handle<LevelManagerMaster> _levelManager;
    Engine::Handle<Engine::SceneObject> _obstacleContainer;
    Engine::Handle<Engine::SceneObject> _obstacleContainerParent;
    Engine::Handle<Engine::SceneObject> _obstaclesCopy;
    // The container is the layout's root itself (the round hub's obstacles).
    bool _containerIsRoot = false;
    bool _restorePending = false;
    Engine::SubscriptionId _onCopy = 0, _onReset = 0;
};

}  // namespace Scorvale
