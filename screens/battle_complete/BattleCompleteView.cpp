/*
 * Drives the battle-complete screen with tweens: a fade of the whole canvas group, a skin icon and
 * percentage that run up together, and two rank labels that slide as a pair while the league icon
 * changes on a promotion. Show and Hide are guarded by the active flag and hold the button
 * subscriptions between them. The setters fill in the content and start its animations at once,
 * whether or not the view is shown. Each running tween is kept in its own handle, so that a new
 * one can stop the old.
 */
#include "screens/battle_complete/BattleCompleteView.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "framework/delayed/HoxDelayed.h"
#include "framework/math/HoxRandom.h"
#include "platform/math/Mathf.h"
#include "platform/motion/Tween.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/canvas/RectTransform.h"
#include "screens/common/CanvasFade.h"
#include "utilities/settings/ServiceLookup.h"

namespace Scorvale::Screens {

namespace {
constexpr float FADE = 0.25f;
constexpr float FILL_TIME = 0.5f;
// Seconds before Cancel appears under a completed skin; until then Ok is the only button offered.
constexpr float CANCEL_DELAY = 1;
constexpr float ICON_TIME = 0.2f;
}  // namespace

void BattleCompleteView::DescribeFields(Engine::FieldTable<BattleCompleteView>& t) {
    t.Field("rankMoveDistance", &BattleCompleteView::rankMoveDistance)
        .Field("rankMoveEase", &BattleCompleteView::rankMoveEase)
        .Field("rankMoveDuration", &BattleCompleteView::rankMoveDuration)
        .Field("rankMoveDelay", &BattleCompleteView::rankMoveDelay)
        .Field("btnOk", &BattleCompleteView::btnOk)
        .Field("btnOkText", &BattleCompleteView::btnOkText)
        .Field("btnCancel", &BattleCompleteView::btnCancel)
        .Field("skinImage", &BattleCompleteView::skinImage)
        .Field("skinImageBack", &BattleCompleteView::skinImageBack)
        .Field("skinProgressText", &BattleCompleteView::skinProgressText)
        .Field("comeBackText", &BattleCompleteView::comeBackText)
        .Field("rankImage", &BattleCompleteView::rankImage)
        .Field("rankText", &BattleCompleteView::rankText)
        .Field("rank2Text", &BattleCompleteView::rank2Text)
        .Field("newRankEffect", &BattleCompleteView::newRankEffect)
        .Field("betterText", &BattleCompleteView::betterText);
}

// The view counts as active from the start, because Hide returns early on an inactive one: the
// controller's first instant Hide must get through to switch the object off.
void BattleCompleteView::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    _active = true;
}

// Accepts null, so the callers can pass the content of an unset handle without checking it first.
void BattleCompleteView::ShowObject(Engine::Component* c, bool shown) const {
    if (c) c->GetSceneObject().SetActive(shown);
}

void BattleCompleteView::Show() {
    if (_active) return;
    if (!_isHasHandlers) {
        _isHasHandlers = true;
        if (btnOk) _onOk = btnOk->Clicked.Subscribe([this] { EventOk(); });
        if (btnCancel) _onCancel = btnCancel->Clicked.Subscribe([this] { EventCancel(); });
    }
    _active = true;
    // A promotion in an earlier showing leaves the effect switched on, so each showing starts with
    // it off.
    if (Engine::SceneObject* effect = newRankEffect.Get()) effect->SetActive(false);
    // The fade-out of a recent Hide may still be running; left alive, it would pull the alpha down
    // and switch the object off under the new showing.
    _fade.Kill();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group) group->SetAlpha(0);
    GetSceneObject().SetActive(true);
    if (group) _fade = FadeGroup(*group, 1, FADE, Engine::Ease::Linear);
    // The percentage is drawn at random for each showing and does not depend on the player's
    // results.
    if (betterText) betterText->SetText(Engine::Format(BETTER_FORMAT, Hoxmire::HoxRandom::Range(50, 68)));
}

