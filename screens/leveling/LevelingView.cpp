/*
 * Fades the upgrades screen in and out, turns button clicks into events and runs the health
 * upgrade tutorial. `_active` tells whether the screen is meant to be shown and changes at once,
 * ahead of the fade, so repeated Show or Hide calls do nothing. The tutorial goes from
 * ShowTutorial through a delayed ShowHand to TutorialComplete, and `_tutorialDone` links the
 * three.
 */
#include "screens/leveling/LevelingView.h"

#include "framework/delayed/HoxDelayed.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"
#include "platform/motion/TweenEngine.h"
#include "platform/text/TextFormat.h"
#include "screens/common/CanvasFade.h"

namespace Scorvale::Screens {

namespace {
constexpr float SHOW_FADE = 0.5f, HIDE_FADE = 0.25f;
constexpr float HAND_DELAY = 1;
constexpr float SHRINK = 0.4f, CAPTION_DELAY = 0.2f;

// Folds a missing offer and an offer without a button into one null, so callers need a single
// test.
Engine::UIButton* ButtonOf(const Engine::Handle<UpgradeButton>& offer) { return offer ? offer->button.Get() : nullptr; }
}  // namespace

void LevelingView::DescribeFields(Engine::FieldTable<LevelingView>& t) {
    t.Field("btnFight", &LevelingView::btnFight)
        .Field("btnUpgradePunch", &LevelingView::btnUpgradePunch)
        .Field("btnUpgradeKick", &LevelingView::btnUpgradeKick)
        .Field("btnUpgradeHealth", &LevelingView::btnUpgradeHealth)
        .Field("leagueIcon", &LevelingView::leagueIcon)
        .Field("rankText", &LevelingView::rankText)
        .Field("tutorialHand", &LevelingView::tutorialHand)
        .Field("tutorialText", &LevelingView::tutorialText);
}

void LevelingView::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    // The view starts as active so that the first Hide is not turned away by its guard; a Show
    // before that Hide does nothing.
    _active = true;
    if (tutorialHand) tutorialHand->SetActive(false);
    if (tutorialText) tutorialText->SetActive(false);
}

// The flag pairs this with RemoveHandlers, so a click is never forwarded twice. Buttons missing
// from the content are passed over.
void LevelingView::AddHandlers() {
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    if (btnFight) _onFight = btnFight->Clicked.Subscribe([this] { EventFight(); });
    if (auto* b = ButtonOf(btnUpgradeHealth)) _onHealth = b->Clicked.Subscribe([this] { EventUpgradeHealth(); });
    if (auto* b = ButtonOf(btnUpgradeKick)) _onKick = b->Clicked.Subscribe([this] { EventUpgradeKick(); });
    if (auto* b = ButtonOf(btnUpgradePunch)) _onPunch = b->Clicked.Subscribe([this] { EventUpgradePunch(); });
}

void LevelingView::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    if (btnFight) btnFight->Clicked.Unsubscribe(_onFight);
    if (auto* b = ButtonOf(btnUpgradeHealth)) b->Clicked.Unsubscribe(_onHealth);
    if (auto* b = ButtonOf(btnUpgradeKick)) b->Clicked.Unsubscribe(_onKick);
    if (auto* b = ButtonOf(btnUpgradePunch)) b->Clicked.Unsubscribe(_onPunch);
}

void LevelingView::Show() {
    if (_active) return;
    AddHandlers();
    _active = true;
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // Alpha drops to 0 before the object is switched on, so the screen does not flash at its old
    // alpha before fading in.
    if (group) group->SetAlpha(0);
    GetSceneObject().SetActive(true);
    // A Show during the 0.25 s hide fade has to stop that fade, whose completion would switch the
    // object off again.
    _fade.Kill();
    if (group) _fade = FadeGroup(*group, 1, SHOW_FADE, Engine::Ease::InSine);
}

void LevelingView::Hide(bool instant) {
    if (!_active) return;
    _active = false;
    // Clicks stop counting as soon as hiding begins, not when the fade ends.
    RemoveHandlers();
    _fade.Kill();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // Without a canvas group there is nothing to fade, so the hide is instant whatever was asked.
    if (instant || !group) {
        if (group) group->SetAlpha(0);
        GetSceneObject().SetActive(false);
        return;
    }
    // The view may be destroyed during the fade, so the callback tests a handle and does not use
    // `this`.
    Engine::Handle<LevelingView> self(this);
    _fade = FadeGroup(*group, 0, HIDE_FADE, Engine::Ease::InSine, [self] {
        if (self) self->GetSceneObject().SetActive(false);
    });
}

