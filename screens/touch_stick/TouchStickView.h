#pragma once
// A floating virtual joystick on the widget-toolkit UI: a ring and a knob dragged within
// `radius`. At rest it sits at the horizontal centre, `StickOffset` of the UI height above the
// bottom; a press moves it under the finger. Enabled and visible are separate switches: the
// lobby enables it invisible so that the first touch anywhere starts the level. The view's own
// touch area covers the whole screen.
//
// Only the touch that took the stick can drag or release it; a second finger is ignored.
#include <functional>

#include "framework/inject/InjectTable.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/IUIEventReceiver.h"
#include "platform/ui/widgets/UISprite.h"
#include "screens/common/ResizeScreenHandler.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class TouchStickView : public UIElement, public Engine::IUIEventReceiver {
public:
    using TouchStickViewDelegate = Engine::Event<>;
    TouchStickViewDelegate EventTouch;
    TouchStickViewDelegate EventRelease;

    // Content fields.
    Engine::Handle<Engine::SceneObject> container;
    Engine::Handle<Engine::UISprite> sprStick;
    Engine::Handle<Engine::UISprite> sprBackground;
    float maxAlpha = 0.4f;
    float radius = 100;

    void OnPress(bool isDown) override;
    void OnDrag(Engine::Vector2 delta) override;
    void Over();
    void Out();
    void Show();
    void Hide();
    void SetEnable(bool enable);
    void SetVisible(bool visible);
    void Reset();
    TouchStickView& OnTouch(std::function<void()> callback);
    TouchStickView& OnRelease(std::function<void()> callback);

    [[nodiscard]] float StickOffset() const { return _stickOffset; }
    void SetStickOffset(float offset);
    [[nodiscard]] Engine::Vector2 Direction() const { return _axis; }
    [[nodiscard]] float Angle() const;
    [[nodiscard]] float Distance() const { return radius > 0 ? _dist / radius : 0; }
    [[nodiscard]] bool IsTouched() const { return _isTouched; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] Engine::Vector2 StickPosition() const { return _stickPosition; }

    static void DescribeFields(Engine::FieldTable<TouchStickView>& t) {
        t.Base<UIElement>()
            .Field("container", &TouchStickView::container)
            .Field("sprStick", &TouchStickView::sprStick)
            .Field("sprBackground", &TouchStickView::sprBackground)
            .Field("maxAlpha", &TouchStickView::maxAlpha)
            .Field("radius", &TouchStickView::radius);
    }
    static void DescribeInjections(Hoxmire::InjectTable<TouchStickView>& t) {
        t.Field(&TouchStickView::_resizeScreenHandler);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Setup();
    void MoveToRest();
    void Release();
    void PlaceKnob(Engine::Vector2 offset);

    Engine::OneShot<> _touchCallback, _releaseCallback;
    Engine::Transform* _stickTransform = nullptr;
    Engine::Vector3 _origPosition{};
    Engine::Vector2 _stickPos{};
    Engine::Vector2 _stickPosition{};
    float _dist = 0;
    Engine::Vector2 _axis{};
    bool _isTouched = false;
    bool _isVisible = false;
    bool _isEnabled = true;
    Engine::Vector2 _deltaPos{};
    int _currentTouchID = -100;
    bool _isInit = false;
    float _stickOffset = 0.2f;
    Engine::TweenHandle _tweenTotalAlpha, _tweenStick, _tweenBackground, _tweenPosition;
    Engine::Handle<ResizeScreenHandler> _resizeScreenHandler;
    Engine::SubscriptionId _resizeSubscription = 0;
};

}  // namespace Scorvale::Screens
