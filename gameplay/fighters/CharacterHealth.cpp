/*
 * Holds a fighter's health and drives its on-screen bar. The level's prepare event reserves a bar
 * and stores its index, the start event sets the health and shows the bar, and Update then moves
 * and fills it each frame. Damage and healing arrive through the hub; death or disabling gives the
 * bar back. An index of -1 means that no bar is held.
 */
#include "gameplay/fighters/CharacterHealth.h"

#include "framework/delayed/HoxDelayed.h"
#include "gameplay/LevelInject.h"
#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/fighters/DuelServices.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/progression/CharacterData.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "screens/health_bar/HealthBarController.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

void CharacterHealth::DescribeInjections(Hoxmire::InjectTable<CharacterHealth>& t) {
    t.Field<GameManager>(&CharacterHealth::_gameManager);
}

void CharacterHealth::Awake() {
    InjectLevel(this, "CharacterHealth");
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    _characterMaster = Engine::Handle<CharacterMaster>(GetComponent<CharacterMaster>());
    _statsData = Utilities::Settings::GetReference<LevelEnemyStatsData>();
    if (auto* bars = DuelServices::HealthBars()) bars->Hide();
    // Read once here, so a later change to the data's offset does not move the bar.
    if (CharacterMaster* hub = _characterMaster.Get(); hub && hub->data) _barOffset = hub->data->healthBarOffset;
}

void CharacterHealth::OnEnable() {
    if (GameManager* flow = _gameManager.Get()) {
        _onPrepare = flow->EventPrepareLevel.Subscribe([this] { CreateHealthBar(); });
        _onStart = flow->EventStartLevel.Subscribe([this] { ShowHealthBar(); });
    }
    if (CharacterMaster* hub = _characterMaster.Get()) {
        _onDie = hub->EventDie.Subscribe([this] { DestroyHealthBar(); });
        _onDamage = hub->EventDamage.Subscribe([this](int v) { Damage(v); });
        _onHeal = hub->EventHeal.Subscribe([this](int v) { Heal(v); });
    }
}

// The bar is given back first, so a fighter disabled in the middle of a level leaves none on
// screen.
void CharacterHealth::OnDisable() {
    DestroyHealthBar();
    if (GameManager* flow = _gameManager.Get()) {
        flow->EventPrepareLevel.Unsubscribe(_onPrepare);
        flow->EventStartLevel.Unsubscribe(_onStart);
    }
    if (CharacterMaster* hub = _characterMaster.Get()) {
        hub->EventDie.Unsubscribe(_onDie);
        hub->EventDamage.Unsubscribe(_onDamage);
        hub->EventHeal.Unsubscribe(_onHeal);
    }
    _onPrepare = _onStart = _onDie = _onDamage = _onHeal = 0;
}

void CharacterHealth::CreateHealthBar() {
    auto* bars = DuelServices::HealthBars();
    CharacterMaster* hub = _characterMaster.Get();
    if (!bars || !hub || !hub->data) return;
    // The returned index identifies this fighter's bar in the later calls to the controller, so it
    // must be stored before ShowHealthBar or Update uses it.
    _healthBarIndex = bars->RequestBar(hub->data->isPlayer ? Screens::HealthBarKind::Player : Screens::HealthBarKind::Enemy);
    bars->SetScale(_healthBarIndex, hub->data->healthBarScale);
}

void CharacterHealth::ShowHealthBar() {
    CharacterMaster* hub = _characterMaster.Get();
    if (!hub || !hub->data) return;
    // The player's health comes from its character data and the opponent's from the current
    // level's stats; without those stats the opponent gets 0.
    if (hub->data->isPlayer)
        _health = hub->data->GetHealth();
    else
        _health = _statsData ? _statsData->GetLevelStats().health : 0;
    // The starting value is also the ceiling for Heal and the divisor in Update. Both are set
    // before the check for bars, so health works without a bar display.
    _maxHealth = _health;
    auto* bars = DuelServices::HealthBars();
    if (!bars) return;
    bars->SetPlayerName(_healthBarIndex, hub->data->GetCharacterName()).Show();
    const Flags flag = hub->data->GetCharacterFlag();
    if (flag != Flags::None) bars->SetFlag(_healthBarIndex, flag);
}

void CharacterHealth::Update() {
    // Skips the frames before a bar is requested and after it is released.
    if (_healthBarIndex < 0) return;
    auto* bars = DuelServices::HealthBars();
    if (!bars) return;
    // The casts avoid integer division: 30 of 120 gives 0.25 rather than 0. A maximum of 0 gives
    // an empty bar instead of a division by zero.
    const float share = _maxHealth > 0 ? static_cast<float>(_health) / static_cast<float>(_maxHealth) : 0.0f;
    bars->UpdateBarWorld(_healthBarIndex, share, GetTransform().Position() + _barOffset);
}

void CharacterHealth::Damage(int value) {
    _health -= value;
    CharacterMaster* hub = _characterMaster.Get();
    if (_health < 0) {
        Hoxmire::HoxDelayed::Call(SOUND_DELAY, [] { DuelServices::PlaySound("death"); });
        // Reset before the death event, so listeners run with the health already at 0 and the
        // bar's share cannot turn negative.
        _health = 0;
        if (hub) hub->CallEventDie();
    }
    // The list is copied into the delayed call, which therefore does not touch this component or
    // its data if the fighter is gone by then.
    std::vector<std::string> hurt = hub && hub->data ? hub->data->hurtSounds : std::vector<std::string>{};
    Hoxmire::HoxDelayed::Call(SOUND_DELAY, [hurt] { DuelServices::PlayRandomSound(hurt); });
}

// Capped at the starting health: with 90 of 100, healing 20 gives 100.
void CharacterHealth::Heal(int value) { _health = std::min(_maxHealth, _health + value); }

void CharacterHealth::DestroyHealthBar() {
    // Death and OnDisable both end up here; the -1 left by the first call makes the second do
    // nothing, so a bar is not released twice.
    if (_healthBarIndex == -1) return;
    if (auto* bars = DuelServices::HealthBars()) bars->ReleaseBar(_healthBarIndex);
    _healthBarIndex = -1;
}

}  // namespace Scorvale