void BattleCompleteView::Hide(bool instant) {
    if (!_active) return;
    if (_isHasHandlers) {
        _isHasHandlers = false;
        if (btnOk) btnOk->Clicked.Unsubscribe(_onOk);
        if (btnCancel) btnCancel->Clicked.Unsubscribe(_onCancel);
    }
    _active = false;
    // Counted here and not in Show, so SetSkin may run shortly before or after Show and still
    // belong to the same showing.
    ++_showing;
    _fade.Kill();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // Without a canvas group there is nothing to fade, so the object goes off immediately, as for
    // an instant hide.
    if (instant || !group) {
        GetSceneObject().SetActive(false);
        return;
    }
    // The fade may outlive the view, so its callback holds a handle and checks it instead of using
    // a bare this.
    Engine::Handle<BattleCompleteView> self(this);
    _fade = FadeGroup(*group, 0, FADE, Engine::Ease::Linear, [self] {
        if (self) self->GetSceneObject().SetActive(false);
    });
}

// A null sprite selects the come-back layout and ignores both values. Each branch sets the
// visibility of the icons and of both texts, so the view can change from one layout to the other
// between showings.
BattleCompleteView& BattleCompleteView::SetSkin(const std::string* skinSprite, float value, float prevValue) {
    if (skinSprite) {
        ShowObject(skinProgressText.Get(), true);
        ShowObject(comeBackText.Get(), false);
        for (Engine::UIImage* image : {skinImage.Get(), skinImageBack.Get()}) {
            if (!image) continue;
            ShowObject(image, true);
            image->SetSprite(*skinSprite);
        }
        return SetSkinProgress(value, prevValue);
    }
    ShowObject(skinImage.Get(), false);
    ShowObject(skinImageBack.Get(), false);
    ShowObject(skinProgressText.Get(), false);
    ShowObject(comeBackText.Get(), true);
    ShowObject(btnOk.Get(), true);
    ShowObject(btnCancel.Get(), false);
    if (btnOkText) btnOkText->SetText("Ok");
    return *this;
}

// Animates the icon and the percentage from prevValue to value over the same half second, and
// picks the buttons by whether value reaches 1. For 0.4 to 0.7 the text runs from 40% to 70% and
// Ok stays alone; for 0.7 to 1 the button reads "Wear" and Cancel follows a second later.
BattleCompleteView& BattleCompleteView::SetSkinProgress(float value, float prevValue) {
    if (Engine::UIImage* image = skinImage.Get()) {
        _fill.Kill();
        // Put in place before the tween is made, since the tween reads its starting value from the
        // image.
        image->SetFillAmount(prevValue);
        Engine::Handle<Engine::UIImage> handle(image);
        _fill = Engine::Tween::To<float>([handle] { return handle ? handle->FillAmount() : 0.0f; },
                                         [handle](float f) {
                                             if (handle) handle->SetFillAmount(f);
                                         },
                                         value, FILL_TIME)
                    .SetEase(Engine::Ease::InCirc)
                    .SetTarget(&image->GetTransform());
    }
    const bool complete = value >= 1;
    if (btnOkText) btnOkText->SetText(complete ? "Wear" : "Ok");
    ShowObject(btnCancel.Get(), false);
    if (complete) {
        Engine::Handle<BattleCompleteView> self(this);
        Hoxmire::HoxDelayed::Call(CANCEL_DELAY, [self, showing = _showing] {
            // Two checks: the view must still exist, and no Hide may have happened since the call
            // was scheduled. Otherwise a late call could bring up Cancel in the next showing,
            // whose skin may be incomplete.
            if (self && self->_showing == showing) self->ShowObject(self->btnCancel.Get(), true);
        });
    }
    if (Engine::UIText* text = skinProgressText.Get()) {
        _count.Kill();
        const int from = Engine::Mathf::RoundToInt(prevValue * 100), to = Engine::Mathf::RoundToInt(value * 100);
        text->SetText(Engine::Format("{0}%", from));
        Engine::Handle<Engine::UIText> handle(text);
        // The running number lives outside the label, as text cannot be read back as a value.
        // Getter and setter share it, and it stays valid for as long as either lambda does.
        auto shown = std::make_shared<int>(from);
        _count = Engine::Tween::To<float>([shown] { return static_cast<float>(*shown); },
                                          [handle, shown](float v) {
                                              *shown = static_cast<int>(std::lround(v));
                                              if (handle) handle->SetText(Engine::Format("{0}%", *shown));
                                          },
                                          static_cast<float>(to), FILL_TIME)
                     .SetTarget(&text->GetTransform());
    }
    return *this;
}

