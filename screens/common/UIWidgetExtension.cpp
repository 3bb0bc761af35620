/*
 * Builds tweens out of a getter and a setter that reach the widget through a captured handle. The
 * "to" forms create the tween; the "from-to" forms first write the start value to the widget and
 * then call the "to" form, whose getter picks it up. The tween comes back by reference so that the
 * caller can go on configuring it.
 */
#include "screens/common/UIWidgetExtension.h"

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/ui/widgets/UIWidget.h"

namespace Scorvale::Screens {

namespace {
// The closure over the target: a weak handle, so a tween outliving its widget reads null
// instead of freed memory.
Engine::Transform& TransformOf(const Engine::Handle<Engine::UIWidget>& widget) { return widget->GetTransform(); }
}  // namespace

Engine::Tween& UIWidgetExtension::DoAlpha(Engine::UIWidget& widget, float alpha, float duration) {
    Engine::Handle<Engine::UIWidget> target(&widget);
    return Engine::Tween::Fade(
        widget, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha, duration);
}

Engine::Tween& UIWidgetExtension::DoAlpha(Engine::UIWidget& widget, float fromAlpha, float toAlpha, float duration) {
    widget.SetAlpha(fromAlpha);
    return DoAlpha(widget, toAlpha, duration);
}

Engine::Tween& UIWidgetExtension::DoPosition(Engine::UIWidget& widget, Engine::Vector3 position, float duration) {
    // The lambdas run after this call has returned, so they copy the handle. They have no null
    // check and rely on SetTarget below to end the tween with its object.
    Engine::Handle<Engine::UIWidget> target(&widget);
    return Engine::Tween::To<Engine::Vector3>(
               [target] { return TransformOf(target).LocalPosition(); },
               [target](Engine::Vector3 p) { TransformOf(target).SetLocalPosition(p); }, position, duration)
        .SetTarget(&widget.GetTransform());
}

Engine::Tween& UIWidgetExtension::DoPosition(Engine::UIWidget& widget, Engine::Vector3 from, Engine::Vector3 to,
                                             float duration) {
    // Writes all three axes: a caller who wants to keep the widget's present z must pass it in
    // both vectors.
    widget.GetTransform().SetLocalPosition(from);
    return DoPosition(widget, to, duration);
}

Engine::Tween& UIWidgetExtension::DoScale(Engine::UIWidget& widget, Engine::Vector3 scale, float duration) {
    Engine::Handle<Engine::UIWidget> target(&widget);
    return Engine::Tween::To<Engine::Vector3>(
               [target] { return TransformOf(target).LocalScale(); },
               [target](Engine::Vector3 s) { TransformOf(target).SetLocalScale(s); }, scale, duration)
        .SetTarget(&widget.GetTransform());
}

Engine::Tween& UIWidgetExtension::DoScale(Engine::UIWidget& widget, Engine::Vector3 from, Engine::Vector3 to,
                                          float duration) {
    widget.GetTransform().SetLocalScale(from);
    return DoScale(widget, to, duration);
}

}  // namespace Scorvale::Screens
