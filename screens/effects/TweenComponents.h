#pragma once
// Looping move, anchored move, rotation and scale tweens that templates carry: each starts when
// its object is enabled and stops (killed, never completed) when it is disabled. The moves put
// the object back where it was when they stop.
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"

namespace Scorvale::Screens {

struct TweenSettings {
    bool loop = true;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;
    Engine::Ease ease = Engine::Ease::InSine;
    float duration = 1;
    float startDelay = 0;
    bool ignoreTimeScale = false;

    void Apply(Engine::Tween& tween, bool endless) const;
};

class TweenMove : public Engine::Component {
public:
    Engine::Vector3 distance{0, 1, 0};
    TweenSettings settings;
    bool relative = false;

    static void DescribeFields(Engine::FieldTable<TweenMove>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector3 _position{};
};

class TweenMoveAnchored : public Engine::Component {
public:
    Engine::Vector3 distance{0, 1, 0};
    TweenSettings settings;

    static void DescribeFields(Engine::FieldTable<TweenMoveAnchored>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector2 _position{};
};

class TweenRotate : public Engine::Component {
public:
    Engine::Vector3 from{}, to{};
    TweenSettings settings{true, Engine::LoopType::Incremental, Engine::Ease::Linear, 1, 0, false};

    static void DescribeFields(Engine::FieldTable<TweenRotate>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class TweenScale : public Engine::Component {
public:
    Engine::Vector3 from{1, 1, 1}, to{1.2f, 1.2f, 1.2f};
    TweenSettings settings;

    static void DescribeFields(Engine::FieldTable<TweenScale>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Scorvale::Screens