// Both labels move up by rankMoveDistance: the old rank leaves its place and the new one arrives
// there. On a promotion the icon starts as the old league's and is swapped halfway through its own
// scale animation.
BattleCompleteView& BattleCompleteView::SetRank(const std::string& leagueIcon, const std::string& leagueOldIcon, int rank,
                                                int oldRank) {
    if (rank2Text) rank2Text->SetText(Engine::Format(RANK_FORMAT, rank));
    if (rankText) rankText->SetText(Engine::Format(RANK_FORMAT, oldRank));
    auto* oldRect = rankText ? rankText->GetComponent<Engine::RectTransform>() : nullptr;
    auto* newRect = rank2Text ? rank2Text->GetComponent<Engine::RectTransform>() : nullptr;
    // Stopped before the positions are reset, because a slide still running would overwrite them.
    _rankMove.Kill();
    _rank2Move.Kill();
    // The move is relative, so the same lambda serves both labels wherever they start. Only y is
    // driven; x is read again at each step and kept.
    auto slide = [this](Engine::RectTransform* rect) -> Engine::TweenHandle {
        Engine::Handle<Engine::RectTransform> handle(rect);
        return Engine::Tween::To<float>([handle] { return handle ? handle->AnchoredPosition().y : 0.0f; },
                                        [handle](float y) {
                                            if (handle) handle->SetAnchoredPosition({handle->AnchoredPosition().x, y});
                                        },
                                        rankMoveDistance, rankMoveDuration)
            .SetRelative()
            .SetDelay(rankMoveDelay)
            .SetEase(rankMoveEase)
            .SetTarget(&rect->GetTransform());
    };
    if (oldRect) {
        oldRect->SetAnchoredPosition({0, 0});
        _rankMove = slide(oldRect);
    }
    if (newRect) {
        const Engine::Vector2 o = oldRect ? oldRect->AnchoredPosition() : Engine::Vector2{};
        // With the default distance of 200 the old label goes from 0 to 200, and the new one
        // starts at -200 and ends at 0, exactly where the old one stood.
        newRect->SetAnchoredPosition({o.x, o.y - rankMoveDistance});
        _rank2Move = slide(newRect);
    }
    Engine::UIImage* image = rankImage.Get();
    if (!image) return *this;
    image->SetSprite(leagueOldIcon);
    // No promotion: the old icon is also the current one, so it stays as it is and no effect
    // plays.
    if (leagueIcon == leagueOldIcon) return *this;
    Engine::Transform& t = image->GetTransform();
    // Remembered before shrinking, since by the time of the swap the icon's own scale is zero and
    // could not tell how far to grow back.
    const Engine::Vector3 scale = t.LocalScale();
    Engine::Handle<BattleCompleteView> self(this);
    Engine::Handle<Engine::UIImage> handle(image);
    _icon.Kill();
    _icon = Engine::Tween::Scale(t, Engine::Vector3{0, 0, 0}, ICON_TIME)
                .SetDelay(rankMoveDuration)
                .SetEase(Engine::Ease::InCirc)
                .OnComplete([self, handle, leagueIcon, scale] {
                    // The sprite changes while the icon is scaled to nothing, so the switch itself
                    // is not seen; sound and effect start at the same moment. With the default
                    // timings this comes 1.5 seconds after the call, 1.3 of delay plus 0.2 of
                    // shrinking, while the labels are still sliding.
                    if (!self || !handle) return;
                    if (auto sounds = Utilities::ResolveOptional<Ruvo::SoundManager>()) sounds->PlayAudioClip("new_rank", 1);
                    if (Engine::SceneObject* effect = self->newRankEffect.Get()) effect->SetActive(true);
                    handle->SetSprite(leagueIcon);
                    self->_icon = Engine::Tween::Scale(handle->GetTransform(), scale, ICON_TIME).SetEase(Engine::Ease::OutCirc);
                });
    return *this;
}

}  // namespace Scorvale::Screens
