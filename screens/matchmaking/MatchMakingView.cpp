/*
 * Plays the opponent search as a coroutine and shows its outcome through texts, colours, a pulse
 * and a sound. Show only opens the screen; StartMatchmaking must follow to run the search. The
 * coroutine leaves its result in _success and _failed, which decide what the button does. _search
 * holds the running routine, so IsSearching, Hide and a restart all depend on it being cleared at
 * the right moment.
 */
#include "screens/matchmaking/MatchMakingView.h"

#include "audio/SoundManager.h"
#include "framework/math/HoxRandom.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Tween.h"
#include "screens/common/CanvasFade.h"
#include "screens/common/ScreensHooks.h"
#include "utilities/settings/ServiceLookup.h"

namespace Scorvale::Screens {

namespace {
constexpr float FADE = 0.25f;
constexpr float PULSE_SCALE = 1.3f, PULSE_TIME = 0.2f;
// Seconds the error text stands alone before the button appears.
constexpr float FAIL_WAIT = 1;

// The sound service is optional; without it the search runs on silently.
void Play(const char* sound) {
    if (auto sounds = Utilities::ResolveOptional<Ruvo::SoundManager>()) sounds->PlayAudioClip(sound, 1);
}
void SetShown(Engine::Component* c, bool shown) {
    if (c) c->GetSceneObject().SetActive(shown);
}
}  // namespace

void MatchMakingView::DescribeFields(Engine::FieldTable<MatchMakingView>& t) {
    t.Field("findOpponentsText", &MatchMakingView::findOpponentsText)
        .Field("serverErrorText", &MatchMakingView::serverErrorText)
        .Field("opponentFoundText", &MatchMakingView::opponentFoundText)
        .Field("searchDuration", &MatchMakingView::searchDuration)
        .Field("errorChance", &MatchMakingView::errorChance)
        .Field("fightDelay", &MatchMakingView::fightDelay)
        .Field("searchColor", &MatchMakingView::searchColor)
        .Field("successColor", &MatchMakingView::successColor)
        .Field("failColor", &MatchMakingView::failColor)
        .Field("animatedText", &MatchMakingView::animatedText)
        .Field("button", &MatchMakingView::button)
        .Field("buttonText", &MatchMakingView::buttonText)
        .Field("matchmakingText", &MatchMakingView::matchmakingText)
        .Field("matchmakingCompleteText", &MatchMakingView::matchmakingCompleteText)
        .Field("leagueIcon", &MatchMakingView::leagueIcon)
        .Field("rankText", &MatchMakingView::rankText);
}

void MatchMakingView::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    // Must be true here, or the first Hide would return at its guard and leave the screen visible.
    _active = true;
}

void MatchMakingView::Show(bool instant) {
    if (_active) return;
    if (!_isHasHandlers && button) {
        _isHasHandlers = true;
        _onButton = button->Clicked.Subscribe([this] { ButtonHandler(); });
    }
    _active = true;
    // Show can arrive during the closing fade, whose callback would otherwise switch the reopened
    // screen off.
    _fade.Kill();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // Alpha drops to 0 before the object is switched on, so the screen does not flash at its old
    // opacity.
    if (group) group->SetAlpha(0);
    GetSceneObject().SetActive(true);
    if (!group) return;
    if (instant)
        group->SetAlpha(1);
    else
        _fade = FadeGroup(*group, 1, FADE, Engine::Ease::Linear);
}

void MatchMakingView::Hide(bool instant) {
    if (!_active) return;
    if (_isHasHandlers && button) {
        _isHasHandlers = false;
        button->Clicked.Unsubscribe(_onButton);
    }
    // Turns false at once, while the object itself stays on until the fade ends. A Show in between
    // is therefore accepted.
    _active = false;
    _fade.Kill();
    // Stopping the search keeps a hidden screen from reporting an opponent later.
    if (_search) StopRoutine(_search);
    _search = {};
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (instant || !group) {
        GetSceneObject().SetActive(false);
        return;
    }
    Engine::Handle<MatchMakingView> self(this);
    _fade = FadeGroup(*group, 0, FADE, Engine::Ease::Linear, [self] {
        if (self) self->GetSceneObject().SetActive(false);
    });
}

