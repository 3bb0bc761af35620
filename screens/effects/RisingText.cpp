/*
 * Starts one tween per visible character, all at the same moment, each adding its height to the
 * offset that character had at the start.
 */
#include "screens/effects/RisingText.h"

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Tween.h"
#include "platform/ui/canvas/UIText.h"

namespace Elvornet {

void AnimatedText::StartAnimate() {
    auto* text = GetSceneObject().GetComponent<Engine::UIText>();
    if (!text) return;
    Engine::Handle<Engine::UIText> handle(text);
    const auto& characters = text->Content().Characters();
    for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
        const std::string& c = characters[static_cast<std::size_t>(i)].text;
        // Skipped characters still advance i, so it stays the character's index in the text.
        if (c == " " || c == "\n" || c == "\t") continue;
        // Kept as the base of the rise: a character at (2, 5) ends at (2, 35).
        const Engine::Vector2 from = text->Content().CharacterOffset(i);
        Engine::Tween::To<float>(
            [] { return 0.0f; },
            [handle, i, from](float y) {
                if (handle) handle->Content().SetCharacterOffset(i, {from.x, from.y + y});
            },
            30.0f, 1.0f)
            .SetTarget(this);
    }
}

}  // namespace Elvornet
