#pragma once
// The fighter's hit points and its health bar: the bar is requested when the level is prepared,
// named and shown when it starts, fed every frame with the health share and the fighter's
// position plus the data's bar offset, and released at death. Health below 0 kills (exactly 0
// survives); the death and hurt sounds follow 0.3 s later.
#include <cstdint>

#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Scorvale {

class CharacterMaster;
class GameManager;
class LevelEnemyStatsData;

class CharacterHealth : public Engine::Component {
public:
    static constexpr float SOUND_DELAY = 0.3f;

    void CreateHealthBar();
    void ShowHealthBar();
    void Damage(int value);
    void Heal(int value);
    void DestroyHealthBar();

    [[nodiscard]] std::int32_t Health() const { return _health; }
    [[nodiscard]] std::int32_t MaxHealth() const { return _maxHealth; }
    [[nodiscard]] int HealthBarIndex() const { return _healthBarIndex; }

    static void DescribeInjections(Hoxmire::InjectTable<CharacterHealth>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Handle<GameManager> _gameManager;
    Engine::Handle<CharacterMaster> _characterMaster;
    std::shared_ptr<LevelEnemyStatsData> _statsData;
    std::int32_t _health = 0, _maxHealth = 0;
    int _healthBarIndex = -1;
    Engine::Vector3 _barOffset;
    Engine::SubscriptionId _onPrepare = 0, _onStart = 0, _onDie = 0, _onDamage = 0, _onHeal = 0;
};

}  // namespace Scorvale
