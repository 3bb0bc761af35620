/*
 * Ties the UI component classes to text names in the type registry, through one function that
 * registers them all in a single call.
 */
#include "platform/UITypes.h"

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/RectTransform.h"
#include "platform/TypeRegistry.h"
#include "platform/UIButton.h"
#include "platform/UIButtonScale.h"
#include "platform/UICamera.h"
#include "platform/UIImage.h"
#include "platform/UILabel.h"
#include "platform/UIPanel.h"
#include "platform/UIRoot.h"
#include "platform/UISlider.h"
#include "platform/UISprite.h"
#include "platform/UIText.h"
#include "platform/UIToggle.h"
#include "platform/UITouchArea.h"
#include "platform/UIWidget.h"
#include "platform/UIWidgetButton.h"

namespace Engine {

// Each string here equals its class name, but the two are separate: renaming a class leaves the
// registered name as it was, while changing a string changes the name the type is known by.
// Content that names a component by its string depends on that spelling, so keep it when renaming
// a class. A new UI component needs its own line here to be registered by this call.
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
    TypeRegistry::RegisterComponent<Canvas>("Canvas");
    TypeRegistry::RegisterComponent<RectTransform>("RectTransform");
    TypeRegistry::RegisterComponent<CanvasGroup>("CanvasGroup");
    TypeRegistry::RegisterComponent<UIImage>("UIImage");
    TypeRegistry::RegisterComponent<UIText>("UIText");
    TypeRegistry::RegisterComponent<UIButton>("UIButton");
    TypeRegistry::RegisterComponent<UIToggle>("UIToggle");
    TypeRegistry::RegisterComponent<UISlider>("UISlider");
}

}  // namespace Engine
