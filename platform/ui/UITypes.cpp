/*
 * Ties the component classes of both UI systems, and the autoplay marker, to the type names that
 * content files use, with one TypeRegistry call for each class.
 */
#include "platform/ui/UITypes.h"

#include "platform/ui/autoplay/AutoplayButton.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/content/TypeRegistry.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/widgets/UIButtonScale.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/canvas/UIRectMask.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UIPanel.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/canvas/UISlider.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/canvas/UIText.h"
#include "platform/ui/canvas/UIToggle.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "platform/ui/widgets/UIWidget.h"
#include "platform/ui/widgets/UIWidgetButton.h"

namespace Engine {

// The class and its name are given separately, so renaming a class in code leaves content working
// as long as the string stays the same. A new UI component needs its header among the includes
// above and a line here.
void RegisterUITypes() {
    TypeRegistry::RegisterComponent<UIRoot>("UIRoot");
    TypeRegistry::RegisterComponent<UICamera>("UICamera");
    TypeRegistry::RegisterComponent<UIWidget>("UIWidget");
    TypeRegistry::RegisterComponent<UISprite>("UISprite");
    TypeRegistry::RegisterComponent<UILabel>("UILabel");
    TypeRegistry::RegisterComponent<UIPanel>("UIPanel");
    TypeRegistry::RegisterComponent<UITouchArea>("UITouchArea");
    TypeRegistry::RegisterComponent<UIWidgetButton>("UIWidgetButton");
    TypeRegistry::RegisterComponent<UIButtonScale>("UIButtonScale");
    // From here down to UISlider come the engine UI's components; the lines above belong to the
    // widget toolkit.
    TypeRegistry::RegisterComponent<Canvas>("Canvas");
    TypeRegistry::RegisterComponent<RectTransform>("RectTransform");
    TypeRegistry::RegisterComponent<CanvasGroup>("CanvasGroup");
    TypeRegistry::RegisterComponent<UIImage>("UIImage");
    TypeRegistry::RegisterComponent<UIRectMask>("UIRectMask");
    TypeRegistry::RegisterComponent<UIText>("UIText");
    TypeRegistry::RegisterComponent<UIButton>("UIButton");
    TypeRegistry::RegisterComponent<UIToggle>("UIToggle");
    TypeRegistry::RegisterComponent<UISlider>("UISlider");
    // This name is the "type" content uses to mark a button, as in the example in
    // AutoplayButton.h, so the two must change together.
    TypeRegistry::RegisterComponent<AutoplayButton>("AutoplayButton");
}

}  // namespace Engine
