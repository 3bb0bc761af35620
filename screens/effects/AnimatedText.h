#pragma once
// Looping per-character waves on an engine-UI text (the matchmaking screen's searching text):
// colour, scale and upward offset, each kind an endless chain of waves rippling from the first
// character to the last, the three kinds independently. Each character goes out to the kind's
// target and back over the kind's duration, `charDelay` later than the one before it; the next
// wave of a kind starts `loopDelay` after the last character of the previous one is back.
//
// StopAnimate (and disabling with autoStart) stops every wave and its wait and restores every
// character. The waves work on the text's own character effects, which exist from the moment the
// text does, so a stop before the component's first frame is safe.
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/motion/Ease.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/canvas/UIText.h"

namespace Scorvale::Screens {

class AnimatedText : public Engine::Component {
public:
    bool autoStart = false;
    float startDelay = 1;
    bool colorAnimation = true;
    float colorLoopDelay = 1;
    Engine::Color color{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
    float colorDuration = 0.5f;
    float colorCharDelay = 0.2f;
    Engine::Ease colorEase = Engine::Ease::InSine;
    bool scaleAnimation = true;
    float scaleLoopDelay = 1;
    float scaleValue = 1.1f;
    float scaleDuration = 0.5f;
    float scaleCharDelay = 0.2f;
    Engine::Ease scaleEase = Engine::Ease::InSine;
    bool offsetAnimation = true;
    float offsetLoopDelay = 1;
    float offsetValue = 30;
    float offsetDuration = 0.2f;
    float offsetCharDelay = 0.2f;
    Engine::Ease offsetEase = Engine::Ease::InSine;

    void StartAnimate();
    void StopAnimate();
    [[nodiscard]] bool IsAnimating() const { return _running; }

    static void DescribeFields(Engine::FieldTable<AnimatedText>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum Kind { Colour = 0, Scale = 1, Offset = 2 };
    void StartWave(Kind kind, float wait);
    [[nodiscard]] Engine::UIText* Text();

    Engine::Handle<Engine::UIText> _text;
    std::vector<Engine::TweenHandle> _waves[3];
    bool _running = false;
};

}  // namespace Scorvale::Screens