void LevelingView::SetLeague(const std::string& icon, int rank) {
    if (leagueIcon) leagueIcon->SetSprite(icon);
    if (rankText) rankText->SetText(Engine::Format(RANK_FORMAT, rank));
}

void LevelingView::ShowTutorial() {
    auto* health = ButtonOf(btnUpgradeHealth);
    // The tutorial ends with the health purchase. When the wallet cannot pay it (or the track is
    // full) that purchase can never be made, and a hidden Fight would hold the player on this
    // screen for good: then there is no tutorial.
    if (!health || !health->Interactable()) return;
    _tutorialDone = false;
    // An id of 0 means not subscribed yet; calling ShowTutorial again keeps the first subscription
    // and does not add another.
    if (!_onTutorial) _onTutorial = health->Clicked.Subscribe([this] { TutorialComplete(); });
    // With kick and punch disabled and Fight hidden, the health offer is the only one of the four
    // buttons left to press.
    if (auto* b = ButtonOf(btnUpgradeKick)) b->SetInteractable(false);
    if (auto* b = ButtonOf(btnUpgradePunch)) b->SetInteractable(false);
    if (btnFight) btnFight->GetSceneObject().SetActive(false);
    Engine::Handle<LevelingView> self(this);
    Hoxmire::HoxDelayed::Call(HAND_DELAY, [self] {
        // A purchase within the delay has ended the tutorial: no hand to pulse for ever.
        if (self && !self->_tutorialDone) self->ShowHand();
    });
}

void LevelingView::ShowHand() {
    Engine::SceneObject* hand = tutorialHand.Get();
    Engine::SceneObject* caption = tutorialText.Get();
    UpgradeButton* health = btnUpgradeHealth.Get();
    // All three are checked before anything is switched on, so the hand and the caption appear
    // together or not at all.
    if (!hand || !caption || !health) return;
    hand->SetActive(true);
    caption->SetActive(true);
    // Read before the caption is moved, since the last step below puts it back under this parent.
    Engine::Transform* captionParent = caption->GetTransform().Parent();
    hand->GetTransform().SetParent(&health->GetTransform(), false);
    hand->GetTransform().SetLocalPosition({120, -120, 0});
    // Grows to 1.2 in 0.5 s and returns in another 0.5 s, without end; TutorialComplete has to
    // kill it.
    Engine::Tween::Scale(hand->GetTransform(), 1.2f, 0.5f).SetEase(Engine::Ease::InSine).SetLoops(-1, Engine::LoopType::Yoyo);
    // The caption goes under the health button just to take a place measured from it, then returns
    // to its own parent; the `true` in the last call keeps that place, while `false` here lets the
    // local position count from the button.
    caption->GetTransform().SetParent(&health->GetTransform(), false);
    caption->GetTransform().SetLocalPosition({160, 120, 0});
    caption->GetTransform().SetParent(captionParent, true);
}

void LevelingView::TutorialComplete() {
    // Stops a ShowHand still waiting in its delay, which would otherwise start the endless pulse
    // after the purchase.
    _tutorialDone = true;
    if (btnFight) btnFight->GetSceneObject().SetActive(true);
    if (Engine::SceneObject* hand = tutorialHand.Get()) {
        // The endless pulse drives the same scale, so it must be gone before the shrink to 0
        // starts.
        Engine::TweenEngine::Kill(&hand->GetTransform());
        Engine::Tween::Scale(hand->GetTransform(), 0.0f, SHRINK).SetEase(Engine::Ease::InBack);
    }
    if (Engine::SceneObject* caption = tutorialText.Get()) {
        Engine::TweenEngine::Kill(&caption->GetTransform());
        Engine::Tween::Scale(caption->GetTransform(), 0.0f, SHRINK).SetDelay(CAPTION_DELAY).SetEase(Engine::Ease::InBack);
    }
}

}  // namespace Scorvale::Screens
