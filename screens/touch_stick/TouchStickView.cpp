/*
 * Runs the floating stick: a press places the container under the pointer, drags move the knob and
 * set the axis, and a release sends the view back to rest. _isTouched decides who drives the knob:
 * OnDrag while it is true, the spring in Update while it is false. Setup runs from the first
 * Update, and until then Reset and MoveToRest do nothing. Over, Out, Show and Hide fade the whole
 * widget, while SetVisible fades the two sprites through tweens of their own.
 */
#include "screens/touch_stick/TouchStickView.h"

#include <algorithm>
#include <cmath>

#include "framework/delayed/HoxDelayed.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"
#include "platform/ui/widgets/UICamera.h"
#include "screens/common/UISpriteExtension.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float REST_MOVE = 0.25f;
constexpr float OVER_ALPHA = 0.75f, OVER_TIME = 0.25f;
constexpr float OUT_ALPHA = 0.1f, OUT_TIME = 0.5f;
constexpr float SHOW_DELAY = 0.2f, FADE_TIME = 0.1f;
// Share of the knob's distance lost per second: a frame of 0.02 s keeps 1 - 4 * 0.02 = 0.92 of it.
constexpr float SPRING = 4;
constexpr float RAD2DEG = 57.295776f;
}  // namespace

// In degrees from the positive x axis: an axis of (0, 1) gives 90. A resting stick gives 0 as
// well, so IsTouched is needed to tell it from a push to the right.
float TouchStickView::Angle() const { return std::atan2(_axis.y, _axis.x) * RAD2DEG; }

void TouchStickView::Setup() {
    if (_isInit) return;
    // Set before the rest, because Reset and MoveToRest below return early until it is true.
    _isInit = true;
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    if (ResizeScreenHandler* resize = _resizeScreenHandler.Get())
        _resizeSubscription = resize->OnResizeEvent([this](Engine::Vector2, float) {
            // The rest position depends on the UI height, so it is worked out again on a resize. A
            // held stick is left alone, since MoveToRest would end the touch.
            if (!_isTouched) MoveToRest();
        });
    if (sprStick) sprStick->SetAlpha(maxAlpha);
    if (sprBackground) sprBackground->SetAlpha(maxAlpha);
    _stickTransform = sprStick ? &sprStick->GetTransform() : nullptr;
    _stickPos = {};
    Reset();
    MoveToRest();
}

void TouchStickView::OnDestroy() {
    // The subscribed lambda captures this, so it must not outlive the view.
    if (ResizeScreenHandler* resize = _resizeScreenHandler.Get()) resize->EventResized.Unsubscribe(_resizeSubscription);
}

void TouchStickView::MoveToRest() {
    if (!_isInit) return;
    _tweenPosition.Kill();
    // Direction reads zero from here on, although the knob itself still needs some frames to
    // spring back.
    _axis = {};
    const float h = _resizeScreenHandler ? _resizeScreenHandler->Height() : 0;
    // Positions count from the centre: with h = 1000 and an offset of 0.2 the view goes to y = 200
    // - 500 = -300, which is 200 above the bottom edge.
    if (Engine::UIWidget* widget = Widget())
        _tweenPosition = UIWidgetExtension::DoPosition(*widget, Engine::Vector3{0, _stickOffset * h - h / 2, 0}, REST_MOVE)
                             .SetEase(Engine::Ease::OutCubic);
    _isTouched = false;
}

// Before Setup this only stores the offset, and Setup's own MoveToRest applies it. Afterwards the
// view glides to the new place, and a touch in progress ends.
void TouchStickView::SetStickOffset(float offset) {
    _stickOffset = offset;
    MoveToRest();
}

void TouchStickView::OnPress(bool isDown) {
    if (isDown) {
        if (!_isEnabled || !_resizeScreenHandler || _isTouched) return;
        _tweenTotalAlpha.Kill();
        // A return to rest still running would carry the view, and the container with it, away
        // from the finger.
        _tweenPosition.Kill();
        const Engine::Vector2 pointer = Engine::UICamera::LastTouchPosition();
        const float w = _resizeScreenHandler->Width(), h = _resizeScreenHandler->Height();
        const float sw = static_cast<float>(std::max(1, Engine::Screen::Width()));
        const float sh = static_cast<float>(std::max(1, Engine::Screen::Height()));
        if (Engine::SceneObject* box = container.Get()) {
            // The container sits under the view, which rests below the centre: place it at the
            // pointer in the view's own frame.
            Engine::Transform& t = box->GetTransform();
            const Engine::Vector3 view = GetTransform().LocalPosition();
            // Screen pixels become UI units from the centre, less the view's own position. With a
            // screen and UI height of 1000, a pointer at y = 300 is at -200; under a view resting
            // at -300 the container gets y = 100.
            t.SetLocalPosition({pointer.x / sw * w - w / 2 - view.x, pointer.y / sh * h - h / 2 - view.y,
                                t.LocalPosition().z});
        }
        _isTouched = true;
        _currentTouchID = Engine::UICamera::CurrentTouchId();
        // Drag deltas add up from the point of the press, so a new touch must start at zero.
        _deltaPos = {};
        Over();
        EventTouch();
        _touchCallback.Invoke();
        return;
    }
    if (!_isEnabled || Engine::UICamera::CurrentTouchId() != _currentTouchID) return;
    Release();
}

