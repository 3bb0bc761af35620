#pragma once
// The in-game HUD's view: the top bar with the coin counter and the settings button, the round
// banner, and a level-progress widget and balls label this game does not show. The cash bar,
// the level progress and the banner start switched off. The top bar keeps to the top of the
// view whenever the screen size changes.
#include <memory>
#include <string>

#include "framework/delayed/DelayedCall.h"
#include "framework/inject/InjectTable.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/ResizeScreenHandler.h"
#include "screens/common/UIElement.h"
#include "screens/in_game/ButtonsBar.h"
#include "screens/in_game/CashBar.h"
#include "screens/in_game/LevelProgress.h"

namespace Scorvale::Screens {

class InGameView : public UIElement {
public:
    Engine::Handle<Engine::UIWidget> top;
    Engine::Handle<CashBar> cashBar;
    Engine::Handle<ButtonsBar> buttonsBar;
    Engine::Handle<LevelProgress> levelProgress;
    Engine::Handle<Engine::UILabel> ballsLabel;
    Engine::Handle<Engine::UILabel> roundLabel;

    InGameView& Show();
    InGameView& Hide();
    // The banner fades in over 0.2 s; with a duration above 0 it fades out that many seconds later
    // (scaled time). A new banner replaces the old one and its pending fade-out.
    void ShowRoundText(const std::string& text, float duration);
    void HideRoundText();
    void UpdateVisual();

    static void DescribeFields(Engine::FieldTable<InGameView>& t) {
        t.Base<UIElement>()
            .Field("top", &InGameView::top)
            .Field("cashBar", &InGameView::cashBar)
            .Field("buttonsBar", &InGameView::buttonsBar)
            .Field("levelProgress", &InGameView::levelProgress)
            .Field("ballsLabel", &InGameView::ballsLabel)
            .Field("roundLabel", &InGameView::roundLabel);
    }
    static void DescribeInjections(Hoxmire::InjectTable<InGameView>& t) { t.Field(&InGameView::_resizeScreenHandler); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<ResizeScreenHandler> _resizeScreenHandler;
    Engine::SubscriptionId _resize = 0;
    Engine::TweenHandle _labelTween;
    std::shared_ptr<Hoxmire::DelayedCall> _pendingHide;
};

}  // namespace Scorvale::Screens
