#pragma once
// The level-complete reward popup's view: the level text, the reward number counting towards
// its target, the multiplier needle, the coin icon the flying coins start from, Claim and
// No thanks. Its body comes in after 0.5 s and leaves 0.25 s before its dimmer and top bar.
#include <cstdint>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UISprite.h"
#include "screens/common/PopupView.h"
#include "screens/debriefing/RollerEnlarger.h"

namespace Scorvale::Screens {

class DebriefingView : public PopupView {
public:
    Engine::Event<> EventClaim;
    Engine::Event<> EventNoThanks;

    Engine::Handle<RollerEnlarger> roller;
    Engine::Handle<Engine::UISprite> coins;
    Engine::Handle<Engine::UILabel> lblReward;
    Engine::Handle<Engine::UILabel> lblLevel;
    Engine::Handle<UIButtonTrigger> btnClaim;
    Engine::Handle<UIButtonTrigger> btnNoThanks;

    DebriefingView& Show();
    DebriefingView& Hide();
    void ShowClaimButton(bool show) { FadeButton(btnClaim.Get(), _tweenClaim, show); }
    void ShowNoThanksButton(bool show) { FadeButton(btnNoThanks.Get(), _tweenNoThanks, show); }
    // The coin icon's place in the coordinates of the view's parent.
    [[nodiscard]] Engine::Vector3 GetCoinsIconPosition() const;

    [[nodiscard]] std::int32_t LevelValue() const { return _levelValue; }
    // Writes "level {0}".
    void SetLevelValue(std::int32_t level);
    // The target to the nearest integer (halves to even).
    [[nodiscard]] std::int32_t RewardValue() const;
    // The number counts towards max(value, 0).
    void SetRewardValue(std::int32_t value);
    [[nodiscard]] float DisplayRewardValue() const { return _displayRewardValue; }

    static void DescribeFields(Engine::FieldTable<DebriefingView>& t) {
        t.Base<PopupView>()
            .Field("roller", &DebriefingView::roller)
            .Field("coins", &DebriefingView::coins)
            .Field("lblReward", &DebriefingView::lblReward)
            .Field("lblLevel", &DebriefingView::lblLevel)
            .Field("btnClaim", &DebriefingView::btnClaim)
            .Field("btnNoThanks", &DebriefingView::btnNoThanks);
    }

protected:
    [[nodiscard]] PopupTimings Timings() const override { return {0.75f, 0.5f, 0.25f, false}; }
    void Update() override;

private:
    void ShowReward();

    Engine::TweenHandle _tweenNoThanks, _tweenClaim;
    float _rewardValue = 0;
    float _displayRewardValue = 0;
    bool _isAnimate = false;
    std::int32_t _levelValue = 0;
};

}  // namespace Scorvale::Screens
