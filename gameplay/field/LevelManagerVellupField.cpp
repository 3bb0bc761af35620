/*
 * Clones the block container once a field is spawned and rebuilds the live field from that clone
 * on demand. The hub's copy event leads to CopyObstacles; its reset event or the Space key leads
 * to RestoreField, which removes the live blocks at once and leaves the rebuilding to a routine at
 * the end of the frame. The routine then hands the hub its new block list and has the preview
 * updated. Both halves depend on _containerIsRoot, which decides whether the container itself or
 * only its children are replaced.
 */
#include "gameplay/field/LevelManagerVellupField.h"

#include <vector>

#include "gameplay/field/BlockMaster.h"
#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/Input.h"
#include "platform/content/Instantiate.h"
#include "platform/text/Log.h"

namespace Scorvale {

void LevelManagerVellupField::DescribeInjections(Hoxmire::InjectTable<LevelManagerVellupField>& t) {
    t.Field<ShootMaster>(&LevelManagerVellupField::_shootMaster);
}

// The hub has to be found here, before OnEnable, which returns without subscribing when there is
// none.
void LevelManagerVellupField::Awake() {
    _levelManager = Engine::Handle<LevelManagerMaster>(GetComponent<LevelManagerMaster>());
    InjectLevel(this, "LevelManagerVellupField");
}

void LevelManagerVellupField::OnEnable() {
    if (!_levelManager) return;
    _onCopy = _levelManager->EventCopyField.Subscribe([this] { CopyObstacles(); });
    _onReset = _levelManager->EventResetField.Subscribe([this] { RestoreField(); });
}

void LevelManagerVellupField::OnDisable() {
    if (_levelManager) {
        _levelManager->EventCopyField.Unsubscribe(_onCopy);
        _levelManager->EventResetField.Unsubscribe(_onReset);
    }
    _restorePending = false;  // its routine stopped with the component
}

void LevelManagerVellupField::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) RestoreField();
}

void LevelManagerVellupField::CopyObstacles() {
    if (!_levelManager || !_levelManager->obstacles) return;
    BlockMaster* first = _levelManager->obstacles->GetComponentInChildren<BlockMaster>();
    if (!first) {
        Engine::Log::Warning("LevelManagerVellupField: the field has no block; nothing to restore from");
        return;
    }
    // The container is the direct parent of the first block found. Only this object is cloned, so
    // blocks that should come back must sit under it.
    Engine::Transform* container = first->GetTransform().Parent();
    if (!container) return;
    // A second copy event replaces the earlier clone, so one clone is kept at a time.
    if (_obstaclesCopy) Engine::Destroy(_obstaclesCopy.Get());
    _obstacleContainer = Engine::Handle<Engine::SceneObject>(&container->GetSceneObject());
    Engine::Transform* parent = container->Parent();
    _obstacleContainerParent = Engine::Handle<Engine::SceneObject>(parent ? &parent->GetSceneObject() : nullptr);
    // With layout > group > block the container is the group and this is false; with layout >
    // block the container is the layout itself and this is true.
    _containerIsRoot = &container->GetSceneObject() == _levelManager->obstacles.Get();
    // The clone is placed outside the container, so clearing or destroying the live container does
    // not take the clone with it.
    Engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
    // Cloned from an inactive original, so the copy's blocks run no creation step of their own.
    Engine::SceneObject& live = container->GetSceneObject();
    const bool wasActive = live.ActiveSelf();
    live.SetActive(false);
    Engine::SceneObject* copy = Engine::Instantiate(&live, grandparent, false);
    live.SetActive(wasActive);
    if (copy) {
        copy->SetActive(false);
        copy->SetName(live.Name());
    }
    _obstaclesCopy = Engine::Handle<Engine::SceneObject>(copy);
}

// Without a clone nothing is destroyed, since the field could not be rebuilt afterwards.
void LevelManagerVellupField::RestoreField() {
    if (_restorePending || !_obstaclesCopy) return;
    _restorePending = true;
    if (_containerIsRoot) {
        // The container is the round hub's obstacles root: it stays, only its content is renewed.
        if (_obstacleContainer) {
            // The children are gathered first, so the loop over indices does not depend on when
            // Destroy changes the child list.
            std::vector<Engine::SceneObject*> children;
            Engine::Transform& root = _obstacleContainer->GetTransform();
            for (int i = 0; i < root.ChildCount(); ++i) children.push_back(&root.GetChild(i)->GetSceneObject());
            for (Engine::SceneObject* child : children) Engine::Destroy(child);
        }
    } else if (_obstacleContainer) {
        Engine::Destroy(_obstacleContainer.Get());
    }
    StartRoutine(RestoreAtEndOfFrame());
}

Engine::Routine LevelManagerVellupField::RestoreAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame{};
    // Cleared before the early exits below, so a restore that ends early does not block later
    // ones.
    _restorePending = false;
    if (!_obstaclesCopy) co_return;
    if (_containerIsRoot) {
        if (!_obstacleContainer) co_return;
        Engine::Transform& copy = _obstaclesCopy->GetTransform();
        Engine::Transform& root = _obstacleContainer->GetTransform();
        // CopyObstacles switched off only the container, so the cloned children keep their own
        // active flags and need no SetActive here.
        for (int i = 0; i < copy.ChildCount(); ++i)
            if (Engine::SceneObject* child = Engine::Instantiate(&copy.GetChild(i)->GetSceneObject(), &root, false))
                child->SetName(copy.GetChild(i)->GetSceneObject().Name());
    } else {
        Engine::Transform* parent = _obstacleContainerParent ? &_obstacleContainerParent->GetTransform() : nullptr;
        Engine::SceneObject* fresh = Engine::Instantiate(_obstaclesCopy.Get(), parent, false);
        if (!fresh) co_return;
        fresh->SetName(_obstaclesCopy->Name());
        // The next restore must destroy this new container, so the handle moves on to it.
        _obstacleContainer = Engine::Handle<Engine::SceneObject>(fresh);
        fresh->SetActive(true);
    }
    // Runs after the new blocks exist, because the hub's earlier list was made from the blocks
    // just removed.
    if (_levelManager) _levelManager->SetBlocks(_levelManager->CollectBlocks());
    if (_shootMaster) _shootMaster->CallEventUpdatePredictScene();
}

}  // namespace Scorvale
