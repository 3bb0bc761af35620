#pragma once
// A crosshair whose parts spring back from their out positions after a shot. The curve is an
// ease (content stores its number): each part sits at outPos + (defaultPos - outPos) x
// ease(elapsed / animationTime). This game does not show it.
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/motion/Ease.h"
#include "screens/common/UIElement.h"

namespace Engine {
class Transform;
}

namespace Scorvale::Screens {

class CrossChair : public UIElement {
public:
    struct Item {
        Engine::Handle<Engine::SceneObject> transform;
        Engine::Vector3 defaultPos{};
        Engine::Vector3 outPos{};
        static void DescribeFields(Engine::FieldTable<Item>& t) {
            t.Field("transform", &Item::transform).Field("defaultPos", &Item::defaultPos).Field("outPos", &Item::outPos);
        }
    };

    Engine::Ease animationCurve = Engine::Ease::OutCubic;
    float animationTime = 0.3f;
    std::vector<Item> items;

    void ShotAnimation();
    [[nodiscard]] bool IsAnimating() const { return _isAnimate; }

    static void DescribeFields(Engine::FieldTable<CrossChair>& t) {
        t.Base<UIElement>()
            .Field("animationCurve", &CrossChair::animationCurve)
            .Field("animationTime", &CrossChair::animationTime)
            .Field("items", &CrossChair::items);
    }

protected:
    void Update() override;

private:
    bool _isAnimate = false;
    float _time = 0;
};

}  // namespace Scorvale::Screens
