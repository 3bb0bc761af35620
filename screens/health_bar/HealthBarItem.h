#pragma once
// One health bar: a background, the fill (the current value, at once) and a lighter trail (the
// value before the last hit, following over fillDuration along fillCurve), a name and an
// optional flag. The player's bar blinks through blinkColors while it is below
// activateBlinkPercent of its maximum.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UISprite.h"
#include "screens/common/Flags.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

enum class HealthBarKind : int { Player = 0, Enemy = 1, MissionTarget = 2 };

struct VisualItem {
    HealthBarKind kind = HealthBarKind::Player;
    Engine::Color spriteColor = Engine::Color::White();

    static void DescribeFields(Engine::FieldTable<VisualItem>& t) {
        t.Field("kind", &VisualItem::kind).Field("spriteColor", &VisualItem::spriteColor);
    }
};

class HealthBarItem : public UIElement {
public:
    std::int32_t offset = 16;
    float width = 168;
    Engine::Handle<Engine::UISprite> background;
    Engine::Handle<Engine::UISprite> fill;
    Engine::Handle<Engine::UISprite> previousFill;
    float fillDuration = 0.25f;
    Engine::AnimationCurve fillCurve;
    float activateBlinkPercent = 0.2f;
    float blinkInterval = 0.25f;
    Engine::Color defaultColor = Engine::Color::White();
    std::vector<Engine::Color> blinkColors;
    Engine::Handle<Engine::UISprite> flagSprite;
    Engine::Handle<Engine::UILabel> playerName;
    std::int32_t nameOffset = 30;
    std::vector<VisualItem> visuals;

    [[nodiscard]] Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 position);
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    [[nodiscard]] float Value() const { return _value; }
    // Jumps to the value, trail included.
    void SetValueImmediate(float value);
    // Sets the fill at once and starts the trail towards it.
    void SetValue(float aValue);
    [[nodiscard]] float VisualValue() const { return _visualValue; }
    [[nodiscard]] HealthBarKind Kind() const { return _kind; }
    void SetKind(HealthBarKind kind);
    void SetFlag(Flags flag);
    void SetPlayerName(const std::string& text);
    [[nodiscard]] bool IsBlinking() const { return _isBlink; }

    static void DescribeFields(Engine::FieldTable<HealthBarItem>& t);

protected:
    void Update() override;

private:
    void UpdateVisual();
    [[nodiscard]] int FillWidth(float value) const;

    HealthBarKind _kind = HealthBarKind::Player;
    float _value = 1, _visualValue = 1, _prevValue = 1, _maxValue = 1;
    float _time = 0;
    bool _isAnimate = false;
    float _blinkInterval = 0;
    int _blinkIndex = 0;
    bool _isBlink = false;
};

}  // namespace Scorvale::Screens

template <>
struct Engine::EnumNames<Scorvale::Screens::HealthBarKind> {
    static std::vector<std::pair<Scorvale::Screens::HealthBarKind, std::string_view>> Table() {
        using K = Scorvale::Screens::HealthBarKind;
        return {{K::Player, "Player"}, {K::Enemy, "Enemy"}, {K::MissionTarget, "MissionTarget"}};
    }
};
