/*
 * Keeps a target progress and a shown progress, and draws the bar and its marker from the shown
 * one. SetProgressNow moves both together and redraws at once, while SetProgress changes the
 * target alone and leaves Update to close the gap frame by frame.
 */
#include "screens/in_game/LevelProgress.h"

#include <cmath>
#include <string>

#include "framework/math/HoxMath.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UISprite.h"
#include "screens/in_game/BarSlide.h"

namespace Scorvale::Screens {

void LevelProgress::SetCurrentLevel(std::int32_t level) {
    _currentLevel = level;
    if (currentLevel) currentLevel->SetText(std::to_string(level));
}

void LevelProgress::SetNextLevel(std::int32_t level) {
    _nextLevel = level;
    if (nextLevel) nextLevel->SetText(std::to_string(level));
}

void LevelProgress::SetProgressNow(float value) {
    _progress = _displayProgress = value;
    _isAnimate = false;
    UpdateVisual();
}

void LevelProgress::SetProgress(float value) {
    _progress = value;
    _isAnimate = true;
}

void LevelProgress::Update() {
    if (!_isAnimate) return;
    _displayProgress = Hoxmire::HoxMath::Lerp(_displayProgress, _progress, Engine::Time::DeltaTime() * 4);
    // Each step covers a share of what is left, so the gap shrinks without quite closing; the snap
    // ends the animation.
    if (std::fabs(_displayProgress - _progress) <= 0.01f) {
        _displayProgress = _progress;
        _isAnimate = false;
    }
    UpdateVisual();
}

void LevelProgress::UpdateVisual() {
    // With fillOffset 0.125, progress 0.2 fills 0.125 + 0.2 x 0.75 = 0.275.
    if (fill) fill->SetFillAmount(Hoxmire::HoxMath::Remap(_displayProgress, 0, 1, fillOffset, 1 - fillOffset));
    if (roller) {
        // The two distances from zero add up to the full travel as long as the start is at or
        // below 0 and the end at or above it. At a quarter: (198 + 198) x 0.25 - 198 = -99.
        const float x = (std::fabs(rollerStartPosition) + std::fabs(rollerEndPosition)) * _displayProgress +
                        rollerStartPosition;
        roller->GetTransform().SetLocalPosition({x, 0, 0});
    }
}

void LevelProgress::Show(bool visible) {
    if (visible)
        BarSlide::In(*this, container.Get(), _tweenPosition, _tweenAlpha);
    else
        BarSlide::Out(*this, container.Get(), _tweenPosition, _tweenAlpha);
}

}  // namespace Scorvale::Screens
