/*
 * Finds the text widget on the label's own object at creation and passes plain text and framed
 * numbers alike through one caption setter.
 */
#include "screens/flying_labels/FlyingLabel.h"

#include "framework/debug/HoxDebug.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextFormat.h"

namespace Scorvale::Screens {

void FlyingLabel::Awake() {
    UIElement::Awake();
    _label = GetComponent<Engine::UILabel>();
    _isFree = true;
}

void FlyingLabel::SetValue(std::int32_t value) {
    _value = value;
    SetCaption(Engine::Format("{0}{1}{2}", prefix, value, postfix));
}

std::string FlyingLabel::Caption() const { return _label ? _label->Text() : std::string(); }

// Leaves _value as it was. With prefix "+" and value 5, SetValue arrives here with "+5".
void FlyingLabel::SetCaption(const std::string& caption) {
    if (!_label) {
        Hoxmire::HoxDebug::Error("Flying label `" + GetSceneObject().Name() + "` has no text widget", "[FlyingLabel]");
        return;
    }
    _label->SetText(caption);
}

}  // namespace Scorvale::Screens
