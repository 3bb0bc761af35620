#pragma once
// The slide of the HUD's bars: in from 60 units above with a fade in (0.25 s, out-sine), out the
// same way back (in-sine) and switched off when the fade ends. Running slides are killed first.
#include <functional>

#include "platform/motion/TweenHandle.h"

namespace Engine {
class UIWidget;
}

namespace Scorvale::Screens {

class UIElement;

struct BarSlide {
    static constexpr float DURATION = 0.25f;
    static constexpr float OFFSET = 60;

    // The element is switched on first; its container (or, without one, its own widget) moves.
    static void In(UIElement& bar, Engine::UIWidget* container, Engine::TweenHandle& position,
                   Engine::TweenHandle& alpha);
    static void Out(UIElement& bar, Engine::UIWidget* container, Engine::TweenHandle& position,
                    Engine::TweenHandle& alpha);
};

}  // namespace Scorvale::Screens
