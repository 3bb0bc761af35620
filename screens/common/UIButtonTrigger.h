#pragma once
// The widget toolkit's button as every view listens to it: hover, press, release and click
// events, a press-scale animation, disabled and loading visuals and a caption.
//
// Touch messages come from the toolkit (IUIEventReceiver) and are all ignored while disabled.
// A press shrinks the button to 0.9 over 0.1 s and a release brings it back to 1 over 0.25 s
// (OutCubic, scaled time), each starting from the scale it has at that moment; EventDown and
// EventUp are raised at once, not when the tween ends. The toolkit sends the click after the
// release.
#include <string>

#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/ui/widgets/IUIEventReceiver.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class UIButtonTrigger : public Engine::Component, public Engine::IUIEventReceiver {
public:
    using TriggerDelegate = Engine::Event<>;
    TriggerDelegate EventOver;
    TriggerDelegate EventOut;
    TriggerDelegate EventDown;
    TriggerDelegate EventUp;
    TriggerDelegate EventClick;

    // Content fields.
    bool isAnimate = true;
    Engine::Handle<Engine::UILabel> label;  // the caption; may be empty
    Engine::Handle<UIElement> preloader;    // the spinner shown while loading; may be empty
    Engine::Handle<Engine::UISprite> icon;  // hidden while loading; may be empty

    // Only the first time: caches the transform and widget, and switches off the toolkit
    // button's own hover and press colouring when the object carries one.
    virtual void Initialize();

    [[nodiscard]] Engine::UIWidget* Widget();
    // Engine::NullReferenceError (naming the object) without a widget.
    [[nodiscard]] float Alpha();
    void SetAlpha(float alpha);
    // Uniform local scale (the x of the local scale when read).
    [[nodiscard]] float Scale();
    void SetScale(float scale);

    [[nodiscard]] bool Active() const { return _isActive; }
    void SetActive(bool active);
    [[nodiscard]] bool IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(bool disabled);
    [[nodiscard]] bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool loading);
    // The label's text; empty without a label. Setting it without a label is a warning.
    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& caption);

    void OnHover(bool isOver) override;
    void OnPress(bool isDown) override;
    void OnClick() override;

    static void DescribeFields(Engine::FieldTable<UIButtonTrigger>& t) {
        t.Field("isAnimate", &UIButtonTrigger::isAnimate)
            .Field("label", &UIButtonTrigger::label)
            .Field("preloader", &UIButtonTrigger::preloader)
            .Field("icon", &UIButtonTrigger::icon);
    }

protected:
    void Awake() override { Initialize(); }

private:
    void UpdateVisual();
    void ScaleTo(float scale, float duration);

    Engine::TweenHandle _tween;
    bool _isActive = true;
    bool _isDisabled = false;
    bool _isLoading = false;
    Engine::Transform* _t = nullptr;
    Engine::Handle<Engine::UIWidget> _widget;
    bool _isInitialized = false;
};

}  // namespace Scorvale::Screens
