#pragma once
// Watches the screen size against the widget toolkit's root and tells the views the UI size and
// scale. Lives on the start-up object for the whole run.
//
// Each frame after every per-frame update (LateUpdate), when the screen's pixel size differs from
// the last check: r = root active height / screen height; Width = ceil(r x screen width),
// Height = ceil(r x screen height) (the active height, up to single-precision error);
// Scale = Width / defaultScreenWidth; then EventResized(Width, Height, Scale). The last size
// starts at -1 x -1, so the event is first raised in the first frame after the handler is
// created and afterwards only when the screen size changes.
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace Engine {
class UIRoot;
}

namespace Scorvale::Screens {

class ResizeScreenHandler : public Engine::Component {
public:
    // (UI size in root units, scale relative to the design width).
    using ResizeScreenHandlerDelegate = Engine::Event<Engine::Vector2, float>;
    ResizeScreenHandlerDelegate EventResized;

    // Content fields: the design size of the UI.
    std::int32_t defaultScreenWidth = 828;
    std::int32_t defaultScreenHeight = 1792;

    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] float Height() const { return _height; }
    [[nodiscard]] float Scale() const { return _scale; }

    // Adds the callback to EventResized; it is not called at once.
    Engine::SubscriptionId OnResizeEvent(ResizeScreenHandlerDelegate::Handler callback) {
        return EventResized.Subscribe(std::move(callback));
    }

    static void DescribeFields(Engine::FieldTable<ResizeScreenHandler>& t) {
        t.Field("defaultScreenWidth", &ResizeScreenHandler::defaultScreenWidth)
            .Field("defaultScreenHeight", &ResizeScreenHandler::defaultScreenHeight);
    }

protected:
    // Finds the scene's toolkit root (an enabled one first, else one about to be enabled in the
    // same load); without one it is an assertion that asks the engine to pause, and
    // the per-frame check does nothing.
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Transform* _t = nullptr;
    Engine::Handle<Engine::UIRoot> _uiRoot;
    std::int32_t _prevWidth = -1;
    std::int32_t _prevHeight = -1;
    float _width = 828;
    float _height = 1792;
    float _scale = 0;
};

}  // namespace Scorvale::Screens
