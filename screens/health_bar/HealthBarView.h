#pragma once
// The health-bar layer: a view stretched over the UI root holding a growing list of bars,
// addressed by index (a released bar stays in the list and is handed out again). While
// hideThenFull is set a full bar is transparent; the layer's first Show clears it for the run.
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/TweenHandle.h"
#include "screens/health_bar/HealthBarItem.h"

namespace Scorvale::Screens {

class HealthBarView : public UIElement {
public:
    static constexpr float FADE_DURATION = 0.25f;

    std::string healthBarItemTemplate;
    Engine::Handle<Engine::SceneObject> container;
    bool hideThenFull = true;

    // Fades the layer in from transparent (switching it on) or out (switching it off after).
    void ShowLayer();
    void HideLayer();

    int RequestBar(HealthBarKind kind);
    void ReleaseBar(int index);
    void ReleaseAllBars();
    // Null for an index outside the list.
    [[nodiscard]] HealthBarItem* Bar(int index) const;
    [[nodiscard]] std::size_t BarCount() const { return _healthBars.size(); }
    // Moves the bar and starts its change when the value differs; sets its alpha by the rule above.
    void UpdateBar(int index, float value, Engine::Vector3 position);
    // The animated change without moving the bar.
    void SetValue(int index, float value);

    static void DescribeFields(Engine::FieldTable<HealthBarView>& t) {
        t.Base<UIElement>()
            .Field("healthBarItemTemplate", &HealthBarView::healthBarItemTemplate)
            .Field("container", &HealthBarView::container);
    }

private:
    std::vector<Engine::Handle<HealthBarItem>> _healthBars;
    Engine::TweenHandle _tweenAlpha;
};

}  // namespace Scorvale::Screens
