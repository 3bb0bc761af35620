/*
 * Turns pointer messages into the button's events, dropping those whose button is not 0 or that
 * arrive while IsInteractable() is false.
 */
#include "platform/ui/canvas/UIButton.h"

namespace Engine {

void UIButton::OnPointerDown(const UIPointerEvent& e) {
    if (e.button == 0 && IsInteractable()) PointerDown.Invoke();
}

void UIButton::OnPointerUp(const UIPointerEvent& e) {
    if (e.button == 0 && IsInteractable()) PointerUp.Invoke();
}

void UIButton::OnPointerClick(const UIPointerEvent& e) {
    if (e.button == 0 && IsInteractable()) Clicked.Invoke();
}

}  // namespace Engine
