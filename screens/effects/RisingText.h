#pragma once
// Elvornet's animated text: once, when enabled with animateText set, every visible character of
// the engine-UI text beside it rises 30 units together over a second. (The looping waves of the
// matchmaking screen are Screens::AnimatedText.)
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"

namespace Elvornet {

class AnimatedText : public Engine::Component {
public:
    bool animateText = false;

    // Starts the rise from each character's current offset; spaces and line breaks stay.
    void StartAnimate();

    static void DescribeFields(Engine::FieldTable<AnimatedText>& t) { t.Field("animateText", &AnimatedText::animateText); }

protected:
    void OnEnable() override {
        if (animateText) StartAnimate();
    }
};

}  // namespace Elvornet
