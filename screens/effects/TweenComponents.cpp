/*
 * Four components that start a tween on their own object when enabled and kill it when disabled,
 * sharing TweenSettings for timing and looping. The kill finds tweens by the object's transform,
 * so a tween must have that transform as its target to be stopped. The two moves remember a rest
 * position in Awake and return to it; rotation and scale instead set their starting value on each
 * enable.
 */
#include "screens/effects/TweenComponents.h"

#include "platform/core/SceneObject.h"
#include "platform/motion/TweenEngine.h"
#include "platform/text/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/canvas/RectTransform.h"

namespace Scorvale::Screens {

namespace {
// Lists the nested settings as if they were the component's own fields, reaching them through the
// member pointer s. loopType and ease are exchanged as integers, so renumbering either enum
// changes the meaning of existing content.
template <class T>
void Settings(Engine::FieldTable<T>& t, TweenSettings T::*s) {
    t.Property("loop", [s](const T& x) { return (x.*s).loop; }, [s](T& x, bool v) { (x.*s).loop = v; })
        .Property("loopType", [s](const T& x) { return static_cast<int>((x.*s).loopType); },
                  [s](T& x, int v) { (x.*s).loopType = static_cast<Engine::LoopType>(v); })
        .Property("ease", [s](const T& x) { return static_cast<int>((x.*s).ease); },
                  [s](T& x, int v) { (x.*s).ease = static_cast<Engine::Ease>(v); })
        .Property("duration", [s](const T& x) { return (x.*s).duration; }, [s](T& x, float v) { (x.*s).duration = v; })
        .Property("startDelay", [s](const T& x) { return (x.*s).startDelay; }, [s](T& x, float v) { (x.*s).startDelay = v; })
        .Property("ignoreTimeScale", [s](const T& x) { return (x.*s).ignoreTimeScale; },
                  [s](T& x, bool v) { (x.*s).ignoreTimeScale = v; });
}
}  // namespace

// The caller decides about looping: the moves pass their loop setting, while rotation and scale
// pass true and repeat whatever it says. Without endless the tween keeps its default loop count.
void TweenSettings::Apply(Engine::Tween& tween, bool endless) const {
    tween.SetEase(ease).SetDelay(startDelay).SetUpdate(ignoreTimeScale);
    if (endless) tween.SetLoops(-1, loopType);
}

void TweenMove::DescribeFields(Engine::FieldTable<TweenMove>& t) {
    t.Field("distance", &TweenMove::distance).Field("relative", &TweenMove::relative);
    Settings(t, &TweenMove::settings);
}

void TweenMove::Awake() {
    // Taken once, so every disable returns to this same place however often the object is switched
    // on and off.
    _position = GetTransform().LocalPosition();
    Engine::Log::Info(Engine::Format("_position = ({0}, {1}, {2})", _position.x, _position.y, _position.z));
}

void TweenMove::OnEnable() {
    Engine::Transform& t = GetTransform();
    Engine::Tween& tween = relative ? Engine::Tween::LocalMove(t, t.LocalPosition() + distance, settings.duration).SetRelative()
                                    : Engine::Tween::LocalMove(t, t.LocalPosition() + distance, settings.duration);
    settings.Apply(tween, settings.loop);
}

void TweenMove::OnDisable() {
    // Killed before the position is restored, or the tween could move the object away again.
    Engine::TweenEngine::Kill(&GetTransform());
    GetTransform().SetLocalPosition(_position);
}

void TweenMoveAnchored::DescribeFields(Engine::FieldTable<TweenMoveAnchored>& t) {
    t.Field("distance", &TweenMoveAnchored::distance);
    Settings(t, &TweenMoveAnchored::settings);
}

void TweenMoveAnchored::Awake() {
    if (auto* rect = GetComponent<Engine::RectTransform>()) _position = rect->AnchoredPosition();
}

void TweenMoveAnchored::OnEnable() {
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    Engine::Handle<Engine::RectTransform> handle(rect);
    // The end value is relative to the start: from (10, 20) the default distance leads to (10,
    // 21). Only x and y of distance are used.
    Engine::Tween& tween = Engine::Tween::To<Engine::Vector2>(
                               [handle] { return handle ? handle->AnchoredPosition() : Engine::Vector2{}; },
                               [handle](Engine::Vector2 v) {
                                   if (handle) handle->SetAnchoredPosition(v);
                               },
                               Engine::Vector2{distance.x, distance.y}, settings.duration)
                               .SetRelative();
    // A tween built from a getter and setter does not name the transform by itself; OnDisable
    // needs it as the target to find this tween.
    tween.SetTarget(&GetTransform());
    settings.Apply(tween, settings.loop);
}

void TweenMoveAnchored::OnDisable() {
    Engine::TweenEngine::Kill(&GetTransform());
    if (auto* rect = GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition(_position);
}

void TweenRotate::DescribeFields(Engine::FieldTable<TweenRotate>& t) {
    t.Field("from", &TweenRotate::from).Field("to", &TweenRotate::to);
    Settings(t, &TweenRotate::settings);
}

void TweenRotate::OnEnable() {
    Engine::Transform& t = GetTransform();
    // OnDisable leaves the angle where the kill caught it, so each enable sets the start again.
    // The object also shows this angle during startDelay.
    t.SetLocalEulerAngles(from);
    settings.Apply(Engine::Tween::LocalRotate(t, to, settings.duration), true);
}

void TweenRotate::OnDisable() { Engine::TweenEngine::Kill(&GetTransform()); }

void TweenScale::DescribeFields(Engine::FieldTable<TweenScale>& t) {
    t.Field("from", &TweenScale::from).Field("to", &TweenScale::to);
    Settings(t, &TweenScale::settings);
}

void TweenScale::OnEnable() {
    Engine::Transform& t = GetTransform();
    // Same restart rule as TweenRotate: the scale left by the last kill is replaced before the new
    // tween begins.
    t.SetLocalScale(from);
    settings.Apply(Engine::Tween::Scale(t, to, settings.duration), true);
}

void TweenScale::OnDisable() { Engine::TweenEngine::Kill(&GetTransform()); }

}  // namespace Scorvale::Screens
