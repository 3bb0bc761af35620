#pragma once
// The notice toast: a short message that rises into place, stays, drifts up and fades, then
// raises EventComplete. A Show during its animation is ignored; a new text shows at once.
#include <string>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class PopupNotifyView : public UIElement {
public:
    Engine::Event<> EventComplete;

    // Content fields.
    Engine::Handle<Engine::UILabel> description;
    // Moves and fades.
    Engine::Handle<Engine::UIWidget> container;

    static void DescribeFields(Engine::FieldTable<PopupNotifyView>& t) {
        t.Base<UIElement>()
            .Field("description", &PopupNotifyView::description)
            .Field("container", &PopupNotifyView::container);
    }

    PopupNotifyView& SetDescription(const std::string& text);
    PopupNotifyView& Show();
    PopupNotifyView& Hide() { return *this; }
    [[nodiscard]] bool IsAnimating() const { return _isAnimate; }

private:
    bool _isAnimate = false;
    Engine::TweenHandle _tweenAlpha, _tweenPosition;
};

}  // namespace Scorvale::Screens
