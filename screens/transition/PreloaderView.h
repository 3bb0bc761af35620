#pragma once
// A ring of dots that light up one after another, going round against their order of creation:
// a busy indicator on the transition cover. Built on its first frame from a dot template (a
// sprite), `count` dots on a circle of `radius`; each lit dot fades from alpha 1.1 to 0.1 over
// fadeTime / fadeSpeed seconds, and a new dot lights every fadeTime / 2 seconds (scaled time).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "screens/common/UIElement.h"

namespace Engine {
class UISprite;
}

namespace Scorvale::Screens {

class PreloaderView : public UIElement {
public:
    struct LoaderItem {
        Engine::Handle<Engine::UISprite> sprite;
        float time = 0;
    };

    std::string dotTemplate;  // view template of one dot, carrying a sprite
    float radius = 100;
    std::int32_t count = 8;
    float fadeTime = 0.25f;
    float fadeSpeed = 0.25f;

    // Switches on; with animation fades in over 0.25 s (out-sine), else alpha 1 at once.
    void Show(bool animate = true);
    // With animation fades out over 0.25 s (in-sine) and then switches off; else off at once.
    void Hide(bool animate = true);

    [[nodiscard]] const std::vector<LoaderItem>& Items() const { return _items; }
    [[nodiscard]] int NextIndex() const { return _nextIndex; }

    static void DescribeFields(Engine::FieldTable<PreloaderView>& t) {
        t.Base<UIElement>()
            .Field("dotTemplate", &PreloaderView::dotTemplate)
            .Field("radius", &PreloaderView::radius)
            .Field("count", &PreloaderView::count)
            .Field("fadeTime", &PreloaderView::fadeTime)
            .Field("fadeSpeed", &PreloaderView::fadeSpeed);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Build();

    std::vector<LoaderItem> _items;
    std::int32_t _nextIndex = 0;
    float _interval = 0;
    bool _isInit = false;
    Engine::TweenHandle _tweenAlpha;
};

}  // namespace Scorvale::Screens
