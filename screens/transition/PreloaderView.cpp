/*
 * Keeps a countdown for each dot and turns it into that dot's alpha every frame. Build lays the
 * ring out once, from Start; Update then lowers the countdowns and refills the next one whenever
 * the shared interval runs out. Show and Hide fade the widget as a whole and leave the countdowns
 * alone.
 */
#include "screens/transition/PreloaderView.h"

#include <algorithm>
#include <cmath>

#include "framework/debug/HoxDebug.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/motion/Tween.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float FADE = 0.25f;
constexpr float DEGREES_TO_RADIANS = 3.14159265f / 180.0f;
}  // namespace

void PreloaderView::Start() { Build(); }

void PreloaderView::Build() {
    if (_isInit) return;
    // Set before the checks below, so a build that fails is not tried again.
    _isInit = true;
    _nextIndex = 0;
    _interval = fadeTime * 0.5f;
    if (count <= 0) return;
    auto original = Engine::Resources::LoadTemplate(dotTemplate);
    if (!original) {
        Hoxmire::HoxDebug::Error("The preloader has no dot template at `" + dotTemplate + "`", "[PreloaderView]");
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        Engine::SceneObject* dot = Engine::Instantiate(*original, &GetTransform());
        // The ring may end up shorter than count, which is why Update wraps by the size of _items.
        if (!dot) break;
        // With 8 dots, dot 1 sits at 45 degrees; on a radius of 100 that is about (70.7, 70.7).
        const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(count);
        const float a = angle * DEGREES_TO_RADIANS;
        dot->GetTransform().SetLocalEulerAngles({0, 0, angle});
        dot->GetTransform().SetLocalPosition({std::cos(a) * radius, std::sin(a) * radius, 0});
        LoaderItem item;
        item.sprite = Engine::Handle<Engine::UISprite>(dot->GetComponent<Engine::UISprite>());
        if (item.sprite) {
            // The start is already graded: a fadeTime of 0.25 gives 0.25, 0.125, 0.083 and so on.
            item.sprite->SetAlpha(fadeTime / static_cast<float>(i + 1));
            item.time = item.sprite->Alpha();
        }
        _items.push_back(item);
    }
}

void PreloaderView::Update() {
    if (!_isInit || _items.empty()) return;
    const float dt = Engine::Time::DeltaTime();
    for (LoaderItem& item : _items) {
        // With a fadeTime of 0.25, a countdown of 0.125 gives alpha 0.6.
        if (item.sprite) item.sprite->SetAlpha(item.time / fadeTime + 0.1f);
        item.time = std::max(0.0f, item.time - fadeSpeed * dt);
    }
    _interval -= dt;
    if (_interval < 0) {
        _interval = fadeTime * 0.5f;
        // Steps down and wraps: with 8 dots the first one lit is 7, then 6.
        _nextIndex = _nextIndex == 0 ? static_cast<std::int32_t>(_items.size()) - 1 : _nextIndex - 1;
        _items[static_cast<std::size_t>(_nextIndex)].time = fadeTime;
    }
}

void PreloaderView::Show(bool animate) {
    SetActive(true);
    Engine::UIWidget* widget = Widget();
    if (!widget) return;
    if (!animate) {
        widget->SetAlpha(1);
        return;
    }
    // A hide fade left running would switch the view off at its end, after this show.
    _tweenAlpha.Kill();
    _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0, 1, FADE).SetEase(Engine::Ease::OutSine);
}

void PreloaderView::Hide(bool animate) {
    Engine::UIWidget* widget = Widget();
    if (!animate || !widget) {
        SetActive(false);
        return;
    }
    _tweenAlpha.Kill();
    Engine::Handle<PreloaderView> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0, FADE).SetEase(Engine::Ease::InSine).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace Scorvale::Screens
