#pragma once
// The shared machinery of the popups (settings, game over, reward, rate-us, leaderboard): a
// full-screen dimmer `background`, a dialog body `popup` and an optional `top` bar that slides
// in from above the screen, their show and hide tweens, the button fade and the per-show button
// subscriptions.
//
// A popup view derives from PopupView, lists its own fields after the base's
// (t.Base<PopupView>()), overrides Timings() where its popup differs from the shared table and
// calls PlayShow() / PlayHide() from its Show() / Hide(). Every tween lives in a field and is
// killed (never completed) before its replacement starts, so a show during a hide takes over
// from where the values stand and the hide's deactivation never happens.
//
//   element          show                                      hide
//   background alpha 0 -> backgroundAlpha, 0.25 s, OutSine      -> 0, 0.25 s after hideDelay, InSine
//   popup alpha      0 -> 1, 0.25 s after popupDelay, OutSine   -> 0, 0.25 s, OutSine
//   popup scale      0.5 -> 1, as its alpha, OutBack            -> 0.5, 0.25 s, InSine
//   top alpha        0 -> 1, 0.5 s after 0.25 s, OutSine        -> 0, 0.25 s after hideDelay, InSine
//   top y            H/2 + h/2 -> H/2 - h/2 + 10, 0.5 s,        -> H/2 + h/2, 0.5 s after hideDelay,
//                    OutCubic                                    InCubic, then the view turns off
//
// Without a top bar the view turns off when the popup's fade ends.
#include <cstdint>

#include "framework/inject/InjectTable.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/ButtonHandlers.h"
#include "screens/common/ResizeScreenHandler.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

struct PopupTimings {
    float backgroundAlpha = 0.75f;
    // Before the dialog body fades and grows in.
    float popupDelay = 0.25f;
    // Before the dimmer, the top bar's fade and its slide leave.
    float hideDelay = 0.1f;
    // The settings popup keeps its pace while the game's time scale is raised.
    bool ignoreTimeScale = false;
};

class PopupView : public UIElement {
public:
    static constexpr float TOP_MARGIN = 10;

    // Content fields.
    Engine::Handle<Engine::UIWidget> top;      // may be empty
    Engine::Handle<Engine::UIWidget> popup;
    Engine::Handle<Engine::UISprite> background;

    // Places the top bar at y = H/2 - h/2 + 10 (H the view's height, h the bar's).
    void UpdateVisual(Engine::Vector2 screenSize, float scale);

    [[nodiscard]] ResizeScreenHandler* ResizeHandler() const { return _resizeScreenHandler.Get(); }
    // Shown: activated by the last PlayShow and not yet turned off by a hide.
    [[nodiscard]] bool IsShowing() const { return GetSceneObject().ActiveSelf(); }

    static void DescribeFields(Engine::FieldTable<PopupView>& t) {
        t.Base<UIElement>()
            .Field("top", &PopupView::top)
            .Field("popup", &PopupView::popup)
            .Field("background", &PopupView::background);
    }
    static void DescribeInjections(Hoxmire::InjectTable<PopupView>& t) {
        t.Field(&PopupView::_resizeScreenHandler);
    }

protected:
    // The base hook, injection, and the layout applied once and on every resize.
    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] virtual PopupTimings Timings() const { return {}; }
    // Activates the view and starts the show tweens.
    void PlayShow();
    // Starts the hide tweens; the view turns off when they end.
    void PlayHide();
    // Shows (activates, fades 0 -> 1 in 0.25 s, OutSine) or hides (fades to 0 in 0.25 s, InSine,
    // then turns off) a button, the fade kept in `fade`.
    void FadeButton(UIButtonTrigger* button, Engine::TweenHandle& fade, bool show) const;
    // The button at alpha 1 and active, its fade stopped.
    static void ResetButton(UIButtonTrigger* button, Engine::TweenHandle& fade);

    ButtonHandlers _handlers;

private:
    [[nodiscard]] float ViewHeight();
    [[nodiscard]] float TopHeight() const;

    Engine::Handle<ResizeScreenHandler> _resizeScreenHandler;
    Engine::SubscriptionId _resizeSubscription = 0;
    Engine::TweenHandle _tweenBgAlpha, _tweenTopPosition, _tweenTopAlpha, _tweenPopupAlpha, _tweenPopupScale;
};

}  // namespace Scorvale::Screens
