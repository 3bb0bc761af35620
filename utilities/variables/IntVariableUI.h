#pragma once
// Binders of an IntVariable to the screen. While enabled a binder follows the variable's
// OnValueChanged and is brought up to date at once when it is enabled; a disabled binder catches
// up when it is enabled again.
//
//   IntVariableUIText      the value as decimal text
//   IntVariableUIIcon      one of several sprites: icons[min(value, count - 1)] (none when empty;
//                          a negative value shows the first)
//   IntVariableUIProgress  a filled image tweened to value / maxValue over 0.3 s, sine ease-in
//                          (a maxValue of 0 or less shows an empty fill)
//   IntVariableUIEffect    the value as text, with a pop, particles and a sound on Animate and a
//                          counted-up display on AddValue
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "framework/inject/InjectTable.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/Ease.h"
#include "platform/motion/TweenHandle.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/canvas/UIText.h"
#include "utilities/variables/IntVariable.h"

namespace Scorvale::Utilities {

class IntVariableUI : public Engine::Component {
public:
    std::shared_ptr<IntVariable> intVariable;

    virtual void UpdateUI() {}

    static void DescribeFields(Engine::FieldTable<IntVariableUI>& t) { t.Field("intVariable", &IntVariableUI::intVariable); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<IntVariable> _subscribed;
    Engine::SubscriptionId _subscription = 0;
};

class IntVariableUIText : public IntVariableUI {
public:
    Engine::Handle<Engine::UIText> countText;

    void UpdateUI() override;

    static void DescribeFields(Engine::FieldTable<IntVariableUIText>& t) {
        t.Base<IntVariableUI>().Field("countText", &IntVariableUIText::countText);
    }
};

class IntVariableUIIcon : public IntVariableUI {
public:
    Engine::Handle<Engine::UIImage> image;
    std::vector<std::string> icons;  // sprite names

    void UpdateUI() override;

    static void DescribeFields(Engine::FieldTable<IntVariableUIIcon>& t) {
        t.Base<IntVariableUI>().Field("image", &IntVariableUIIcon::image).Field("icons", &IntVariableUIIcon::icons);
    }
};

class IntVariableUIProgress : public IntVariableUI {
public:
    static constexpr float CHANGE_DURATION = 0.3f;

    Engine::Handle<Engine::UIImage> progressImage;
    std::int32_t maxValue = 1;

    void UpdateUI() override;

    static void DescribeFields(Engine::FieldTable<IntVariableUIProgress>& t) {
        t.Base<IntVariableUI>()
            .Field("progressImage", &IntVariableUIProgress::progressImage)
            .Field("maxValue", &IntVariableUIProgress::maxValue);
    }

private:
    Engine::TweenHandle _fill;
};

class IntVariableUIEffect : public IntVariableUI {
public:
    Engine::Handle<Engine::UIText> countText;
    Engine::Handle<Engine::UIImage> icon;
    Engine::Handle<Engine::ParticleSystem> effect;
    std::string soundName = "coin";
    float scaleValue = 1.1f;
    float scaleDuration = 0.2f;
    Engine::Ease scaleEase = Engine::Ease::InCirc;

    void UpdateUI() override;
    // Pops the icon (to scaleValue and back, 2 x scaleDuration), plays the particles and the sound
    // at half volume without ducking the music.
    void Animate();
    // Adds value to the variable. The variable and the store take the sum at once, whatever the
    // duration, so no coin is lost when the count-up is cut short (the object destroyed, the
    // program closed); with a duration above 0 only the shown number counts up from the old
    // value to the new one over that many seconds.
    void AddValue(std::int32_t value, float tweenDuration);

    [[nodiscard]] bool IsCounting() const { return _counting; }

    static void DescribeFields(Engine::FieldTable<IntVariableUIEffect>& t) {
        t.Base<IntVariableUI>()
            .Field("countText", &IntVariableUIEffect::countText)
            .Field("icon", &IntVariableUIEffect::icon)
            .Field("effect", &IntVariableUIEffect::effect)
            .Field("soundName", &IntVariableUIEffect::soundName)
            .Field("scaleValue", &IntVariableUIEffect::scaleValue)
            .Field("scaleDuration", &IntVariableUIEffect::scaleDuration)
            .Field("scaleEase", &IntVariableUIEffect::scaleEase);
    }
    static void DescribeInjections(Hoxmire::InjectTable<IntVariableUIEffect>& t) {
        t.Field(&IntVariableUIEffect::_soundManager);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowNumber(std::int32_t value);

    Engine::Handle<Ruvo::SoundManager> _soundManager;
    Engine::TweenHandle _count;
    bool _counting = false;
};

}  // namespace Scorvale::Utilities
