#pragma once
// The lobby's two self-running hints, parts of view templates that nothing else drives:
// TutorialDragToMove glides a hand along a loop of way points with a capped steering force;
// TutorialTapToPlay taps a hand (a rotation over a curve) and sends out a fading wave ring, then
// pauses half a second, over and over.
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/ui/widgets/UISprite.h"
#include "screens/common/AnimationCurve.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class TutorialDragToMove : public UIElement {
public:
    Engine::Handle<Engine::SceneObject> handPivot;
    float maxVelocity = 12;
    float maxForce = 12;
    float maxSpeed = 12;
    float arriveDistance = 50;
    float mass = 2;
    std::vector<Engine::Handle<Engine::SceneObject>> wayPoints;

    [[nodiscard]] int Index() const { return _index; }

    static void DescribeFields(Engine::FieldTable<TutorialDragToMove>& t) {
        t.Base<UIElement>()
            .Field("handPivot", &TutorialDragToMove::handPivot)
            .Field("maxVelocity", &TutorialDragToMove::maxVelocity)
            .Field("maxForce", &TutorialDragToMove::maxForce)
            .Field("maxSpeed", &TutorialDragToMove::maxSpeed)
            .Field("arriveDistance", &TutorialDragToMove::arriveDistance)
            .Field("mass", &TutorialDragToMove::mass)
            .Field("wayPoints", &TutorialDragToMove::wayPoints);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] Engine::Vector3 PointAt(int index) const;

    int _index = 0;
    Engine::Vector3 _currentPoint{}, _desiredVelocity{}, _steering{}, _velocity{};
};

class TutorialTapToPlay : public UIElement {
public:
    Engine::Handle<Engine::SceneObject> handPivot;
    float rotationDuration = 0.4f;
    Engine::Vector3 fromRotation{}, toRotation{0, 0, 20};
    AnimationCurve rotationCurve;
    Engine::Handle<Engine::UISprite> handWave;
    Engine::Vector3 fromScale{0.3f, 0.3f, 0.3f}, toScale{1.4f, 1.4f, 1.4f};

    static void DescribeFields(Engine::FieldTable<TutorialTapToPlay>& t) {
        t.Base<UIElement>()
            .Field("handPivot", &TutorialTapToPlay::handPivot)
            .Field("rotationDuration", &TutorialTapToPlay::rotationDuration)
            .Field("fromRotation", &TutorialTapToPlay::fromRotation)
            .Field("toRotation", &TutorialTapToPlay::toRotation)
            .Field("rotationCurve", &TutorialTapToPlay::rotationCurve)
            .Field("handWave", &TutorialTapToPlay::handWave)
            .Field("fromScale", &TutorialTapToPlay::fromScale)
            .Field("toScale", &TutorialTapToPlay::toScale);
    }

protected:
    void Update() override;

private:
    static constexpr float PAUSE = 0.5f;
    int _step = 0;  // 0 tap, 1 release and wave, 2 pause
    float _time = 0;
};

}  // namespace Scorvale::Screens
