#pragma once
// One star of the rate-us popup: a tap raises EventClick with its index; SetActivity fills or
// empties it (the filled star pops in or shrinks away).
#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UISprite.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class StarButton : public UIElement {
public:
    Engine::Event<int> EventClick;

    // Content fields.
    Engine::Handle<Engine::UISprite> sprBackground;
    // The filled star.
    Engine::Handle<Engine::UISprite> sprStar;

    static void DescribeFields(Engine::FieldTable<StarButton>& t) {
        t.Base<UIElement>().Field("sprBackground", &StarButton::sprBackground).Field("sprStar", &StarButton::sprStar);
    }

    void SetActivity(bool active);
    [[nodiscard]] int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    [[nodiscard]] bool IsSelected() const { return _isSelected; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<UIButtonTrigger> _trigger;
    Engine::SubscriptionId _click = 0;
    Engine::TweenHandle _tweenScale, _tweenAlpha;
    int _index = 0;
    bool _isSelected = false;
};

}  // namespace Scorvale::Screens
