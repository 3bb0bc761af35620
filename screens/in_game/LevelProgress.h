#pragma once
// The HUD's level-progress widget: the current and next level numbers, a filled bar and a marker
// that rides along it. The flow writes the numbers; this game shows neither the widget nor its
// progress, but both work.
#include <cstdint>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "screens/common/UIElement.h"

namespace Engine {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace Engine

namespace Scorvale::Screens {

class LevelProgress : public UIElement {
public:
    Engine::Handle<Engine::UIWidget> container;
    Engine::Handle<Engine::UILabel> currentLevel;
    Engine::Handle<Engine::UILabel> nextLevel;
    Engine::Handle<Engine::UISprite> fill;
    Engine::Handle<Engine::UISprite> roller;
    float fillOffset = 0.125f;
    float rollerStartPosition = -198;
    float rollerEndPosition = 198;

    [[nodiscard]] std::int32_t CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(std::int32_t level);
    [[nodiscard]] std::int32_t NextLevel() const { return _nextLevel; }
    void SetNextLevel(std::int32_t level);
    // Without animation.
    [[nodiscard]] float Progress() const { return _progress; }
    void SetProgressNow(float value);
    // Animated: the shown progress moves 4 x frame time of the way each frame, snapping within 0.01.
    void SetProgress(float value);
    [[nodiscard]] float DisplayProgress() const { return _displayProgress; }

    void Show(bool visible);

    static void DescribeFields(Engine::FieldTable<LevelProgress>& t) {
        t.Base<UIElement>()
            .Field("container", &LevelProgress::container)
            .Field("currentLevel", &LevelProgress::currentLevel)
            .Field("nextLevel", &LevelProgress::nextLevel)
            .Field("fill", &LevelProgress::fill)
            .Field("roller", &LevelProgress::roller)
            .Field("fillOffset", &LevelProgress::fillOffset)
            .Field("rollerStartPosition", &LevelProgress::rollerStartPosition)
            .Field("rollerEndPosition", &LevelProgress::rollerEndPosition);
    }

protected:
    void Update() override;

private:
    void UpdateVisual();

    float _progress = 0;
    float _displayProgress = 0;
    bool _isAnimate = false;
    std::int32_t _currentLevel = 0;
    std::int32_t _nextLevel = 0;
    Engine::TweenHandle _tweenPosition;
    Engine::TweenHandle _tweenAlpha;
};

}  // namespace Scorvale::Screens
