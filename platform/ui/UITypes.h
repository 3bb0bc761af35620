#pragma once
// Registers the UI components (both UI systems) under their class names for content files
// ("UIRoot", "UICamera", "UIWidget", "UISprite", "UILabel", "UIPanel", "UITouchArea",
// "UIWidgetButton", "UIButtonScale", "Canvas", "RectTransform", "CanvasGroup", "UIImage",
// "UIText", "UIButton", "UIToggle", "UISlider"). The app calls it at start-up with the other
// layers' registrations; calling it again is harmless.
namespace Engine {

void RegisterUITypes();

}  // namespace Engine
