/*
 * Declares a popup that makes no decision of its own: a button press leaves as an event, and the
 * listener decides what follows. Show and Hide return the view, so calls can be chained. Each
 * button can be faded without touching the other.
 */
#pragma once
// The level-failed popup's view: the level text, Restart and Skip. Its dimmer reaches 0.5 and its
// body comes in after 0.5 s.
#include <cstdint>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "screens/common/PopupView.h"

namespace Scorvale::Screens {

class GameOverView : public PopupView {
public:
    Engine::Event<> EventRestart;
    Engine::Event<> EventSkip;

    Engine::Handle<Engine::UILabel> lblLevel;
    Engine::Handle<UIButtonTrigger> btnRestart;
    Engine::Handle<UIButtonTrigger> btnSkip;

    GameOverView& Show();
    GameOverView& Hide();
    void ShowSkipButton(bool show) { FadeButton(btnSkip.Get(), _tweenSkipAlpha, show); }
    void ShowRestartButton(bool show) { FadeButton(btnRestart.Get(), _tweenRestartAlpha, show); }
    [[nodiscard]] std::int32_t LevelValue() const { return _levelValue; }
    // Writes "level {0}".
    void SetLevelValue(std::int32_t level);

    static void DescribeFields(Engine::FieldTable<GameOverView>& t) {
        t.Base<PopupView>()
            .Field("lblLevel", &GameOverView::lblLevel)
            .Field("btnRestart", &GameOverView::btnRestart)
            .Field("btnSkip", &GameOverView::btnSkip);
    }

protected:
    [[nodiscard]] PopupTimings Timings() const override { return {0.5f, 0.5f, 0.25f, false}; }

private:
    // One handle per button, so fading one leaves the other's running tween alone.
    Engine::TweenHandle _tweenSkipAlpha, _tweenRestartAlpha;
    // The last level given to SetLevelValue, kept even when there is no label to write it to.
    std::int32_t _levelValue = 0;
};

}  // namespace Scorvale::Screens
