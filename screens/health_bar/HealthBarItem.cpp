/*
 * Keeps two numbers for a bar, its value and the one the trail shows, and turns both into sprite
 * widths through FillWidth. The value setters redraw at once; SetValue also starts an animation
 * that Update carries on frame by frame. Blinking is decided when a value is set and only played
 * in Update, so the kind and the maximum belong in place before the value.
 */
#include "screens/health_bar/HealthBarItem.h"

#include <algorithm>
#include <cctype>

#include "framework/math/EnumNames.h"
#include "framework/math/HoxMath.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace Scorvale::Screens {

namespace {
constexpr float NAME_Y = 38;
}

void HealthBarItem::DescribeFields(Engine::FieldTable<HealthBarItem>& t) {
    t.Base<UIElement>()
        .Field("offset", &HealthBarItem::offset)
        .Field("width", &HealthBarItem::width)
        .Field("background", &HealthBarItem::background)
        .Field("fill", &HealthBarItem::fill)
        .Field("previousFill", &HealthBarItem::previousFill)
        .Field("fillDuration", &HealthBarItem::fillDuration)
        .Field("fillCurve", &HealthBarItem::fillCurve)
        .Field("activateBlinkPercent", &HealthBarItem::activateBlinkPercent)
        .Field("blinkInterval", &HealthBarItem::blinkInterval)
        .Field("defaultColor", &HealthBarItem::defaultColor)
        .Field("blinkColors", &HealthBarItem::blinkColors)
        .Field("flagSprite", &HealthBarItem::flagSprite)
        .Field("playerName", &HealthBarItem::playerName)
        .Field("nameOffset", &HealthBarItem::nameOffset)
        .Field("visuals", &HealthBarItem::visuals);
}

Engine::Vector3 HealthBarItem::Position() const { return GetTransform().LocalPosition(); }
void HealthBarItem::SetPosition(Engine::Vector3 position) { GetTransform().SetLocalPosition(position); }

void HealthBarItem::SetMaxValue(float value) {
    _maxValue = value;
    UpdateVisual();
}

void HealthBarItem::SetValueImmediate(float value) {
    _value = _visualValue = value;
    // activateBlinkPercent is a fraction and the test is strict: at the default 0.2 with a maximum
    // of 1, a value of 0.19 blinks and 0.2 does not.
    _isBlink = _kind == HealthBarKind::Player && value / _maxValue < activateBlinkPercent;
    UpdateVisual();
}

void HealthBarItem::SetValue(float aValue) {
    _isBlink = _kind == HealthBarKind::Player && aValue / _maxValue < activateBlinkPercent;
    // The trail starts from the previous target, not from where it stands: after 1 to 0.6, a
    // change to 0.4 runs it from 0.6 to 0.4.
    _prevValue = _value;
    _value = aValue;
    _isAnimate = true;
    _time = 0;
    UpdateVisual();
}

void HealthBarItem::SetKind(HealthBarKind kind) {
    _kind = kind;
    // The first entry of this kind wins; with no match the colours stay as they were.
    for (const VisualItem& v : visuals)
        if (v.kind == kind) {
            if (background) background->SetColor(defaultColor);
            if (fill) fill->SetColor(v.spriteColor);
            return;
        }
}

// The name shares its row with the flag: it sits at x 0 without one and moves to nameOffset when
// one is shown.
void HealthBarItem::SetFlag(Flags flag) {
    if (flag == Flags::None) {
        if (flagSprite) flagSprite->GetSceneObject().SetActive(false);
        if (playerName) playerName->GetTransform().SetLocalPosition({0, NAME_Y, 0});
        return;
    }
    if (playerName) playerName->GetTransform().SetLocalPosition({static_cast<float>(nameOffset), NAME_Y, 0});
    if (!flagSprite) return;
    flagSprite->GetSceneObject().SetActive(true);
    std::string code = Hoxmire::EnumToText(flag);
    // The unsigned char matters, as tolower is undefined for negative values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    flagSprite->SetSpriteName("lang_" + code);
}

void HealthBarItem::SetPlayerName(const std::string& text) {
    if (playerName) playerName->SetText(text);
}

// The offset is the width of an empty bar. With the defaults, half of the maximum gives 16 + 84 =
// 100 and a full bar 16 + 168 = 184. A maximum of 0 counts as empty, which avoids the division.
int HealthBarItem::FillWidth(float value) const {
    const float share = _maxValue != 0 ? value / _maxValue : 0;
    return offset + static_cast<int>(Engine::Mathf::RoundToEven(width * share));
}

void HealthBarItem::UpdateVisual() {
    if (fill) fill->SetWidth(FillWidth(_value));
    if (previousFill) previousFill->SetWidth(FillWidth(_visualValue));
    // This ends a blink: once the value is high enough again, the background loses its last blink
    // colour.
    if (!_isBlink && background) background->SetColor(defaultColor);
}

void HealthBarItem::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (_isAnimate) {
        _time += dt;
        // A duration of 0 or less finishes on the first frame instead of dividing by it.
        const float progress = fillDuration > 0 ? _time / fillDuration : 1.0f;
        _visualValue = Hoxmire::HoxMath::Lerp(_prevValue, _value, fillCurve.Evaluate(progress));
        if (_time >= fillDuration) _isAnimate = false;
        UpdateVisual();
    }
    // Without blink colours there is nothing to step through.
    if (_isBlink && !blinkColors.empty()) {
        // _blinkInterval is the time since the last colour step, blinkInterval the time between
        // steps.
        _blinkInterval += dt;
        if (_blinkInterval > blinkInterval) {
            // The index moves before it is used, so with two colours the first blink shows colour
            // 1, then 0, then 1.
            _blinkIndex = (_blinkIndex + 1) % static_cast<int>(blinkColors.size());
            if (background) background->SetColor(blinkColors[static_cast<std::size_t>(_blinkIndex)]);
            _blinkInterval = 0;
        }
    }
}

}  // namespace Scorvale::Screens
