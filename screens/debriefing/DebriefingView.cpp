/*
 * Drives the popup's button events and its counting reward number. SetRewardValue only stores a
 * target and raises a flag; Update then moves the displayed number towards it and clears the flag
 * on arrival. RewardValue reports the target, so callers get the full amount even while the label
 * is still counting.
 */
#include "screens/debriefing/DebriefingView.h"

#include <algorithm>
#include <cmath>

#include "framework/math/HoxMath.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/text/Culture.h"
#include "platform/text/TextFormat.h"

namespace Scorvale::Screens {

namespace {
constexpr float SNAP = 0.1f;
constexpr float PACE = 4;  // x the fixed step: a fixed fraction of the way per frame
}  // namespace

DebriefingView& DebriefingView::Show() {
    if (_handlers.Begin()) {
        _handlers.Add(btnClaim.Get(), [this] { RaiseIfHeard(EventClaim); });
        _handlers.Add(btnNoThanks.Get(), [this] { RaiseIfHeard(EventNoThanks); });
    }
    ResetButton(btnClaim.Get(), _tweenClaim);
    PlayShow();
    return *this;
}

DebriefingView& DebriefingView::Hide() {
    // Removed before the closing animation starts, so presses during it raise no event.
    _handlers.RemoveAll();
    PlayHide();
    return *this;
}

void DebriefingView::SetLevelValue(std::int32_t level) {
    _levelValue = level;
    if (lblLevel) lblLevel->SetText(Engine::Format("level {0}", level));
}

std::int32_t DebriefingView::RewardValue() const { return Engine::Mathf::RoundToInt(_rewardValue); }

void DebriefingView::SetRewardValue(std::int32_t value) {
    _rewardValue = static_cast<float>(std::max(value, 0));
    _isAnimate = true;
}

void DebriefingView::ShowReward() {
    if (lblReward) lblReward->SetText(Engine::FormatNumber(_displayRewardValue, "0", Engine::Culture::Current()));
}

void DebriefingView::Update() {
    if (!_isAnimate) return;
    // Covers a fixed share of the remaining gap: with a step of 0.02 that is 0.08, so 0 towards
    // 100 goes to 8, then 15.36. The steps keep shrinking, so the SNAP test is what ends the
    // count.
    _displayRewardValue = Hoxmire::HoxMath::Lerp(_displayRewardValue, _rewardValue, PACE * Engine::Time::FixedDeltaTime());
    if (std::abs(_displayRewardValue - _rewardValue) <= SNAP) {
        _displayRewardValue = _rewardValue;
        _isAnimate = false;
    }
    ShowReward();
}

Engine::Vector3 DebriefingView::GetCoinsIconPosition() const {
    Engine::Vector3 sum{};
    if (!coins) return sum;
    const Engine::Transform* t = &coins->GetTransform();
    const Engine::Transform* self = &GetTransform();
    // Adds local positions up to and including the view's own, which gives parent coordinates: an
    // icon at (10, 20) in a panel at (0, 100) in a view at (5, 0) yields (15, 120). This holds
    // only while nothing on the way is rotated or scaled.
    while (t) {
        sum = sum + t->LocalPosition();
        if (t == self) break;
        t = t->Parent();
    }
    return sum;
}

}  // namespace Scorvale::Screens