void MatchMakingView::SetLeague(const std::string& icon, const std::string& leagueName) {
    if (leagueIcon) leagueIcon->SetSprite(icon);
    if (rankText) rankText->SetText(leagueName + " League");
}

void MatchMakingView::StartMatchmaking() {
    // Both flags are cleared before the routine starts, so the button cannot act on the previous
    // result.
    _success = false;
    _failed = false;
    if (_search) StopRoutine(_search);
    _search = StartRoutine(Matchmaking());
}

void MatchMakingView::SetButton(bool visible, const char* caption) {
    if (buttonText) buttonText->SetText(caption);
    SetShown(button.Get(), visible);
}

// After a lost connection the button searches again; otherwise it reports the result.
void MatchMakingView::ButtonHandler() {
    // Here the click stays inside the view; listeners of EventClick are not told about a retry.
    if (_failed) {
        StartMatchmaking();
        return;
    }
    EventClick(_success);
}

Engine::Routine MatchMakingView::Matchmaking() {
    SetShown(matchmakingText.Get(), true);
    SetShown(matchmakingCompleteText.Get(), false);
    SetButton(false, CANCEL_TEXT);
    if (matchmakingText) {
        matchmakingText->SetText(findOpponentsText);
        matchmakingText->SetColor(searchColor);
    }
    if (animatedText) animatedText->StartAnimate();
    // The random time is a minimum: the loop below then waits frame by frame until the level has
    // spawned.
    co_await Engine::WaitForSeconds{Hoxmire::HoxRandom::Range(searchDuration.x, searchDuration.y)};
    while (!ScreensHooks::IsLevelSpawned()) co_await Engine::NextFrame{};
    // An errorChance of 0 or less skips the roll, so such a search cannot fail.
    const bool failed = errorChance > 0 && Hoxmire::HoxRandom::Range(0, 100) < errorChance;
    if (animatedText) animatedText->StopAnimate();
    SetShown(matchmakingText.Get(), false);
    SetShown(matchmakingCompleteText.Get(), true);
    if (Engine::UIText* done = matchmakingCompleteText.Get()) {
        Engine::Transform& t = done->GetTransform();
        // The size comes from the searching text, not from this one, whose scale a killed pulse
        // may have left enlarged. Two yoyo loops go up and back: 1 to 1.3 to 1 in 0.4 seconds.
        const float base = matchmakingText ? matchmakingText->GetTransform().LocalScale().x : 1.0f;
        _pulse.Kill();
        t.SetLocalScale({base, base, base});
        _pulse = Engine::Tween::Scale(t, PULSE_SCALE * base, PULSE_TIME).SetEase(Engine::Ease::InSine).SetLoops(2, Engine::LoopType::Yoyo);
    }
    if (failed) {
        if (matchmakingCompleteText) {
            matchmakingCompleteText->SetText(serverErrorText);
            matchmakingCompleteText->SetColor(failColor);
        }
        Play("matchmaking_fail");
        co_await Engine::WaitForSeconds{FAIL_WAIT};
        // Set only after the wait, together with the button. Until _search is cleared below,
        // IsSearching still reports true.
        _failed = true;
        SetButton(true, RETRY_TEXT);
        _search = {};
        co_return;
    }
    _success = true;
    if (matchmakingCompleteText) {
        matchmakingCompleteText->SetText(opponentFoundText);
        matchmakingCompleteText->SetColor(successColor);
    }
    Play("matchmaking_success");
    co_await Engine::WaitForSeconds{fightDelay};
    // Cleared before the event because a listener may call Hide, which would otherwise stop this
    // very routine while it is raising the event.
    _search = {};
    EventClick(true);
}

}  // namespace Scorvale::Screens
