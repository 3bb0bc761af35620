#include "screens/common/ResizeScreenHandler.h"

#include <cmath>

#include "framework/debug/HoxDebug.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/ui/widgets/UIRoot.h"

namespace Scorvale::Screens {

namespace {
// The scene's root, also while its object is still being created: in the start scene this
// handler (on the start-up object) wakes before the root has been enabled. An enabled root wins;
// otherwise the first root that is active and switched on, about to be enabled.
Engine::UIRoot* FindSceneRoot() {
    if (Engine::UIRoot* enabled = Engine::UIRoot::Find()) return enabled;
    for (Engine::UIRoot* root : Engine::FindObjectsOfType<Engine::UIRoot>())
        if (root->Enabled()) return root;
    return nullptr;
}
}  // namespace

void ResizeScreenHandler::Awake() {
    _uiRoot = FindSceneRoot();
    Hoxmire::HoxDebug::Assert(!_uiRoot, "Can't find UIRoot on the scene!", {}, nullptr, true);
    _t = &GetTransform();
    _prevWidth = -1;
    _prevHeight = -1;
    _width = static_cast<float>(defaultScreenWidth);
    _height = static_cast<float>(defaultScreenHeight);
}

void ResizeScreenHandler::LateUpdate() {
    Engine::UIRoot* root = _uiRoot.Get();
    if (!root) return;
    const int screenWidth = Engine::Screen::Width();
    const int screenHeight = Engine::Screen::Height();
    if (screenWidth == _prevWidth && screenHeight == _prevHeight) return;
    // A screen without height has no aspect to follow; wait for a real size.
    if (screenHeight <= 0) return;
    const float r = static_cast<float>(root->ActiveHeight()) / static_cast<float>(screenHeight);
    _width = std::ceil(r * static_cast<float>(screenWidth));
    _height = std::ceil(r * static_cast<float>(screenHeight));
    // A zero design width would make every scale infinite.
    _scale = defaultScreenWidth != 0 ? _width / static_cast<float>(defaultScreenWidth) : 0.0f;
    EventResized(Engine::Vector2{_width, _height}, _scale);
    _prevWidth = screenWidth;
    _prevHeight = screenHeight;
}

}  // namespace Scorvale::Screens