// The event and the callback come last, so listeners find the stick untouched and its axis zero.
void TouchStickView::Release() {
    _isTouched = false;
    MoveToRest();
    Out();
    EventRelease();
    _releaseCallback.Invoke();
}

void TouchStickView::OnDrag(Engine::Vector2 delta) {
    if (!_isEnabled || !_isTouched || Engine::UICamera::CurrentTouchId() != _currentTouchID) return;
    const float w = _resizeScreenHandler ? _resizeScreenHandler->Width() : 0;
    const float ratio = w / static_cast<float>(std::max(1, Engine::Screen::Width()));
    // Keeps the full pull, even beyond the radius: a finger that overshoots has to come back
    // inside before the knob leaves the rim.
    _deltaPos = _deltaPos + delta * ratio;
    const float angle = std::atan2(_deltaPos.y, _deltaPos.x);
    // With a radius of 100, a pull of (300, 400) is 500 long and is cut to 100; the knob lands at
    // (60, 80) and the axis becomes (0.6, 0.8).
    _dist = std::min(_deltaPos.Magnitude(), radius);
    const Engine::Vector2 offset{std::cos(angle) * _dist, std::sin(angle) * _dist};
    PlaceKnob(offset);
    _axis = radius > 0 ? offset / radius : Engine::Vector2{};
}

void TouchStickView::PlaceKnob(Engine::Vector2 offset) {
    _stickPos = offset;
    _stickPosition = offset;
    if (_stickTransform) _stickTransform->SetLocalPosition({offset.x, offset.y, 0});
}

void TouchStickView::Update() {
    Setup();
    if (_isTouched) return;
    // The spring back is a fixed fraction per second; a long frame must not overshoot the
    // centre (a factor below 0 would flip the knob to the other side).
    const float factor = std::clamp(1 - SPRING * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    _dist *= factor;
    const float length = _stickPos.Magnitude();
    // The guard avoids dividing by zero once the knob has reached the centre.
    const Engine::Vector2 direction = length > 1e-6f ? _stickPos / length : Engine::Vector2{};
    PlaceKnob(direction * _dist);
}

void TouchStickView::Over() {
    // _isVisible is set by Show and cleared by Hide, not by SetVisible, so a stick that was never
    // shown skips this fade.
    if (!_isVisible || !_isEnabled) return;
    _tweenTotalAlpha.Kill();
    if (Engine::UIWidget* widget = Widget())
        _tweenTotalAlpha = UIWidgetExtension::DoAlpha(*widget, OVER_ALPHA, OVER_TIME).SetEase(Engine::Ease::OutCubic);
}

void TouchStickView::Out() {
    if (!_isVisible || !_isEnabled) return;
    _tweenTotalAlpha.Kill();
    if (Engine::UIWidget* widget = Widget())
        _tweenTotalAlpha = UIWidgetExtension::DoAlpha(*widget, OUT_ALPHA, OUT_TIME).SetEase(Engine::Ease::InCubic);
}

void TouchStickView::Show() {
    if (_isVisible) return;
    _isVisible = true;
    MoveToRest();
    // The delayed call may come after the view is destroyed; the handle lets it notice.
    Engine::Handle<TouchStickView> self(this);
    Hoxmire::HoxDelayed::Call(SHOW_DELAY, [self] {
        if (!self) return;
        self->_tweenTotalAlpha.Kill();
        if (Engine::UIWidget* widget = self->Widget())
            self->_tweenTotalAlpha = UIWidgetExtension::DoAlpha(*widget, 1, FADE_TIME).SetEase(Engine::Ease::OutCubic);
    });
}

void TouchStickView::Hide() {
    if (!_isVisible) return;
    // Cleared before Release, so that Out returns early and the fade to 0 below is the only one
    // started.
    _isVisible = false;
    if (_isTouched && Engine::UICamera::CurrentTouchId() == _currentTouchID) Release();
    _tweenTotalAlpha.Kill();
    if (Engine::UIWidget* widget = Widget())
        _tweenTotalAlpha = UIWidgetExtension::DoAlpha(*widget, 0, FADE_TIME).SetEase(Engine::Ease::InCubic);
}

void TouchStickView::SetVisible(bool visible) {
    const float alpha = visible ? maxAlpha : 0.0f;
    _tweenStick.Kill();
    _tweenBackground.Kill();
    if (sprStick) _tweenStick = UISpriteExtension::DoAlpha(*sprStick, alpha, FADE_TIME);
    if (sprBackground) _tweenBackground = UISpriteExtension::DoAlpha(*sprBackground, alpha, FADE_TIME);
}

// Disabling in mid-touch drops the touch through Reset, which raises no release event and runs no
// callback.
void TouchStickView::SetEnable(bool enable) {
    _isEnabled = enable;
    if (!enable) Reset();
}

void TouchStickView::Reset() {
    if (!_isInit) return;
    _origPosition = {};
    _dist = 0;
    PlaceKnob({});
    _isTouched = false;
    _stickPosition = {};
    MoveToRest();
}

TouchStickView& TouchStickView::OnTouch(std::function<void()> callback) {
    _touchCallback.Set(std::move(callback));
    return *this;
}

TouchStickView& TouchStickView::OnRelease(std::function<void()> callback) {
    _releaseCallback.Set(std::move(callback));
    return *this;
}

}  // namespace Scorvale::Screens
