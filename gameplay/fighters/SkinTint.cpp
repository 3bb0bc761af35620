/*
 * Paints one colour onto the listed renderers, skipping empty handles.
 */
#include "gameplay/fighters/SkinTint.h"

namespace Scorvale {

void SkinTint::Apply() {
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetColor(color);
}

}  // namespace Scorvale
