#include "gameplay/rounds/LevelManagerRounds.h"

#include "gameplay/flow/GameManager.h"
#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Scorvale {

void LevelManagerRounds::DescribeInjections(Hoxmire::InjectTable<LevelManagerRounds>& t) {
    t.Field<GameManager>(&LevelManagerRounds::_gameManager).Field<ShootMaster>(&LevelManagerRounds::_shootMaster);
}

void LevelManagerRounds::Awake() {
    _levelManager = Engine::Handle<LevelManagerMaster>(GetComponent<LevelManagerMaster>());
    InjectLevel(this, "LevelManagerRounds");
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
}

void LevelManagerRounds::OnEnable() {
    if (GameManager* hub = _gameManager.Get())
        _onStartLevel = hub->EventStartLevel.Subscribe([this] { StartFirstRound(); });
}

void LevelManagerRounds::OnDisable() {
    if (GameManager* hub = _gameManager.Get()) hub->EventStartLevel.Unsubscribe(_onStartLevel);
    _onStartLevel = 0;
}

void LevelManagerRounds::StartFirstRound() {
    if (ShootMaster* shooter = _shootMaster.Get())
        if (Engine::Transform* parent = shooter->GetTransform().Parent()) parent->GetSceneObject().SetActive(true);
    LevelManagerMaster* level = _levelManager.Get();
    if (!level) return;
    level->SetCurrentTurn(RoundTurn::Player);
    level->CallEventStartRound();
}

}  // namespace Scorvale
