/*
 * Forwards the label tweens to the UIWidgetExtension overloads with the same arguments, so the
 * values are read and written in one place; UILabel.h is included because converting a label to
 * its widget base needs the complete type.
 */
#include "screens/common/UILabelExtension.h"

#include "platform/ui/widgets/UILabel.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

Engine::Tween& UILabelExtension::DoAlpha(Engine::UILabel& label, float alpha, float duration) {
    return UIWidgetExtension::DoAlpha(label, alpha, duration);
}
// The number of floats picks the overload: (label, 1, 0.3f) fades from the current alpha, while
// (label, 0, 1, 0.3f) starts from 0.
Engine::Tween& UILabelExtension::DoAlpha(Engine::UILabel& label, float fromAlpha, float toAlpha, float duration) {
    return UIWidgetExtension::DoAlpha(label, fromAlpha, toAlpha, duration);
}
Engine::Tween& UILabelExtension::DoPosition(Engine::UILabel& label, Engine::Vector3 position, float duration) {
    return UIWidgetExtension::DoPosition(label, position, duration);
}
Engine::Tween& UILabelExtension::DoPosition(Engine::UILabel& label, Engine::Vector3 from, Engine::Vector3 to,
                                         float duration) {
    return UIWidgetExtension::DoPosition(label, from, to, duration);
}
Engine::Tween& UILabelExtension::DoScale(Engine::UILabel& label, Engine::Vector3 scale, float duration) {
    return UIWidgetExtension::DoScale(label, scale, duration);
}
Engine::Tween& UILabelExtension::DoScale(Engine::UILabel& label, Engine::Vector3 from, Engine::Vector3 to,
                                      float duration) {
    return UIWidgetExtension::DoScale(label, from, to, duration);
}

}  // namespace Scorvale::Screens
