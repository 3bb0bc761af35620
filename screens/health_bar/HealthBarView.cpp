/*
 * Keeps the bars in a list whose positions are the indexes callers hold, and fades the layer that
 * contains them. RequestBar reuses a switched-off bar before it builds one from the template, and
 * ReleaseBar only switches a bar off, so the list never shrinks and an index keeps meaning the
 * same bar. UpdateBar is the per-frame path and writes only what has changed.
 */
#include "screens/health_bar/HealthBarView.h"

#include "framework/debug/HoxDebug.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Transform.h"
#include "platform/math/SameBits.h"
#include "platform/motion/Tween.h"
#include "platform/motion/Tweener.h"

namespace Scorvale::Screens {

void HealthBarView::ShowLayer() {
    SetActive(true);
    // A hide still running would go on lowering the alpha and then switch the layer off, so it is
    // stopped first.
    _tweenAlpha.Kill();
    SetAlpha(0);
    // The lambdas hold a handle and test it, because the tween may call them after the view is
    // gone.
    Engine::Handle<HealthBarView> self(this);
    _tweenAlpha = Engine::Tween::Fade(
        *this, [self] { return self ? self->Alpha() : 0.0f; }, [self](float a) { if (self) self->SetAlpha(a); }, 1.0f,
        FADE_DURATION);
}

void HealthBarView::HideLayer() {
    _tweenAlpha.Kill();
    Engine::Handle<HealthBarView> self(this);
    // The fade starts from the current alpha, so hiding a half-shown layer does not flash it to
    // full first.
    Engine::Tween& fade = Engine::Tween::Fade(
        *this, [self] { return self ? self->Alpha() : 0.0f; }, [self](float a) { if (self) self->SetAlpha(a); }, 0.0f,
        FADE_DURATION);
    fade.OnComplete([self] {
        if (self) self->SetActive(false);
    });
    _tweenAlpha = fade;
}

HealthBarItem* HealthBarView::Bar(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _healthBars.size()) return nullptr;
    return _healthBars[static_cast<std::size_t>(index)].Get();
}

int HealthBarView::RequestBar(HealthBarKind kind) {
    for (std::size_t i = 0; i < _healthBars.size(); ++i) {
        HealthBarItem* bar = _healthBars[i].Get();
        // Being switched off is what marks a bar as free. ActiveSelf reads the bar's own switch,
        // so bars in use are not taken for free while the whole layer is hidden. An entry whose
        // bar is gone is skipped but keeps its place.
        if (!bar || bar->GetSceneObject().ActiveSelf()) continue;
        bar->SetActive(true);
        bar->SetFlag(Flags::None);
        bar->SetPlayerName("");
        bar->SetKind(kind);
        return static_cast<int>(i);
    }
    auto original = Engine::Resources::LoadTemplate(healthBarItemTemplate);
    if (!original) {
        Hoxmire::HoxDebug::Error("The health-bar view has no bar template at `" + healthBarItemTemplate + "`",
                                 "[HealthBarView]");
        return -1;
    }
    Engine::Transform* parent = container ? &container->GetTransform() : &GetTransform();
    Engine::SceneObject* copy = Engine::Instantiate(*original, parent);
    auto* bar = copy ? copy->GetComponent<HealthBarItem>() : nullptr;
    if (!bar) {
        // A copy without the component would stay in the scene with nothing tracking it.
        if (copy) Engine::Destroy(copy);
        Hoxmire::HoxDebug::Error("The health-bar template has no HealthBarItem", "[HealthBarView]");
        return -1;
    }
    _healthBars.emplace_back(bar);
    bar->SetKind(kind);
    bar->SetPlayerName("");
    bar->SetFlag(Flags::None);
    return static_cast<int>(_healthBars.size()) - 1;
}

void HealthBarView::ReleaseBar(int index) {
    if (HealthBarItem* bar = Bar(index)) {
        bar->SetActive(false);
        bar->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void HealthBarView::ReleaseAllBars() {
    for (std::size_t i = 0; i < _healthBars.size(); ++i) ReleaseBar(static_cast<int>(i));
}

void HealthBarView::UpdateBar(int index, float value, Engine::Vector3 position) {
    HealthBarItem* bar = Bar(index);
    if (!bar) return;
    // Fed every frame, mostly with what it already shows: an equal write is left out, so a bar at
    // rest leaves its transform untouched.
    if (!Engine::SameBits(bar->Position(), position)) bar->SetPosition(position);
    // SetValue restarts the trail's clock, so passing an equal value every frame would keep the
    // trail from ever running its course.
    if (value != bar->Value()) bar->SetValue(value);
    // With the flag clear every bar shows, whatever alpha it was left at while it was set.
    const float alpha = hideThenFull && !(value < 1) ? 0.0f : 1.0f;
    if (!Engine::SameBits(bar->Alpha(), alpha)) bar->SetAlpha(alpha);
}

void HealthBarView::SetValue(int index, float value) {
    if (HealthBarItem* bar = Bar(index); bar && value != bar->Value()) bar->SetValue(value);
}

}  // namespace Scorvale::Screens
