/*
 * Lets game code read the stick and steer it without touching the view directly. The view holds
 * the stick's state; the controller keeps just two handles, the injected UI root and the view it
 * built. AddedToEngine must have built the view before the setters have an effect, and without one
 * the readers answer zero, false or null.
 */
#pragma once
// The touch stick's controller: creates the stick's view under the UI root (not anchored, left
// active and made invisible) and forwards to it.
#include <functional>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Handle.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/touch_stick/TouchStickView.h"
#include "template/IController.h"

namespace Scorvale::Screens {

class TouchStickController : public Hoxmire::ISystem, public Kestrune::IController {
public:
    static constexpr std::string_view VIEW_PATH = "UI/TouchStickView/TouchStickView";

    static void DescribeInjections(Hoxmire::InjectTable<TouchStickController>& t) {
        t.Field(&TouchStickController::_uiRoot);
    }

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;

    TouchStickController& SetEnable(bool enable);
    TouchStickController& SetVisible(bool visible);
    TouchStickController& Reset();
    TouchStickController& OnTouch(std::function<void()> callback);
    TouchStickController& OnRelease(std::function<void()> callback);

    // Answers 0 without a view, not the view's own starting offset of 0.2.
    [[nodiscard]] float StickOffset() const { return _view ? _view->StickOffset() : 0; }
    void SetStickOffset(float offset);
    [[nodiscard]] Engine::Vector2 Direction() const { return _view ? _view->Direction() : Engine::Vector2{}; }
    [[nodiscard]] float Angle() const { return _view ? _view->Angle() : 0; }
    // The knob's distance as a share of the radius: 50 of 100 gives 0.5. After a release it sinks
    // over several frames, while Direction is zero at once.
    [[nodiscard]] float Force() const { return _view ? _view->Distance() : 0; }
    [[nodiscard]] bool IsTouched() const { return _view && _view->IsTouched(); }

    [[nodiscard]] TouchStickView* View() const { return _view.Get(); }

private:
    Engine::Handle<Engine::UIRoot> _uiRoot;
    Engine::Handle<TouchStickView> _view;
};

}  // namespace Scorvale::Screens
