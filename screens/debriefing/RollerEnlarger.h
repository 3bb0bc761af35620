#pragma once
// The reward popup's multiplier needle: it swings between `lowerAngle` and `upperAngle` over
// consecutive segments, each with its multiplier. Swinging, it moves its animation time t by
// `animationSpeed` x the frame time, up to 1 and back down to 0, over and over; each frame first
// places the needle at the current t (so it lags the time by one frame), then moves t on.
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UILabel.h"
#include "screens/common/AnimationCurve.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class RollerEnlarger : public UIElement {
public:
    struct FactorItem {
        float length = 0;  // degrees of needle travel
        float coef = 1;
        static void DescribeFields(Engine::FieldTable<FactorItem>& t) {
            t.Field("length", &FactorItem::length).Field("coef", &FactorItem::coef);
        }
    };

    // Content fields.
    float lowerAngle = -40;
    float upperAngle = 40;
    Engine::Handle<Engine::SceneObject> pivot;
    AnimationCurve curve;
    float animationSpeed = 4;
    Engine::Handle<Engine::UILabel> lblValue;
    std::vector<FactorItem> factors;

    // Starts (ignored while swinging) or stops (ignored when still) the swing.
    void Animate(bool animate);
    // t = 0.5 and the needle placed there.
    void Reset();
    // The multiplier of the segment under the needle: the first whose span holds it (a needle on a
    // shared border takes the earlier one); 1 without factors or beyond them.
    [[nodiscard]] float GetFactor() const;
    void SetValue(const std::string& text);
    [[nodiscard]] bool IsAnimate() const { return _isAnimate; }
    [[nodiscard]] float AnimationTime() const { return _animationTime; }
    // The needle's angle at the current time, degrees.
    [[nodiscard]] float Angle() const;

    static void DescribeFields(Engine::FieldTable<RollerEnlarger>& t) {
        t.Base<UIElement>()
            .Field("lowerAngle", &RollerEnlarger::lowerAngle)
            .Field("upperAngle", &RollerEnlarger::upperAngle)
            .Field("pivot", &RollerEnlarger::pivot)
            .Field("curve", &RollerEnlarger::curve)
            .Field("animationSpeed", &RollerEnlarger::animationSpeed)
            .Field("lblValue", &RollerEnlarger::lblValue)
            .Field("factors", &RollerEnlarger::factors);
    }

protected:
    void Update() override;

private:
    void PlaceNeedle();

    bool _isAnimate = false;
    float _animationTime = 0;
    bool _rising = true;
};

}  // namespace Scorvale::Screens
