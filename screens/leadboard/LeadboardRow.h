#pragma once
// One row of the leaderboard: flag, name, place and the climb and fall arrows. Pooled rows are
// reused for whichever data index scrolls into view; the player's climbing row is one more,
// outside the pool. The creation hook switches the row off until it is used.
#include <string>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UISprite.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class LeadboardRow : public UIElement {
public:
    Engine::Handle<Engine::UISprite> sprFlag;
    Engine::Handle<Engine::UILabel> lblName;
    Engine::Handle<Engine::UILabel> lblPlace;
    Engine::Handle<Engine::UISprite> sprUp;
    Engine::Handle<Engine::UISprite> sprDown;
    // The row's body and its two colours: a rival's, and the player's own.
    Engine::Handle<Engine::UISprite> sprBody;
    Engine::Color bodyColor = Engine::Color::White();
    Engine::Color highlightColor{1, 0.83f, 0.2f, 1};

    // The stamp of the last refresh that kept the row.
    [[nodiscard]] float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    // y without the list's scroll.
    [[nodiscard]] float Position() const { return _position; }
    void SetPosition(float position) { _position = position; }
    // The data index shown.
    [[nodiscard]] int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    // Taken from the pool; setting it also switches the row's object on or off.
    [[nodiscard]] bool IsUsed() const { return _isActive; }
    void SetIsUsed(bool used);
    [[nodiscard]] float Height();

    // y = Position + scroll; x and z stay.
    void SetScroll(float scroll);
    // On: the arrow switches on and fades to 1 in 0.25 s; off: it fades to 0 in 0.25 s and
    // switches off (OutSine both ways).
    void ShowUpIndicator(bool show);
    void ShowDownIndicator(bool show);
    // Both arrows off at once.
    void HideIndicators();

    void SetTexts(const std::string& name, const std::string& place, const std::string& flag);
    // The player's own row stands out in the highlight colour.
    void SetHighlight(bool highlight);
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Place() const;
    [[nodiscard]] std::string Flag() const;

    static void DescribeFields(Engine::FieldTable<LeadboardRow>& t) {
        t.Base<UIElement>()
            .Field("sprFlag", &LeadboardRow::sprFlag)
            .Field("lblName", &LeadboardRow::lblName)
            .Field("lblPlace", &LeadboardRow::lblPlace)
            .Field("sprUp", &LeadboardRow::sprUp)
            .Field("sprDown", &LeadboardRow::sprDown)
            .Field("sprBody", &LeadboardRow::sprBody)
            .Field("bodyColor", &LeadboardRow::bodyColor)
            .Field("highlightColor", &LeadboardRow::highlightColor);
    }

protected:
    void Awake() override;

private:
    static void ShowIndicator(Engine::UISprite* indicator, Engine::TweenHandle& tween, bool show);

    bool _isActive = false;
    float _time = 0;
    float _position = 0;
    int _index = -1;
    Engine::TweenHandle _tweenUpIndicator, _tweenDownIndicator;
};

}  // namespace Scorvale::Screens
