/*
 * Keeps one leaderboard row's picture in step with the values its owner stores in it. A position
 * without scroll is set first, then each scroll value is added to it to give the row's y. Each
 * arrow has a tween handle of its own, shared by the fades and the instant hide, so a new request
 * replaces the fade still running. Missing sprites and labels are skipped.
 */
#include "screens/leadboard/LeadboardRow.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/motion/Ease.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float INDICATOR_FADE = 0.25f;
}  // namespace

void LeadboardRow::Awake() {
    UIElement::Awake();
    SetIsUsed(false);
}

void LeadboardRow::SetIsUsed(bool used) {
    _isActive = used;
    GetSceneObject().SetActive(used);
}

float LeadboardRow::Height() {
    Engine::UIWidget* widget = Widget();
    return widget ? static_cast<float>(widget->Height()) : 0.0f;
}

// The stored position is not changed here, so repeated calls do not add up: at position 280 a
// scroll of -140 gives y = 140, and a later scroll of -280 gives 0.
void LeadboardRow::SetScroll(float scroll) {
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 at = t.LocalPosition();
    t.SetLocalPosition({at.x, _position + scroll, at.z});
}

void LeadboardRow::ShowIndicator(Engine::UISprite* indicator, Engine::TweenHandle& tween, bool show) {
    if (!indicator) return;
    // Without this, an unfinished fade-out could switch the arrow off after it has been asked to
    // show.
    tween.Kill();
    if (show) {
        indicator->GetSceneObject().SetActive(true);
        tween = UIWidgetExtension::DoAlpha(*indicator, 1, INDICATOR_FADE).SetEase(Engine::Ease::OutSine);
        return;
    }
    // The fade may outlive the sprite, so the callback holds a handle it can test, not the raw
    // pointer.
    Engine::Handle<Engine::UISprite> handle(indicator);
    tween = UIWidgetExtension::DoAlpha(*indicator, 0, INDICATOR_FADE).SetEase(Engine::Ease::OutSine).OnComplete([handle] {
        if (handle) handle->GetSceneObject().SetActive(false);
    });
}

void LeadboardRow::ShowUpIndicator(bool show) { ShowIndicator(sprUp.Get(), _tweenUpIndicator, show); }
void LeadboardRow::ShowDownIndicator(bool show) { ShowIndicator(sprDown.Get(), _tweenDownIndicator, show); }

void LeadboardRow::HideIndicators() {
    _tweenUpIndicator.Kill();
    _tweenDownIndicator.Kill();
    if (sprUp) sprUp->GetSceneObject().SetActive(false);
    if (sprDown) sprDown->GetSceneObject().SetActive(false);
}

void LeadboardRow::SetTexts(const std::string& name, const std::string& place, const std::string& flag) {
    if (lblName) lblName->SetText(name);
    if (lblPlace) lblPlace->SetText(place);
    if (sprFlag) sprFlag->SetSpriteName(flag);
}

void LeadboardRow::SetHighlight(bool highlight) {
    if (sprBody) sprBody->SetColor(highlight ? highlightColor : bodyColor);
}

std::string LeadboardRow::Name() const { return lblName ? lblName->Text() : std::string(); }
std::string LeadboardRow::Place() const { return lblPlace ? lblPlace->Text() : std::string(); }
std::string LeadboardRow::Flag() const { return sprFlag ? sprFlag->SpriteName() : std::string(); }

}  // namespace Scorvale::Screens
