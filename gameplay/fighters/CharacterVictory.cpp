/*
 * Turns the surviving fighter's model and then asks its hub for the victory clip once either level
 * result arrives. Both results lead to the same check, so the hub's dead flag, not the kind of
 * result, decides who celebrates. The game manager must be found in Awake before OnEnable can
 * subscribe; without one no result reaches the component.
 */
#include "gameplay/fighters/CharacterVictory.h"

#include "gameplay/LevelInject.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/progression/CharacterData.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"
#include "platform/motion/Tweener.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Scorvale {

void CharacterVictory::DescribeInjections(Hoxmire::InjectTable<CharacterVictory>& t) {
    t.Field<GameManager>(&CharacterVictory::_gameManager);
}

void CharacterVictory::Awake() {
    InjectLevel(this, "CharacterVictory");
    // Falls back to the registered instance when the injection left the handle empty.
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    _characterMaster = Engine::Handle<CharacterMaster>(GetComponent<CharacterMaster>());
}

void CharacterVictory::OnEnable() {
    if (GameManager* flow = _gameManager.Get()) {
        _onComplete = flow->EventLevelComplete.Subscribe([this](bool show) { OnLevelComplete(show); });
        _onFailed = flow->EventLevelFailed.Subscribe([this] { OntLevelFailed(); });
    }
}

void CharacterVictory::OnDisable() {
    if (GameManager* flow = _gameManager.Get()) {
        flow->EventLevelComplete.Unsubscribe(_onComplete);
        flow->EventLevelFailed.Unsubscribe(_onFailed);
    }
    _onComplete = _onFailed = 0;
}

void CharacterVictory::OnLevelComplete(bool) {
    if (CharacterMaster* hub = _characterMaster.Get(); hub && !hub->IsDead()) Victory();
}

void CharacterVictory::OntLevelFailed() {
    if (CharacterMaster* hub = _characterMaster.Get(); hub && !hub->IsDead()) Victory();
}

void CharacterVictory::Victory() {
    CharacterMaster* hub = _characterMaster.Get();
    if (!hub || !hub->model || !hub->data) return;
    // Yaw in degrees, 90 for the player and -90 for the opponent. It is local to the model's
    // parent, so the parent's own rotation adds to it.
    const Engine::Vector3 facing{0, hub->data->isPlayer ? 90.0f : -90.0f, 0};
    // The turn takes a second and the fighter may be destroyed meanwhile, so the callback keeps a
    // handle and checks it instead of holding the raw pointer.
    Engine::Handle<CharacterMaster> owner(hub);
    Engine::Tween::LocalRotate(hub->model->GetTransform(), facing, TURN_DURATION)
        .SetEase(Engine::Ease::InSine)
        .OnComplete([owner] {
            if (CharacterMaster* h = owner.Get()) h->CallEventPlayAnimation("victory", VICTORY_SPEED);
        });
}

}  // namespace Scorvale
