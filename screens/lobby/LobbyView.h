#pragma once
// The tap-to-start overlay over the first level of a run: the level text in a top bar, a bottom
// bar with the hint, and a settings button. The touch itself is caught by the touch stick.
#include <cstdint>

#include "framework/inject/InjectTable.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/ButtonHandlers.h"
#include "screens/common/ResizeScreenHandler.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class LobbyView : public UIElement {
public:
    static constexpr float TOP_MARGIN = 10;
    static constexpr float BOTTOM_MARGIN = 20;

    Engine::Event<> EventSettings;

    // Content fields.
    Engine::Handle<Engine::UIWidget> top;
    Engine::Handle<Engine::UIWidget> bottom;
    Engine::Handle<Engine::UILabel> lblLevel;
    Engine::Handle<UIButtonTrigger> btnSettings;

    LobbyView& Show();
    LobbyView& Hide();
    [[nodiscard]] std::int32_t CurrentLevel() const { return _currentLevel; }
    // Writes "Level {0}".
    void SetCurrentLevel(std::int32_t level);
    void UpdateVisual(Engine::Vector2 screenSize, float scale);

    static void DescribeFields(Engine::FieldTable<LobbyView>& t) {
        t.Base<UIElement>()
            .Field("top", &LobbyView::top)
            .Field("bottom", &LobbyView::bottom)
            .Field("lblLevel", &LobbyView::lblLevel)
            .Field("btnSettings", &LobbyView::btnSettings);
    }
    static void DescribeInjections(Hoxmire::InjectTable<LobbyView>& t) { t.Field(&LobbyView::_resizeScreenHandler); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] float H();
    [[nodiscard]] float TopHeight() const { return top ? static_cast<float>(top->Height()) : 0; }
    [[nodiscard]] float BottomHeight() const { return bottom ? static_cast<float>(bottom->Height()) : 0; }

    std::int32_t _currentLevel = 0;
    Engine::TweenHandle _tweenTop, _tweenBottom, _tweenAlpha;
    ButtonHandlers _handlers;
    Engine::Handle<ResizeScreenHandler> _resizeScreenHandler;
    Engine::SubscriptionId _resizeSubscription = 0;
};

}  // namespace Scorvale::Screens
