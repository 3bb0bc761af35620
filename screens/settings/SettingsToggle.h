#pragma once
// An on/off switch of the settings popup: a background whose alpha, an icon whose sprite and a
// knob whose x show the state, each state's look taken from `states`. A click on the button of
// the same object raises EventChange with the switch; the owner decides the new value.
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UISprite.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class SettingsToggle : public UIElement {
public:
    enum class State { On = 0, Off = 1 };
    struct StateItem {
        State state = State::On;
        float togglePosition = 0;
        float backgroundAlpha = 0;
        std::string iconSpriteName;

        static void DescribeFields(Engine::FieldTable<StateItem>& t) {
            t.Field("state", &StateItem::state)
                .Field("togglePosition", &StateItem::togglePosition)
                .Field("backgroundAlpha", &StateItem::backgroundAlpha)
                .Field("iconSpriteName", &StateItem::iconSpriteName);
        }
    };
    using SettingsToggleDelegate = Engine::Event<SettingsToggle&>;
    SettingsToggleDelegate EventChange;

    // Content fields.
    Engine::Handle<Engine::UISprite> sprBackground;
    Engine::Handle<Engine::UISprite> sprIcon;
    Engine::Handle<Engine::UISprite> sprToggle;
    std::vector<StateItem> states;

    [[nodiscard]] bool Value() const { return _value; }
    // Shows the state at once.
    void SetValueInstant(bool value);
    // Stores and animates the change.
    void SetValue(bool value);
    [[nodiscard]] UIButtonTrigger* Trigger() const { return _trigger.Get(); }

    static void DescribeFields(Engine::FieldTable<SettingsToggle>& t) {
        t.Base<UIElement>()
            .Field("sprBackground", &SettingsToggle::sprBackground)
            .Field("sprIcon", &SettingsToggle::sprIcon)
            .Field("sprToggle", &SettingsToggle::sprToggle)
            .Field("states", &SettingsToggle::states);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] StateItem Look(bool value) const;
    void Apply(bool animate);

    Engine::Handle<UIButtonTrigger> _trigger;
    Engine::SubscriptionId _click = 0;
    bool _value = true;
    Engine::TweenHandle _tweenBackgroundAlpha, _tweenTogglePosition;
};

}  // namespace Scorvale::Screens

template <>
struct Engine::EnumNames<Scorvale::Screens::SettingsToggle::State> {
    static std::vector<std::pair<Scorvale::Screens::SettingsToggle::State, std::string_view>> Table() {
        return {{Scorvale::Screens::SettingsToggle::State::On, "On"}, {Scorvale::Screens::SettingsToggle::State::Off, "Off"}};
    }
};
