#pragma once
// One pooled coin of the flying-coin layer: it fades in, bursts out to a random point around its
// start, waits there a moment and flies to the target. Its object also carries a HoxEntity: while
// under way the coin is in the engine's FlyingCoin node list, which FlyingCoinsController walks
// each frame.
#include "platform/content/FieldTable.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/motion/TweenHandle.h"
#include "screens/common/AnimationCurve.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class FlyingCoin : public UIElement {
public:
    enum class State { Delay = 0, Spawn = 1, Wait = 2, Fly = 3, Finish = 4 };

    // Content fields.
    Engine::Vector2 randomScale{0.5f, 1};
    float spawnDelay = 0.15f;
    float spawnRandomness = 0.1f;
    float spawnAngle = 360;
    Engine::Vector2 spawnDistance{5, 20};
    float spawnDuration = 1;
    AnimationCurve spawnCurve;
    float waitTime = 0.25f;
    float waitTimeRandomness = 0.2f;
    float flyingDuration = 5;
    AnimationCurve flyCurve;

    // Starts the coin's way from start to target (layer positions).
    void Spawn(Engine::Vector3 start, Engine::Vector3 target);
    // One step of dt seconds.
    void UpdateLogic(float dt);
    // Off and free.
    void Free();

    [[nodiscard]] bool IsFree() const { return _isFree; }
    [[nodiscard]] State CurrentState() const { return _state; }
    [[nodiscard]] State PrevState() const { return _prevState; }
    void SetPrevState(State state) { _prevState = state; }

    static void DescribeFields(Engine::FieldTable<FlyingCoin>& t) {
        t.Base<UIElement>()
            .Field("randomScale", &FlyingCoin::randomScale)
            .Field("spawnDelay", &FlyingCoin::spawnDelay)
            .Field("spawnRandomness", &FlyingCoin::spawnRandomness)
            .Field("spawnAngle", &FlyingCoin::spawnAngle)
            .Field("spawnDistance", &FlyingCoin::spawnDistance)
            .Field("spawnDuration", &FlyingCoin::spawnDuration)
            .Field("spawnCurve", &FlyingCoin::spawnCurve)
            .Field("waitTime", &FlyingCoin::waitTime)
            .Field("waitTimeRandomness", &FlyingCoin::waitTimeRandomness)
            .Field("flyingDuration", &FlyingCoin::flyingDuration)
            .Field("flyCurve", &FlyingCoin::flyCurve);
    }

protected:
    void Awake() override;

private:
    void Place(Engine::Vector3 from, Engine::Vector3 to, float progress);

    float _delay = 0, _waitTime = 0, _spawnTime = 0, _flyTime = 0;
    Engine::Vector3 _initialPos{}, _targetPlace{}, _waitPlace{};
    bool _isFree = true;
    State _state = State::Delay;
    State _prevState = State::Delay;
    Engine::TweenHandle _fade;
};

}  // namespace Scorvale::Screens
